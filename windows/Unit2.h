#pragma once

// The data-entry window, and the report that its "Далее" buttons build.
//
// How one report travels. The teacher's texts live only in this window's
// controls. "Далее" of class count N runs showReport(N) below: it shows the
// results window and hides this one; has the results window show the blocks
// of N classes; then, class by class, hands the typed fields to
// report::classFigures (report/figures.cpp), which parses them by the number
// rules (report/numbers.cpp) and writes each figure as soon as it is known
// through app::ResultsWindow (app/results.h, implemented by TForm3 in
// windows/Unit3.cpp, the only place that knows the results window's labels),
// followed by the class name from the hidden label that the list selects;
// then copies the graded-3 texts; and for two classes or more computes the
// overall block from the figures the results window now shows, read back
// through the same interface. Whatever throws ends the handler there and is
// shown by app::runGuarded (app/guard.cpp); what was written before stays.
//
// Texts are Russian literals, not tr(): the interface is Russian only and the
// design's texts are the source strings.

#include "app/formbase.h"
#include "app/results.h"

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSlider;

class TForm2 : public app::FormBase {
    Q_OBJECT
public:
    TForm2();

    // The class chosen in the list of slot 1 … 14: the index 0 … 13 of the
    // item its text names, or -1 while the text names none.
    int itemIndex(int slot) const;

    // One handler per control, named after it, as the design names them:
    // bound one to one, not dispatched by an id (a QButtonGroup would only
    // put a lookup in front of the same table).

    void TrackBar1Change();
    void Button43Click();

    // Each slot's "Добавить", slot 1 … 14.
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void Button12Click();
    void Button13Click();
    void Button14Click();
    void Button15Click();

    // Slot 1's fields take digits only.
    void Edit1KeyPress(char16_t& key);
    void Edit2KeyPress(char16_t& key);
    void Edit3KeyPress(char16_t& key);
    void Edit4KeyPress(char16_t& key);
    void Edit5KeyPress(char16_t& key);

    void Button1Click();  // every "Назад"
    void N1Click();
    void N2Click();
    void N3Click();

    // "Далее" of class count 1 … 14.
    void Button16Click();
    void Button18Click();
    void Button20Click();
    void Button22Click();
    void Button24Click();
    void Button26Click();
    void Button28Click();
    void Button30Click();
    void Button32Click();
    void Button34Click();
    void Button36Click();
    void Button38Click();
    void Button40Click();
    void Button42Click();

private:
    // A slot's list, its "Добавить", and five captions above five fields:
    // pupils, graded 5, graded 4, graded 3, failing.
    struct ClassSlot {
        QComboBox* list = nullptr;
        QPushButton* add = nullptr;
        std::array<app::Label*, 5> captions {};
        std::array<QLineEdit*, 5> fields {};
    };
    // "Назад" and "Далее" of one class count.
    struct NavigationPair {
        QPushButton* back = nullptr;
        QPushButton* next = nullptr;
    };
    static constexpr int kClassNames = 14;

    void buildHeader();
    void buildTrackBar();
    void buildSlot(int slot);
    void buildNavigationPair(int classes);
    void buildClassNames();
    void buildTabOrder();
    void bindHandlers();

    const ClassSlot& slotAt(int slot) const { return classSlots_.at(slot - 1); }
    void revealSlot(int slot);

    // The report for the first `classes` slots, fixed by the button pressed,
    // in the steps that showReport lists.
    void showReport(int classes);
    void writeClass(app::ResultsWindow& results, int slot) const;
    void writeGraded3(app::ResultsWindow& results, int slot) const;

    app::Label* firstPrompt_ = nullptr;                   // Label71
    app::Label* secondPrompt_ = nullptr;                  // Label87
    QSlider* trackBar_ = nullptr;                         // TrackBar1
    app::Label* countDisplay_ = nullptr;                  // Label86
    QPushButton* countAdd_ = nullptr;                     // Button43
    std::array<ClassSlot, app::kSlotCount> classSlots_;   // slot i at i - 1
    std::array<NavigationPair, app::kSlotCount> pairs_;   // class count n at n - 1
    std::array<app::Label*, kClassNames> classNames_ {};  // Label72 … Label85
};
