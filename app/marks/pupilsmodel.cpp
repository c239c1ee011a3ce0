/*
 * Shows one class of a MarksCount as a table and turns a view's edits into calls on that
 * MarksCount. No marks are kept here: data() reads the class afresh on each call, setData() hands
 * a mark or a check to the counting, and the change comes back through classChanged(), which tells
 * the views. Only the class index, the column last announced and the row count are kept, set
 * together by showClass() and dropped when the counting is reset. After such a reset the table
 * stays empty until showClass() is called again.
 */
#include "pupilsmodel.h"

#include <QBrush>
#include <QColor>

#include <algorithm>
#include <stdexcept>

namespace app {

namespace {

using entries::marks::Mark;
using entries::marks::Tally;

// A row that stops the class, as a light red no theme takes for a selection.
const QColor kStopping(255, 222, 222);

}  // namespace

PupilsModel::PupilsModel(MarksCount& count, QObject* parent)
    : QAbstractTableModel(parent), count_(count)
{
    // The counting's signal, not setData(), drives the repaint, so a choice made by a direct call
    // on the counting shows here as well.
    connect(&count_, &MarksCount::classChanged, this, &PupilsModel::classChanged);
    // The index and row count refer to classes about to be replaced. They are dropped inside this
    // model's own reset, so that no view asks for a row of a class that is gone.
    connect(&count_, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        beginResetModel();
        shown_ = -1;
        column_ = -1;
        rows_ = 0;
    });
    connect(&count_, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); });
}

QStringList PupilsModel::givableTexts()
{
    // The empty text comes first; setData() reads it as std::nullopt and takes the teacher's mark
    // back.
    QStringList texts {QString()};
    for (const Mark mark : entries::marks::givableMarks())
        texts << entries::marks::markText(mark);
    return texts;
}

void PupilsModel::showClass(qsizetype index)
{
    // Checked before the reset begins, so a throw leaves the model as it was and no reset half
    // done. An index of -1 passes and means none.
    if (index < -1 || index >= count_.size())
        throw std::out_of_range("marks: no such class found");
    beginResetModel();
    shown_ = index;
    column_ = index < 0 ? -1 : count_.at(index).column;
    // With no class the row count is 0, which makes holds() refuse every index; data() and
    // setData() therefore never ask the counting for class -1.
    rows_ = index < 0 ? 0 : int(count_.at(index).list.pupils.size());
    endResetModel();
}

void PupilsModel::classChanged(qsizetype index)
{
    // With no rows index(0, 0) would be invalid, and a change in another class alters nothing
    // shown here.
    if (index != shown_ || rows_ == 0)
        return;
    // The heading of the Cell column is that of the column counted, and views learn of a new
    // heading by headerDataChanged alone. Comparing with column_ keeps a mark given or a pupil
    // left out from announcing it too.
    if (const qsizetype column = count_.at(index).column; column != column_) {
        column_ = column;
        emit headerDataChanged(Qt::Horizontal, Cell, Cell);
    }
    // All rows are told, since another column changes each pupil's cell, how it counts, the tip
    // and the background.
    emit dataChanged(this->index(0, 0), this->index(rows_ - 1, kColumns - 1));
}

int PupilsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int PupilsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

bool PupilsModel::holds(const QModelIndex& index) const
{
    // Must pass before a row is used to index the pupils: it refuses an index of another model,
    // such as a proxy's, and one kept from a longer class.
    return index.isValid() && index.model() == this && !index.parent().isValid() &&
        index.row() >= 0 && index.row() < rows_ && index.column() >= 0 && index.column() < kColumns;
}

QString PupilsModel::problemFor(qsizetype pupil, const Tally& tally) const
{
    // Problems name a pupil by the index in the list, not by the row in the source. The first one
    // for the pupil is taken, and an empty text means that none stops the class.
    const auto problem = std::find_if(tally.problems.begin(), tally.problems.end(),
                                      [pupil](const auto& p) { return p.pupil == pupil; });
    return problem == tally.problems.end()
        ? QString()
        : entries::marks::problemText(count_.at(shown_).list, tally, *problem);
}

QString PupilsModel::countedText(qsizetype pupil, const Tally& tally) const
{
    const entries::marks::Pupil& who = count_.at(shown_).list.pupils.at(pupil);
    // The order matters: a pupil left out reads «не учитывается» whatever the cell holds, and a
    // problem is told before the mark, which would otherwise read as if it counted.
    if (who.leftOut)
        return QStringLiteral("не учитывается");
    if (!problemFor(pupil, tally).isEmpty())
        return QStringLiteral("не считается");
    const entries::marks::MarkCell& cell = who.marks.at(tally.column);
    QString text;
    switch (cell.counted()) {
    case Mark::Empty:
        text = QStringLiteral("без оценки");
        break;
    case Mark::Exempt:
        text = QStringLiteral("осв (не среди учащихся)");
        break;
    default:
        text = entries::marks::markText(cell.counted());
        break;
    }
    // A 5 given by the teacher reads "5 (поставлена)", which tells it from a 5 found in the list.
    return cell.given ? text + QStringLiteral(" (поставлена)") : text;
}

