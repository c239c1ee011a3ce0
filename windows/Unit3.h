#pragma once

#include "app/exportdialogs.h"
#include "app/results.h"
#include "document/document.h"
#include "resultblock.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QMenu;

namespace app {
class AccessibleTable;
}

// The results window: the header, fourteen class blocks and the overall
// block. It alone knows its labels, which its blocks hold; the other windows
// write and read a report through app::ResultsWindow.
class TForm3 : public app::ResultsWindow {
    Q_OBJECT
public:
    TForm3();

    void setHeader(const QString& subject, const QString& teacher) override;
    QString subject() const override;
    QString teacher() const override;

    void showBlocks(int classes) override;
    bool blockShown(int slot) const override;
    bool overallShown() const override;

    void writeFigure(int slot, app::Figure figure, const QString& text) override;
    QString figure(int slot, app::Figure figure) const override;
    void writeClassName(int slot, const QString& name) override;
    QString className(int slot) const override;
    void writeOverall(app::Figure figure, const QString& text) override;
    QString overall(app::Figure figure) const override;
    QRect place(int slot, std::optional<app::Figure> figure) const override;
    QRect overallPlace(std::optional<app::Figure> figure) const override;
    void keepCounts(int slot, const report::CountTexts& counts) override;

    // What the window shows at this moment as a document, nothing recomputed,
    // with the counts kept for its measures; empty before any report.
    document::Report report() const;

    // The report leaves the screen: the context menu's items and their keys.
    // Printing and saving load the output module the first time.
    void copyReport();
    void printReport();
    void saveReport();

    // What printing and saving ask the user through: the standard save and
    // print dialogs, or, given any, those.
    void useDialogs(std::unique_ptr<app::ExportDialogs> dialogs);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    const ResultBlock& block(int slot) const { return blocks_.at(slot - 1); }
    void buildHeader();
    void updateExportItems();

    app::Label* subject_ = nullptr;
    app::Label* teacher_ = nullptr;
    std::vector<ResultBlock> blocks_;  // slot i at i - 1
    ResultBlock overall_;
    // The counts of the classes the report on screen finished; slot i at i - 1.
    std::array<std::optional<report::CountTexts>, app::kSlotCount> counts_ {};
    std::array<QAction*, 3> exportItems_ {};  // copy, print, save
    QMenu* menu_ = nullptr;
    std::unique_ptr<app::ExportDialogs> dialogs_;
    QString saveFolder_;                           // where the last PDF went, for the next
    app::AccessibleTable* readerTable_ = nullptr;  // the report to a screen reader
};
