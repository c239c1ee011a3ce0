#pragma once

#include "app/kit/label.h"
#include "countsmark.h"
#include "report/counts.h"
#include "report/figures.h"

#include <QFont>
#include <QString>

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace app {
class EntriesModel;
}

// One class slot of the data-entry window: a list of the classes, its
// "Добавить", and five captions above five fields, one for each count a
// slot has a field for (report::kTypedCounts). Its controls stand on the
// window's client area, made in the order the window's tab and stacking
// orders expect; the part keeps them typed and knows what a slot does with
// them. Its context menu, on the list and on each field, asks for its
// pupils not graded and exempt, which no field shows. The list and the fields show and edit the
// slot's row of the entries (app::EntriesModel): each edit goes into it as it is made, and a change
// made there from elsewhere (Open, a paste, the counts beyond the fields) is set into the control
// whose text differs.
class ClassSlot {
public:
    // Where a slot stands and how it departs from the common slot: its line
    // is the top of its list, and everything else is placed from it.
    struct Design {
        int line;
        int addTop;  // "Добавить", below the line
        // Wrapping widths of the captions of graded 5, graded 4 and graded 3.
        std::array<int, 3> wraps;
        int failingLeft;  // the failing count's caption and field
        // Each caption's text; the usual one where empty.
        std::array<const char16_t*, report::kTypedCounts.size()> captions {};
    };

    // Slot `slot` (1 … app::kSlotCount) of `entries` on `area`, all hidden,
    // in `font`; the mouse wheel over its list while the list has no focus
    // goes to `wheelTo`; its counts are checked as `format` reads numbers.
    ClassSlot(QWidget* area, int slot, const Design& design, const QFont& font, QWidget* wheelTo,
              app::EntriesModel& entries, CountsMark::Format format);

    QComboBox* list() const { return list_; }
    QPushButton* addButton() const { return add_; }
    QLineEdit* field(report::Count field) const { return fields_[index(field)]; }

    // The list and "Добавить", as the class count shows or hides them.
    void setChoosable(bool shown) const;

    // Shows the captions and fields, each caption before its field, once a
    // class is chosen; does nothing otherwise.
    void reveal();
    // The captions and fields shown whatever the list names, for texts
    // brought in without a class; once shown they stay, and the marks may
    // show with them.
    void showFields();

    // The marks beside the fields brought to the entries as they stand, for
    // a window made after they were filled: each mark follows every change
    // from then on.
    void markEntries() const;

    // «Не аттестованы и освобождены…»: the slot's counts no field shows
    // asked for in a dialog over the window (NotGradedDialog) and, once
    // taken, put into the entries; the focus goes back where it was.
    void askNotGraded() const;
    // The widget is the slot's list or one of its fields.
    bool holds(const QWidget* widget) const;

    // The list, "Добавить" and the fields, in the order Tab visits them.
    QList<QWidget*> tabOrder() const;

private:
    static constexpr std::size_t index(report::Count field)
    {
        return static_cast<std::size_t>(field);
    }

    int slot_;
    app::EntriesModel* entries_;
    QComboBox* list_;
    QPushButton* add_;
    std::array<app::Label*, report::kTypedCounts.size()> captions_ {};
    CountFields fields_ {};
    // The area owns them.
    CountsMark* countsMark_ = nullptr;
    NotGradedMark* notGradedMark_ = nullptr;
};
