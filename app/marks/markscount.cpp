/*
 * Holds the classes found in the lists as a Qt list model, one row a class, and turns them into
 * report entries. The choices of class, column and marks are changed in place: each changing
 * method gets its row through changing(), which checks it, and ends in changed(), which signals
 * views and listeners. Counts are not stored; tally() works them out anew from the list and its
 * chosen column. entries() can be called only once transferStop() returns an empty string.
 */
#include "markscount.h"

#include "entries/csv.h"
#include "report/report.h"

#include <stdexcept>

namespace app {

namespace {

using entries::marks::Tally;

// What the lists say of one thing (the subject, the teacher), where those
// that say it say the same.
template <class Get>
std::optional<QString> agreed(const QList<FoundClass>& classes, Get get)
{
    // Lists that say nothing do not vote: "Алгебра", nothing, "Алгебра" gives "Алгебра". One
    // differing list, as in "Алгебра" and "Физика", gives no value, the same as when none says
    // anything.
    std::optional<QString> said;
    for (const FoundClass& found : classes) {
        const std::optional<QString>& text = get(found.list);
        if (!text)
            continue;
        if (said && *said != *text)
            return std::nullopt;
        said = text;
    }
    return said;
}

}  // namespace

QList<FoundClass> foundClasses(const entries::marks::Reading& reading, const QString& source)
{
    QList<FoundClass> found;
    // Each class starts with the index its list was read with, which may be -1 for none, and with
    // the first column chosen.
    for (const entries::marks::ClassList& list : reading.classes)
        found.append({list, source, list.classIndex, 0});
    return found;
}

MarksCount::MarksCount(QObject* parent, const QStringList& names)
    : QAbstractListModel(parent), names_(names)
{
}

void MarksCount::setClasses(QList<FoundClass> classes)
{
    // A reset makes views drop their indexes and selection, since the new rows need not match the
    // old. classChanged is not emitted here.
    beginResetModel();
    classes_ = std::move(classes);
    endResetModel();
}

Tally MarksCount::tally(qsizetype index) const
{
    const FoundClass& found = classes_.at(index);
    return entries::marks::count(found.list, found.column);
}

// Gives the row for writing, or throws before anything is altered. The caller must call changed()
// afterwards, or views keep showing the old state.
FoundClass& MarksCount::changing(qsizetype index)
{
    if (index < 0 || index >= classes_.size())
        throw std::out_of_range("marks: no such class found");
    return classes_[index];
}

void MarksCount::changed(qsizetype index)
{
    // dataChanged goes out without a list of roles, so views take both the shown and the spoken
    // text as changed.
    const QModelIndex row = this->index(int(index));
    emit dataChanged(row, row);
    emit classChanged(index);
}

void MarksCount::chooseClass(qsizetype index, int classIndex)
{
    // -1 is allowed and takes the choice back; transferStop() then holds the transfer until a
    // class is chosen.
    if (classIndex < -1 || classIndex >= names_.size())
        throw std::out_of_range("marks: no such class name");
    changing(index).classIndex = classIndex;
    changed(index);
}

void MarksCount::chooseColumn(qsizetype index, qsizetype column)
{
    FoundClass& found = changing(index);
    if (column < 0 || column >= found.list.columns.size())
        throw std::out_of_range("marks: no such column in the class list");
    found.column = column;
    changed(index);
}

void MarksCount::giveMark(qsizetype index, qsizetype pupil,
                          std::optional<entries::marks::Mark> mark)
{
    // The mark goes to the column chosen now, and no value takes a given mark back. If the call
    // below throws, changed() is not reached and nothing is signalled.
    FoundClass& found = changing(index);
    if (mark)
        entries::marks::giveMark(found.list, pupil, found.column, *mark);
    else
        entries::marks::takeBackMark(found.list, pupil, found.column);
    changed(index);
}

void MarksCount::leaveOut(qsizetype index, qsizetype pupil, bool out)
{
    entries::marks::leaveOut(changing(index).list, pupil, out);
    changed(index);
}

QString MarksCount::title(qsizetype index) const
{
    const int chosen = classes_.at(index).classIndex;
    return chosen >= 0 ? names_.at(chosen) : QStringLiteral("Класс не выбран");
}

QString MarksCount::place(qsizetype index) const
{
    const FoundClass& found = classes_.at(index);
    QString text = found.source;
    if (!found.list.sheet.isEmpty())
        text += QStringLiteral(", лист «%1»").arg(entries::csv::shown(found.list.sheet));
    return text;
}

QString MarksCount::countsWords(qsizetype index) const
{
    const entries::marks::Counts counts = tally(index).counts;
    QStringList parts;
    // The order and words of the counts come from the report's own table, so a count added there
    // appears here too.
    for (const report::CountDescription& d : report::kCountTable) {
        // "из них": a count some of the failing are, not of the pupils.
        const bool ofThem = d.within && *d.within != report::Count::Pupils;
        parts << QStringLiteral("%1%2: %3")
                     .arg(ofThem ? QStringLiteral("из них ") : QString(),
                          QString::fromUtf8(d.words))
                     .arg(entries::marks::countOf(counts, d.count));
    }
    parts << QStringLiteral("без оценки: %1").arg(counts.withoutMark);
    if (counts.leftOut > 0)
        parts << QStringLiteral("не учитываются: %1").arg(counts.leftOut);
    QString text = parts.join(QStringLiteral(", ")) + u'.';
    // The text is never empty, because the count without a mark is always among the parts; the
    // first character can be taken unchecked.
    text[0] = text[0].toUpper();
    return text;
}

// Returns the first obstacle only, in row order, so the user settles them one by one. Within a row
// the order is: no class chosen, class already taken by an earlier row, tally not complete, no
// pupil counted. Later checks lean on earlier ones: title() gives a real class name once the first
// has passed.
QString MarksCount::transferStop() const
{
    if (classes_.isEmpty())
        return QStringLiteral("Переносить нечего: ни одного класса не найдено.");
    if (classes_.size() > report::kMaxClasses)
        return QStringLiteral("Найдено классов: %1, а в отчете их не больше %2. Откройте меньше "
                              "файлов.")
            .arg(classes_.size())
            .arg(report::kMaxClasses);
    for (qsizetype i = 0; i < classes_.size(); ++i) {
        const FoundClass& found = classes_[i];
        const QString which = QStringLiteral("Класс %1 из списка (%2): ").arg(i + 1).arg(place(i));
        // Rows before this one have passed the same test, so the search for duplicates below never
        // matches two unchosen classes.
        if (found.classIndex < 0)
            return which +
                QStringLiteral("не выбрано, какой это класс. Выберите его в списке "
                               "«Класс».");
        // A report holds each class once: two lists of one class would
        // count its pupils twice.
        for (qsizetype j = 0; j < i; ++j)
            if (classes_[j].classIndex == found.classIndex)
                return title(i) +
                    QStringLiteral(" найден в двух списках (%1 и %2), а в отчете класс один раз. "
                                   "Выберите для одного из них другой класс в списке «Класс».")
                        .arg(place(j), place(i));
        const Tally counted = tally(i);
        if (!counted.complete())
            return title(i) + QStringLiteral(" (%1): ").arg(place(i)) +
                entries::marks::stopText(found.list, counted);
        // Checked apart from completeness: a column can leave no question open and still count
        // nobody.
        if (counted.counts.pupils == 0)
            return title(i) + QStringLiteral(" (%1): ").arg(place(i)) +
                QStringLiteral("в столбце «%1» нет ни одного ученика с оценкой. Выберите "
                               "другой столбец.")
                    .arg(found.list.columns[found.column].heading);
    }
    return QString();
}

entries::Entries MarksCount::entries() const
{
    // A caller must ask transferStop() first; coming here with an obstacle left is an error in the
    // program, not in the user's data, hence logic_error.
    if (!transferStop().isEmpty())
        throw std::logic_error("marks: the classes cannot be brought into the report yet");
    entries::Entries entries;
    entries.subject = agreed(
        classes_,
        [](const entries::marks::ClassList& list) -> const auto& { return list.subject; });
    entries.teacher = agreed(
        classes_,
        [](const entries::marks::ClassList& list) -> const auto& { return list.teacher; });
    for (qsizetype i = 0; i < classes_.size(); ++i) {
        // The result is dereferenced unchecked below, which rests on transferStop() having found
        // every tally complete.
        const auto texts = entries::marks::countTexts(tally(i));
        entries.classes << entries::ClassEntry {classes_[i].classIndex, *texts};
    }
    return entries;
}

int MarksCount::rowCount(const QModelIndex& parent) const
{
    // A list has no children: Qt asks for the rows under an item too, and any number but 0 would
    // make a tree of it.
    return parent.isValid() ? 0 : int(classes_.size());
}

QVariant MarksCount::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.column() != 0 || index.row() < 0 ||
        index.row() >= classes_.size())
        return {};
    const qsizetype i = index.row();
    switch (role) {
    case Qt::DisplayRole:
        return title(i) + QStringLiteral(" — ") + place(i);
    // A screen reader gets more than the row shows: the counts, and what stops the transfer where
    // the tally is not complete. The text is built anew at each request, so it follows every
    // change.
    case Qt::AccessibleTextRole: {
        const Tally counted = tally(i);
        QString text =
            title(i) + QStringLiteral(", ") + place(i) + QStringLiteral(". ") + countsWords(i);
        if (!counted.complete())
            text += u' ' + entries::marks::stopText(classes_[i].list, counted);
        return text;
    }
    default:
        return {};
    }
}

}  // namespace app