QVariant PupilsModel::data(const QModelIndex& index, int role) const
{
    if (!holds(index))
        return {};
    const FoundClass& found = count_.at(shown_);
    const qsizetype row = index.row();
    const entries::marks::Pupil& pupil = found.list.pupils.at(row);
    const entries::marks::MarkCell& cell = pupil.marks.at(found.column);
    // Called only by the roles that need the text, because the Counted column tallies the whole
    // class for a single cell.
    const auto shownText = [&]() -> QString {
        switch (Column(index.column())) {
        case Row:
            return QString::number(pupil.row);
        case Name:
            return pupil.name;
        case Cell:
            return cell.read == Mark::Unsaved ? QStringLiteral("формула без значения") : cell.text;
        case Counted:
            return countedText(row, count_.tally(shown_));
        case LeftOut:
            return QString();
        }
        return QString();
    };
    switch (role) {
    case Qt::DisplayRole:
        return shownText();
    case Qt::EditRole:
        // The editor starts from the mark given, in the texts setData() reads back, and not from
        // display words such as «без оценки». It starts empty when no mark was given.
        if (index.column() == Counted)
            return cell.given ? entries::marks::markText(*cell.given) : QString();
        return shownText();
    case Qt::CheckStateRole:
        if (index.column() == LeftOut)
            return pupil.leftOut ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::AccessibleTextRole: {
        // The row and the name first: a reader that speaks one cell names
        // no row.
        QString text = QStringLiteral("Строка %1, %2, %3")
                           .arg(QString::number(pupil.row),
                                pupil.named() ? pupil.name : QStringLiteral("без имени"),
                                headerData(index.column(), Qt::Horizontal).toString());
        // This column has no text of its own, so its check is spoken as yes or no.
        if (index.column() == LeftOut)
            return text + (pupil.leftOut ? QStringLiteral(": да") : QStringLiteral(": нет"));
        const QString value =
            index.column() == Cell && shownText().isEmpty() ? QStringLiteral("пусто") : shownText();
        text += QStringLiteral(": ") + value;
        if (index.column() == Counted) {
            if (const QString problem = problemFor(row, count_.tally(shown_)); !problem.isEmpty())
                text += QStringLiteral(". ") + problem;
        }
        return text;
    }
    case Qt::ToolTipRole:
        if (const QString problem = problemFor(row, count_.tally(shown_)); !problem.isEmpty())
            return problem;
        return {};
    case Qt::BackgroundRole:
        // A pupil left out gets no red background, even where a problem is found for the row.
        if (!pupil.leftOut && !problemFor(row, count_.tally(shown_)).isEmpty())
            return QBrush(kStopping);
        return {};
    case Qt::ForegroundRole:
        if (pupil.leftOut)
            return QBrush(Qt::darkGray);
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == Row)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

bool PupilsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!holds(index))
        return false;
    if (index.column() == Counted && role == Qt::EditRole) {
        // "5" goes through readMark() to giveMark(), while blanks alone take the given mark back.
        // A text that is no givable mark returns false and leaves the earlier mark in place. No
        // dataChanged is sent from here, as the counting answers with classChanged.
        const QString text = value.toString().trimmed();
        if (text.isEmpty()) {
            count_.giveMark(shown_, index.row(), std::nullopt);
            return true;
        }
        const Mark mark = entries::marks::readMark(text);
        if (!entries::marks::givable(mark))
            return false;
        count_.giveMark(shown_, index.row(), mark);
        return true;
    }
    if (index.column() == LeftOut && role == Qt::CheckStateRole) {
        // Only Qt::Checked leaves the pupil out; the unchecked and partly checked states both
        // count the pupil again.
        count_.leaveOut(shown_, index.row(), value.toInt() == Qt::Checked);
        return true;
    }
    return false;
}

QVariant PupilsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Rows are numbered from 1 here, so section 0 reads 1; the row in the teacher's list is a
    // separate figure, in the Row column.
    if (orientation == Qt::Vertical)
        return section >= 0 && section < rows_ ? QVariant(section + 1) : QVariant();
    switch (section) {
    case Row:
        return QStringLiteral("Строка");
    case Name:
        return QStringLiteral("Ученик");
    case Cell:
        return shown_ < 0 ? QStringLiteral("Оценка")
                          : count_.at(shown_).list.columns.at(count_.at(shown_).column).heading;
    case Counted:
        return QStringLiteral("Считается");
    case LeftOut:
        return QStringLiteral("Не учитывать");
    default:
        return {};
    }
}

Qt::ItemFlags PupilsModel::flags(const QModelIndex& index) const
{
    if (!holds(index))
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // These two columns are the ones setData() accepts, so the flags and setData() have to change
    // together.
    if (index.column() == Counted)
        flags |= Qt::ItemIsEditable;
    if (index.column() == LeftOut)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

}  // namespace app
