/*
 * Holds the subject, the teacher and a fixed number of class slots as an editable table, the class
 * first and its counts after it. A view's edits through setData() and the program's own through
 * setClass(), setText() and enter() meet in setSlot(), which compares with the entry kept and
 * announces what differs. Slots are numbered from 1, rows from 0. The class count applied is kept
 * apart from the slots, and changing it alone clears none of them.
 */
#include "entriesmodel.h"

#include <algorithm>

namespace app {

namespace {

using report::Count;

std::optional<Count> countAt(int column)
{
    // The counts stand in adjacent columns in the order of report::kCounts, so the distance from
    // the first one's column is the index. The class column and columns past the last count give
    // nothing.
    const int at = column - EntriesModel::column(report::kCounts[0]);
    if (at < 0 || at >= static_cast<int>(report::kCountsPerClass))
        return std::nullopt;
    return report::kCounts[at];
}

bool validClass(int k) { return k >= 0 && k < entries::classNames().size(); }

// As an editable list takes the text it shows: the item of that text, case
// aside (QComboBox::findText with Qt::MatchFixedString).
int classNamed(const QString& text)
{
    // A text that matches no whole name, a half-typed one for instance, gives -1, which setClass()
    // keeps as no class.
    const QStringList& names = entries::classNames();
    for (int k = 0; k < names.size(); ++k)
        if (names[k].compare(text, Qt::CaseInsensitive) == 0)
            return k;
    return -1;
}

}  // namespace

EntriesModel::EntriesModel(QObject* parent) : QAbstractTableModel(parent) { }

int EntriesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kSlots;
}

int EntriesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1 + static_cast<int>(report::kCountsPerClass);
}

QVariant EntriesModel::data(const QModelIndex& index, int role) const
{
    // Once the index is known to lie in this table, a column other than the class column is a
    // count's, so countAt() can be dereferenced below.
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return {};
    const entries::ClassEntry& entry = slots_[static_cast<std::size_t>(index.row())];
    if (index.column() == kClassColumn) {
        if (role == kClassIndexRole)
            return entry.classIndex;
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return validClass(entry.classIndex) ? entries::classNames()[entry.classIndex]
                                                : QString();
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return entry.counts[*countAt(index.column())];
    return {};
}

bool EntriesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return false;
    const int slot = index.row() + 1;
    if (index.column() == kClassColumn) {
        // A number is taken as an index into the class names under any role, and a text under
        // EditRole is looked up by name.
        if (role == kClassIndexRole || value.typeId() == QMetaType::Int)
            setClass(slot, value.toInt());
        else if (role == Qt::EditRole)
            setClass(slot, classNamed(value.toString()));
        else
            return false;
        return true;
    }
    if (role != Qt::EditRole)
        return false;
    setText(slot, *countAt(index.column()), value.toString());
    return true;
}

Qt::ItemFlags EntriesModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
}

QVariant EntriesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section >= 0 && section < kSlots ? QStringLiteral("Класс %1").arg(section + 1)
                                                : QVariant();
    if (section == kClassColumn)
        return QStringLiteral("Класс");
    const std::optional<Count> count = countAt(section);
    return count ? QString::fromUtf8(report::describe(*count).fileHeading) : QVariant();
}

void EntriesModel::setSubject(const QString& subject)
{
    // Nothing is sent for an unchanged subject, so a control that writes back what it is told does
    // not start a loop.
    if (subject == subject_)
        return;
    subject_ = subject;
    emit subjectChanged(subject_);
}

void EntriesModel::setTeacher(const QString& teacher)
{
    if (teacher == teacher_)
        return;
    teacher_ = teacher;
    emit teacherChanged(teacher_);
}

void EntriesModel::applyClassCount(int classes)
{
    // A negative count becomes 0 and one above kSlots becomes kSlots. The signal goes out even
    // when the number stays the same, unlike those of the subject and teacher.
    classCount_ = std::clamp(classes, 0, kSlots);
    emit classCountApplied(classCount_);
}

void EntriesModel::setClass(int slot, int k)
{
    entries::ClassEntry entry = this->slot(slot);
    // Any index outside the names is kept as -1, so that no class has a single value when entries
    // are compared.
    entry.classIndex = validClass(k) ? k : -1;
    setSlot(slot, entry);
}

void EntriesModel::setText(int slot, Count count, const QString& text)
{
    entries::ClassEntry entry = this->slot(slot);
    entry.counts[count] = text;
    setSlot(slot, entry);
}

void EntriesModel::setSlot(int slot, const entries::ClassEntry& entry)
{
    entries::ClassEntry& kept = slots_.at(row(slot));
    if (kept == entry)
        return;
    // Only the cells that changed are told, so that a class chosen does not
    // stand for a count edited.
    const int r = slot - 1;
    const bool classChanged = kept.classIndex != entry.classIndex;
    // The changed counts are told as one span: if the second and the fourth differ, the signal
    // covers the second to the fourth, the third included.
    int first = -1;
    int last = -1;
    for (const Count count : report::kCounts) {
        if (kept.counts[count] != entry.counts[count]) {
            last = column(count);
            if (first < 0)
                first = last;
        }
    }
    // Stored before the signals, so that a receiver reading the model back finds the new entry.
    kept = entry;
    if (classChanged)
        emit dataChanged(index(r, kClassColumn), index(r, kClassColumn));
    if (first >= 0)
        emit dataChanged(index(r, first), index(r, last));
}

report::CountTexts EntriesModel::countTexts(int slot) const
{
    report::CountTexts texts;
    const entries::ClassEntry& entry = this->slot(slot);
    for (const Count count : report::kCounts)
        texts[count] = entry.counts[count].toStdString();
    return texts;
}

entries::Entries EntriesModel::entries(int classes) const
{
    entries::Entries out {subject_, teacher_, {}};
    for (int slot = 1; slot <= std::clamp(classes, 0, kSlots); ++slot)
        out.classes.append(this->slot(slot));
    return out;
}

int EntriesModel::enter(const entries::Entries& entries)
{
    // Entries that name no subject or teacher leave the present one standing.
    if (entries.subject)
        setSubject(*entries.subject);
    if (entries.teacher)
        setTeacher(*entries.teacher);
    return enter(entries.classes);
}

int EntriesModel::enter(const QList<entries::ClassEntry>& classes)
{
    // Classes beyond kSlots are dropped.
    const int count = static_cast<int>(std::min<qsizetype>(classes.size(), kSlots));
    // Taken before applyClassCount() replaces the old count. Entering 3 classes where 5 were
    // applied returns 5, as slots 4 and 5 are emptied.
    const int touched = std::max(count, classCount_);
    // Nothing of an earlier table comes back with a larger count.
    for (int slot = 1; slot <= kSlots; ++slot)
        setSlot(slot, slot <= count ? classes[slot - 1] : entries::ClassEntry {});
    // Every slot as if typed afresh: a control that shows otherwise than its
    // value, a list's half-typed text, shows the value now.
    emit dataChanged(index(0, 0), index(kSlots - 1, columnCount() - 1));
    // The count is applied after the slots are filled, and classesEntered comes last, so receivers
    // of either signal find the new table in place.
    applyClassCount(count);
    emit classesEntered(count);
    return touched;
}

}  // namespace app
