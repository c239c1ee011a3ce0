#pragma once

// The data-entry window, and the report that its "Далее" buttons build.
//
// How one report travels. The teacher's texts live in this window's
// controls, held by its class slots (windows/classslot), and in the welcome
// window's two fields, whose "Далее" has handed them to the session
// (app::Session, app/session/session.cpp) as the report's header. "Далее"
// of class count N runs showReport(N) below:
//   1. it gathers the welcome window's two texts and each of the first N
//      slots' class and five texts into entries::Entries and converts them
//      into report::Entries (entries::reportEntries, the one conversion);
//   2. the results window comes up and this one goes;
//   3. the session makes the report (Session::makeReport): report::makeReport
//      (report/report.cpp) computes from the entries the whole report as one
//      value, report::Report, every figure by the number rules
//      (report/numbers.cpp) in the session's number format and the figure
//      rules (report/figures.cpp), in the design's order, with the measures
//      and where the first error stopped it;
//   4. the session keeps it with what was shown before (report::ShownReport)
//      and tells the results window (TForm3, windows/Unit3.cpp), which draws
//      it into its blocks (windows/resultblock) and gives a screen reader its
//      table (app/accessibility/reporttable);
//   5. last, the error that stopped the report, if one did, is thrown again
//      for app::runGuarded (app/shell/guard.cpp) to show.
// Copy, print and PDF are made from the session's value (document/), and
// leave through app::DocumentExport (app/dialogs/documentexport.cpp).
//
// The entries can also be kept in a file and brought back (entries/): Save
// reads them off the screen, Open and a pasted table put them on it through
// enterClasses(), as the teacher would have typed and chosen them; a block of
// cells pasted into a field fills the fields it covers. Whatever is read is
// read whole before anything on screen changes.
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
    explicit TForm2(app::Windows& windows);

    // The entries kept and brought in: the context menu's items and keys,
    // and Ctrl+V into a field.
    void openEntries() override;
    void saveEntries();
    void pasteTable();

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

    const ClassSlot& slotAt(int slot) const { return slots_.at(slot - 1); }

    // The track bar's position, beside it.
    void showCount();
    // The count "Добавить": the slots and the pair of the class count chosen.
    void applyClassCount();

    // The report for the first `classes` slots, fixed by the button pressed,
    // in the steps that the paragraph at the top lists.
    void showReport(int classes);
    // What a report is made from: the header's texts, and for each of the
    // first `classes` slots the class its list names and the five texts.
    report::Entries reportEntries(int classes) const;
    // The same as entries: the welcome window's texts and the first `classes`
    // slots.
    entries::Entries slotEntries(int classes) const;

    // The class count the count "Добавить" last applied: the one whose pair
    // shows; 0 before the first.
    int shownClasses() const;
    // The entries as the screen holds them: the welcome window's texts and
    // the shown slots.
    entries::Entries screenEntries() const;
    // The classes brought in: the track bar and the count display at their
    // number, the count applied, each slot's class chosen and revealed and
    // its texts set; the slots after them emptied. Returns how many slots,
    // from the first, it changed: the classes or those shown before, if more.
    int enterClasses(const QList<entries::ClassEntry>& classes);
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
