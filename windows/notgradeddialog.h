#pragma once

#include "report/counttable.h"

#include <QDialog>
#include <QKeySequence>
#include <QString>

#include <array>

class QLineEdit;

// What the dialog and a slot's menu item call the counts it asks for. A
// count added to them is to be named here too, which this stops the build
// until it is.
static_assert(report::kUntypedCounts.size() == 2,
              "the words below name each count no slot has a field for");
inline constexpr char16_t kNotGradedWords[] = u"не аттестованы и освобождены";
// The data-entry window's key for the dialog of the slot the focus is in.
inline QKeySequence notGradedKeys() { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N); }

// The pupils not graded and exempt of one class, the counts no field of a
// class slot shows, asked for in a small dialog of the program's own: a
// field for each such count under its heading, named so for a screen
// reader, by keyboard alone. Enter takes the texts as typed, Escape leaves
// them as they were.
class NotGradedDialog : public QDialog {
    Q_OBJECT
public:
    // For the class `title` names ("Класс 2 (5б класс)"), each field holding
    // the count's text now.
    NotGradedDialog(QWidget* parent, const QString& title, const report::PerCount<QString>& texts);

    // A field's text as it stands, for one of report::kUntypedCounts.
    QString text(report::Count count) const;

private:
    std::array<QLineEdit*, report::kUntypedCounts.size()> fields_ {};
};
