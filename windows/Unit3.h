#pragma once

#include "app/exportdialogs.h"
#include "app/results.h"
#include "document/document.h"

#include <array>
#include <memory>

class QMenu;

// The results window: the header, fourteen class blocks and the overall
// block. It alone knows its labels and their numbers; the other windows write
// and read a report through app::ResultsWindow.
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

    void N1Click();
    void N2Click();
    void N3Click();

    // What the window shows at this moment as a document, nothing recomputed;
    // empty before any report.
    document::Report report() const;

    // The report leaves the screen: the context menu's items and their keys.
    // Printing and saving load the output module the first time.
    void copyReport();
    void printReport();
    void saveReport();

    // What printing and saving ask the user through: the standard save and
    // print dialogs, or, given any, those.
    void useDialogs(std::unique_ptr<app::ExportDialogs> dialogs);

    // The thirteen labels of a class block or of the overall block.
    struct Block {
        app::Label* title = nullptr;  // the class name, or the heading "Общее"
        std::array<app::Label*, app::kFigureCount> captions {};  // by app::Figure
        std::array<app::Label*, app::kFigureCount> figures {};   // by app::Figure
    };

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    const Block& block(int slot) const { return blocks_.at(slot - 1); }
    void updateExportItems();

    app::Label* subject_ = nullptr;
    app::Label* teacher_ = nullptr;
    std::array<Block, app::kSlotCount> blocks_;  // slot i at i - 1
    Block overall_;
    std::array<QAction*, 3> exportItems_ {};  // copy, print, save
    QMenu* menu_ = nullptr;
    std::unique_ptr<app::ExportDialogs> dialogs_;
    QString saveFolder_;  // where the last PDF went, for the next
};
