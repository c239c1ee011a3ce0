#pragma once

#include "report/counts.h"
#include "report/figures.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStyle>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPalette;
class QWidget;

namespace app {
class EntriesModel;
}

// A class's five fields, in the order of report::kTypedCounts.
using CountFields = std::array<QLineEdit*, report::kTypedCounts.size()>;

// Runs `handler` through the guard whenever slot `slot` of `entries`
// changes, its class or any of its counts.
void onSlotChanged(const app::EntriesModel& entries, int slot, QObject* context,
                   std::function<void()> handler);

// What a slot's marks say about it, as its fields' accessible description:
// each mark's words, in the order of the marks, those of a mark that says
// nothing left out.
class SlotWords : public QObject {
public:
    enum Mark { Counts, NotGradedAndExempt, kMarks };

    SlotWords(QObject* owner, const CountFields& fields) : QObject(owner), fields_(fields) { }
    void say(Mark mark, const QString& words);

private:
    CountFields fields_;
    std::array<QString, kMarks> words_ {};
};

// A small sign beside a slot's fields, right of the failing count, in a
// place of its own (the first, the second…) so that two never overlap: the
// style's icon, its words as its tooltip and, after the slot's name, as its
// accessible name. It takes no focus and moves nothing; it shows while it
// has words and the slot's fields are shown.
class SlotSign {
public:
    SlotSign(QWidget* area, const QString& name, QStyle::StandardPixmap icon, int place,
             const QLineEdit* beside, const QString& slotName);

    void say(const QString& words);
    void setRevealed(bool revealed);

    // Where the sign in `place` stands beside `field`.
    static QRect geometry(const QRect& field, int place);

private:
    void follow();

    QWidget* area_;
    QString name_;
    QStyle::StandardPixmap icon_;
    int place_;
    const QLineEdit* beside_;
    QString slotName_;
    QString words_;
    bool revealed_ = false;
    QLabel* label_ = nullptr;  // made the first time there are words
};

// The quiet mark of a class slot whose counts are whole numbers that do not
// add up (report::checkCounts, over all of the slot's counts in the
// entries): each field framed in the warning colour and carrying the words
// as its tooltip and in its accessible description, and the style's warning
// sign beside the last field, with the same words. It follows every change
// of the slot's counts, typed, pasted or set, and a change of the locale,
// whose decimal separator (in the number format it is handed) decides what
// reads as whole. It refuses nothing and moves nothing: the frame is drawn
// inside each field's own border, the sign stands in the free space right of
// the failing count, and nothing of it takes the focus.
class CountsMark : public QObject {
public:
    // How the counts are read, asked afresh at each check.
    using Format = std::function<report::NumberFormat()>;

    // For slot `slot` of `entries`, on `area`; `slotName` leads the sign's
    // accessible name.
    CountsMark(QWidget* area, const app::EntriesModel& entries, int slot, const QString& slotName,
               const CountFields& fields, SlotWords& words, Format format);

    // The slot's fields shown: the sign may show with them.
    void setRevealed(bool revealed) { sign_.setRevealed(revealed); }

    // The counts checked now, as each change of them checks them.
    void update();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const app::EntriesModel& entries_;
    int slot_;
    CountFields fields_;
    SlotWords& words_;
    Format format_;
    SlotSign sign_;
};

// The mark of a class slot that has pupils not graded or exempt, counts no
// field of the slot shows: the style's information sign beside the counts
// mark's place, saying «из них не аттестовано: 2; освобождено: 1» (a count
// that gives nothing left out) in its tooltip and in the fields' accessible
// description. Nothing shows while they are all 0.
class NotGradedMark : public QObject {
public:
    NotGradedMark(QWidget* area, const app::EntriesModel& entries, int slot,
                  const QString& slotName, const CountFields& fields, SlotWords& words);

    void setRevealed(bool revealed) { sign_.setRevealed(revealed); }

    // The words for the slot's counts beyond its fields; empty when they
    // count nothing.
    static QString wordsFor(const report::CountTexts& texts);

    // The counts shown now, as each change of them shows them.
    void update();

private:
    const app::EntriesModel& entries_;
    int slot_;
    SlotWords& words_;
    SlotSign sign_;
};

// The colour of the warning frame on a palette: an amber, a warning's usual
// colour, made darker on a light base and lighter on a dark one until it
// stands out from the base by at least 3:1, the contrast a graphical mark
// needs to be seen; the text colour on a base where no amber does.
QColor warningColour(const QPalette& palette);
