#pragma once

#include "app/contracts/results.h"
#include "app/contracts/windows.h"
#include "app/dialogs/documentexport.h"
#include "app/dialogs/exportdialogs.h"
#include "document/document.h"
#include "report/shown.h"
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
// block. It draws the session's report on screen, a value
// (report::ShownReport), whenever that changes; it alone knows its labels,
// which its blocks hold. Copy, print and PDF and the screen reader's table
// are made from the same value.
class TForm3 : public app::ResultsWindow {
    Q_OBJECT
public:
    explicit TForm3(const app::Windows& windows);

    // What the window shows, as a value.
    const report::ShownReport& shown() const;

    // Where a block stands in the client area (slot 1 … 14, or 0 for
    // «Общее»), or one of its figures with its caption: what a screen
    // reader's cursor on the figure brings into view.
    QRect place(int slot, std::optional<app::Figure> figure) const;

    // What the window shows as a document: a finished report as it stands,
    // a stopped one with what it wrote and why it stopped; empty before any
    // report.
    document::Report report() const;

    // The report leaves the screen: the context menu's items and their keys.
    // Printing and saving load the output module the first time.
    void copyReport();
    void printReport();
    void saveReport();

    // The report beside earlier periods, in the comparison window.
    void compareWithEarlier();

    // What printing and saving ask the user through: the standard save and
    // print dialogs, or, given any, those.
    void useDialogs(std::unique_ptr<app::ExportDialogs> dialogs);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    const ResultBlock& block(int slot) const { return blocks_.at(slot - 1); }
    void buildHeader();
    // The session's header and report drawn, each when it changes.
    void drawHeader(const QString& subject, const QString& teacher);
    void drawReport();
    void updateExportItems();

    app::Label* subject_ = nullptr;
    app::Label* teacher_ = nullptr;
    std::vector<ResultBlock> blocks_;  // slot i at i - 1
    ResultBlock overall_;
    std::array<QAction*, 4> exportItems_ {};  // copy, print, save, compare
    QMenu* menu_ = nullptr;
    std::unique_ptr<app::ExportDialogs> dialogs_;
    app::DocumentExport export_;
    app::AccessibleTable* readerTable_ = nullptr;  // the report to a screen reader
};
