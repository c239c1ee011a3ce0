#pragma once

#include "report/counts.h"
#include "report/figures.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPalette;
class QWidget;

// A class's five fields, in the order of report::kTypedCounts.
using CountFields = std::array<QLineEdit*, report::kTypedCounts.size()>;

// Their texts as the counts check and the report read them; the counts the
// slot has no field for empty.
report::CountTexts countTexts(const CountFields& fields);

// The quiet mark of a class slot whose five counts are whole numbers that do
// not add up (report::checkCounts): each field framed in the warning colour
// and carrying the words as its tooltip and accessible description, and the
// style's warning icon beside the last field, with the same words. It follows
// every change of a field's text, typed, pasted or set, and a change of the
// locale, whose decimal separator (in the number format it is handed)
// decides what reads as whole. It refuses
// nothing and moves nothing: the frame is drawn inside each field's own
// border, the icon stands in the free space right of the failing count, and
// nothing of it takes the focus.
class CountsMark : public QObject {
public:
    // How the counts are read, asked afresh at each check.
    using Format = std::function<report::NumberFormat()>;

    // For slot `slot` on `area`; `slotName` leads the icon's accessible name.
    CountsMark(QWidget* area, int slot, const QString& slotName, const CountFields& fields,
               Format format);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update();
    void showIcon(const QString& words);
    void placeIcon();

    QWidget* area_;
    int slot_;
    QString slotName_;
    CountFields fields_;
    Format format_;
    QLabel* icon_ = nullptr;  // made the first time the slot is marked
};

// The colour of the warning frame on a palette: an amber, a warning's usual
// colour, made darker on a light base and lighter on a dark one until it
// stands out from the base by at least 3:1, the contrast a graphical mark
// needs to be seen; the text colour on a base where no amber does.
QColor warningColour(const QPalette& palette);
