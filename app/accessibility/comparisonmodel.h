#pragma once

#include "document/comparison.h"

#include <QAbstractTableModel>

namespace app {

// The comparison as a table for a view: a row per class, «Общее» last, and
// the document's columns. The class names head the rows and each column's
// measure and period (or change) the columns. A cell gives a screen reader
// its class and column with its text in words ("6а класс, Качество (%),
// изменение с «1 четверть» по «2 четверть»: минус 2"), since a reader that
// speaks a whole row speaks no headers. Read only.
class ComparisonModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setComparison(document::Comparison comparison);
    const document::Comparison& comparison() const { return comparison_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // An index of this model's cells; checkIndex() would warn of any other,
    // which a view may well ask about.
    bool holds(const QModelIndex& index) const;

    document::Comparison comparison_;
};

}  // namespace app
