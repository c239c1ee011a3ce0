#pragma once

// The counting of marks the window «Подсчёт оценок» shows, held apart from
// it: the classes found in pupils' lists, each counted by the mark column
// the teacher chose, with the class chosen, the marks given and the pupils
// left out; and, once every class can be counted, the entries they give.
// Pupils' names stay here and in the window; the entries hold counts alone.

#include "entries/entries.h"
#include "entries/markcount.h"
#include "entries/pupillist.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

#include <optional>

namespace app {

// A class found in a list, and what the teacher chose for it.
struct FoundClass {
    // The list as read, with the marks the teacher gave and the pupils left
    // out.
    entries::marks::ClassList list;
    // Where it was found, as the window names it: a file's name without
    // its folder, or «буфер обмена».
    QString source;
    int classIndex = -1;   // the class chosen, into the class names; at first the list's
    qsizetype column = 0;  // the column counted, into list.columns; at first the one offered first
};

// The classes found with what they came from, one reading after another.
QList<FoundClass> foundClasses(const entries::marks::Reading& reading, const QString& source);

// The classes as a list for a view, a row each: the class and where it was
// found ("5а класс — журнал.xlsx, лист «5а»"), and for a screen reader its
// counts and what stops it as well.
class MarksCount : public QAbstractListModel {
    Q_OBJECT
public:
    explicit MarksCount(QObject* parent = nullptr,
                        const QStringList& names = entries::classNames());

    // The classes to count, in place of those before.
    void setClasses(QList<FoundClass> classes);
    qsizetype size() const { return classes_.size(); }
    const FoundClass& at(qsizetype index) const { return classes_.at(index); }
    const QStringList& classNames() const { return names_; }

    // The class counted by its column as the teacher left it.
    entries::marks::Tally tally(qsizetype index) const;

    // The teacher's choices; each says classChanged. A class of -1 is none;
    // a mark of none takes the teacher's back to what the cell holds.
    // std::out_of_range for a class, column or pupil that is not there.
    void chooseClass(qsizetype index, int classIndex);
    void chooseColumn(qsizetype index, qsizetype column);
    void giveMark(qsizetype index, qsizetype pupil, std::optional<entries::marks::Mark> mark);
    void leaveOut(qsizetype index, qsizetype pupil, bool out);

    // "5а класс", or «Класс не выбран»; "журнал.xlsx, лист «5а»".
    QString title(qsizetype index) const;
    QString place(qsizetype index) const;
    // The counts in words, as a sentence: "Количество человек в классе: 28,
    // учащихся на 5: 6, …, из них не аттестовано: 2, освобождено: 1, без
    // оценки: 1." (the pupils left out too, where there are any).
    QString countsWords(qsizetype index) const;

    // Why the classes cannot be brought into the report, the first cause
    // first: none found, more than the report holds, a class not chosen, a
    // class whose column has a row that stops it, a class with no pupil
    // counted. Empty when they can.
    QString transferStop() const;
    // The classes as entries, in the order found: each its class and the
    // counts' texts (entries::marks::countTexts), and the subject and
    // teacher where the lists say them (and say the same). Throws
    // std::logic_error while transferStop() says something.
    entries::Entries entries() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

signals:
    // The class's choice, marks, pupils or counts changed.
    void classChanged(qsizetype index);

private:
    FoundClass& changing(qsizetype index);
    void changed(qsizetype index);

    QStringList names_;
    QList<FoundClass> classes_;
};

}  // namespace app
