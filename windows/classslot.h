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

// One class slot of the data-entry window: a list of the classes, its
// "Добавить", and five captions above five fields, one for each count a
// slot has a field for (report::kTypedCounts). Its controls stand on the window's client area, made
// in the order the window's tab and stacking orders expect; the part keeps
// them typed and knows what a slot does with them.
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

    // Slot `slot` (1 … app::kSlotCount) on `area`, all hidden, in `font`; the
    // mouse wheel over its list while the list has no focus goes to `wheelTo`;
    // its counts are checked as `format` reads numbers.
    ClassSlot(QWidget* area, int slot, const Design& design, const QFont& font, QWidget* wheelTo,
              CountsMark::Format format);

    QComboBox* list() const { return list_; }
    QPushButton* addButton() const { return add_; }
    QLineEdit* field(report::Count field) const { return fields_[index(field)]; }

    // The list and "Добавить", as the class count shows or hides them.
    void setChoosable(bool shown) const;

    // The class chosen: the index 0 … design::kClassNames - 1 of the item the
    // list's text names, or -1 while it names none.
    int chosenClass() const;

    // Shows the captions and fields, each caption before its field, once a
    // class is chosen; does nothing otherwise.
    void reveal() const;

    // A field's text as typed.
    QString text(report::Count field) const;
    // The counts' texts, as the counts check and the report's measures read
    // them.
    report::CountTexts countTexts() const;

    // What a file or a paste brings in, as if the teacher had done it: class
    // k chosen from the list, or none (-1) with the list's text emptied; a
    // field's text replaced.
    void setClass(int k) const;
    void setText(report::Count field, const QString& text) const;
    // The captions and fields shown whatever the list names, for texts
    // brought in without a class.
    void showFields() const;
    // No class and five empty fields; what is shown stays shown.
    void clear() const;

    // The list, "Добавить" and the fields, in the order Tab visits them.
    QList<QWidget*> tabOrder() const;

private:
    static constexpr std::size_t index(report::Count field)
    {
        return static_cast<std::size_t>(field);
    }

    QComboBox* list_;
    QPushButton* add_;
    std::array<app::Label*, report::kTypedCounts.size()> captions_ {};
    std::array<QLineEdit*, report::kTypedCounts.size()> fields_ {};
};
