#pragma once

// The data-entry window, and the report that its "Далее" buttons build.
//
// How one report travels. The teacher's texts live in one value below the
// windows, the session's entries (app::EntriesModel,
// app/session/entriesmodel.h): the subject and the name beside a row for
// each class slot, its class and every count's text. This window's class
// slots (windows/classslot) show and edit their rows, every key going in,
// and the welcome window's two fields the header; the welcome window's
// "Далее" has handed the header to the session as the report's (app::Session,
// app/session/session.cpp). "Далее" of class count N runs showReport(N)
// below:
//   1. the results window comes up and this one goes;
//   2. the session makes the report of the first N slots
//      (Session::makeReport): their entries converted into report::Entries
//      (entries::reportEntries, the one conversion), then report::makeReport
//      (report/report.cpp) computes the whole report as one value,
//      report::Report, every figure by the number rules (report/numbers.cpp)
//      in the session's number format and the figure rules
//      (report/figures.cpp), in the design's order, with the measures and
//      where the first error stopped it;
//   3. the session keeps it with what was shown before (report::ShownReport)
//      and tells the results window (TForm3, windows/Unit3.cpp), which draws
//      it into its blocks (windows/resultblock) and gives a screen reader its
//      table (app/accessibility/reporttable);
//   4. last, the error that stopped the report, if one did, is thrown again
//      for app::runGuarded (app/shell/guard.cpp) to show.
// Copy, print and PDF are made from the session's value (document/), and
// leave through app::DocumentExport (app/dialogs/documentexport.cpp).
//
// The entries can also be kept in a file and brought back (entries/): Save,
// Open and a pasted table are the session's (Session::saveEntries,
// openEntries, pasteTable), which write or read the value whole; this window
// asks where, and shows what came in: the class count applied, each slot
// revealed as if chosen and added (showEnteredClasses). A pupils' list
// opened or pasted goes to the window «Подсчёт оценок» (windows/markswindow)
// instead, whose «Перенести в отчёт» comes back through enterCounted. A block of cells
// pasted into a field fills the fields it covers. Whatever is read is read
// whole before anything on screen changes. The pupils not graded and exempt
// of a class, which no field shows, come from its slot's context menu or
// from Ctrl+Shift+N while the focus is in the slot, through a dialog
// (windows/notgradeddialog), and are marked beside it (windows/countsmark).
//
// Texts are Russian literals, not tr(): the interface is Russian only and the
// design's texts are the source strings.

#include "app/contracts/entrywindow.h"
#include "app/contracts/windows.h"
#include "app/dialogs/entriesdialogs.h"
#include "app/dialogs/tablereadingdialogs.h"
#include "classslot.h"
#include "designnames.h"
#include "entries/entries.h"
#include "report/report.h"

#include <array>
#include <memory>
#include <vector>

class QAction;
class QPushButton;
class QSlider;

class TForm2 : public app::EntryWindow {
    Q_OBJECT
public:
    explicit TForm2(const app::Windows& windows);

    // The entries kept and brought in: the context menu's items and keys,
    // and Ctrl+V into a field.
    void openEntries() override;
    void saveEntries();
    void pasteTable();
    // «Перенести в отчёт» of the window «Подсчёт оценок»: its classes' counts
    // entered as Open enters a file, and this window shown.
    void enterCounted(const entries::Entries& counted);

    // What saving and opening ask the user through: the standard file
    // dialogs, or, given any, those.
    void useDialogs(std::unique_ptr<app::EntriesDialogs> dialogs);
    // What a table the program is unsure of is placed through: the set of
    // windows gives the window «Чтение таблицы».
    void useTableReading(std::unique_ptr<app::TableReadingDialogs> dialogs);

private:
    // "Назад" and "Далее" of one class count.
    struct NavigationPair {
        QPushButton* back = nullptr;
        QPushButton* next = nullptr;
    };

    void buildHeader();
    void buildTrackBar();
    void buildSlots();
    void buildNavigationPair(int classes);
    void buildClassNames();
    void buildTabOrder();
    void bindHandlers();
    void buildEntriesMenu();

    ClassSlot& slotAt(int slot) { return slots_.at(slot - 1); }
    // What the teacher typed and chose, which the slots show and edit.
    app::EntriesModel& entries() const;

    // The track bar's position, beside it.
    void showCount();
    // The count "Добавить": the class count chosen applied to the entries.
    void applyClassCount();
    // The slots and the pair of the class count applied.
    void showClassCount(int classes);
    // Classes brought in: the track bar and the count display at their
    // number, each slot's fields revealed as if its class had been chosen
    // and added, or shown where texts came without a class.
    void showEnteredClasses(int classes);

    // Entries read whole put on screen, this window shown in place of the
    // welcome window, and the confirmation said once the fields have filled.
    void showEntered(const entries::Entries& read, const QString& confirmation);

    // The report for the first `classes` slots, fixed by the button pressed,
    // in the steps that the paragraph at the top lists.
    void showReport(int classes);
    // Ctrl+V into a field: a block of cells fills the fields it covers, to
    // the right and down the shown slots; false for text that is no block.
    bool pasteCells(int slot, report::Count field, const QString& text);

    app::Label* firstPrompt_ = nullptr;                           // Label71
    app::Label* secondPrompt_ = nullptr;                          // Label87
    QSlider* trackBar_ = nullptr;                                 // TrackBar1
    app::Label* countDisplay_ = nullptr;                          // Label86
    QPushButton* countAdd_ = nullptr;                             // Button43
    std::vector<ClassSlot> slots_;                                // slot i at i - 1
    std::array<NavigationPair, app::kSlotCount> pairs_;           // class count n at n - 1
    std::array<app::Label*, design::kClassNames> classNames_ {};  // class k at k
    QAction* saveItem_ = nullptr;
    std::unique_ptr<app::EntriesDialogs> dialogs_;
    std::unique_ptr<app::TableReadingDialogs> tableReading_;
    QString entriesFolder_;  // where the last file of entries was saved or opened
};
