/*
 * Serves a finished comparison to Qt views as a flat, read-only table. setComparison() swaps in
 * the whole data set, and the views then pull counts, cells and headers from it. Cell requests
 * pass through holds() first and header sections are checked against the counts, so an index
 * outside the table gets an empty answer instead of reading past the stored rows.
 */
#include "comparisonmodel.h"

#include <QFont>

#include <utility>

namespace app {

namespace {

QFont bold()
{
    QFont font;
    font.setBold(true);
    return font;
}

}  // namespace

void ComparisonModel::setComparison(document::Comparison comparison)
{
    // The swap has to stand between these two calls: views drop their old indexes and read the new
    // counts when the reset ends.
    beginResetModel();
    comparison_ = std::move(comparison);
    endResetModel();
}

int ComparisonModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children in a table, so it gets zero rows.
    return parent.isValid() ? 0 : static_cast<int>(comparison_.rows.size());
}

int ComparisonModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(comparison_.columns.size());
}

bool ComparisonModel::holds(const QModelIndex& index) const
{
    // isValid() already rules out negative rows and columns, so only the upper bounds are left to
    // check.
    return index.isValid() && index.model() == this && !index.parent().isValid() &&
        index.row() < rowCount() && index.column() < columnCount();
}

QVariant ComparisonModel::data(const QModelIndex& index, int role) const
{
    if (!holds(index))
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return comparison_.cells[row][index.column()];
    case Qt::AccessibleTextRole:
        return comparison_.rows[index.row()] + QStringLiteral(", ") +
            document::columnWords(comparison_, index.column()) + QStringLiteral(": ") +
            comparison_.spokenCells[row][index.column()];
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    case Qt::FontRole:
        // An empty variant leaves the view its own font, so only the overall row turns bold.
        return comparison_.isOverall(index.row()) ? QVariant(bold()) : QVariant();
    default:
        return {};
    }
}

QVariant ComparisonModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // For a vertical header the section is a row, otherwise a column, so each branch checks it
    // against its own count.
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= rowCount())
            return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return comparison_.rows[section];
        if (role == Qt::FontRole && comparison_.isOverall(section))
            return bold();
        return {};
    }
    if (section < 0 || section >= columnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return document::columnHeading(comparison_, section);
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return document::columnWords(comparison_, section);
    default:
        return {};
    }
}

Qt::ItemFlags ComparisonModel::flags(const QModelIndex& index) const
{
    if (!holds(index))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

}  // namespace app
