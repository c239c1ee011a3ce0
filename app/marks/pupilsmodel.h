#pragma once

#include "markscount.h"

#include <QAbstractTableModel>

namespace app {

// The pupils of one class found, as a table for a view: a row each, in the
// list's order, with the row the list has them in, the name, what the cell
// of the column counted holds, how it counts, and whether the pupil is left
// out. A mark can be given in the fourth column (its edit text: "5" … "1",
// "н/а", "осв", or empty for what the cell holds) and a pupil left out by
// checking the fifth; both go to the counting (MarksCount). The rows that
// stop the class are marked (a background of their own, the cause as the
// tip), and a screen reader hears each cell with the row and the name and
// the cause ("Строка 12, Аникин Антон, считается: не считается — «зач»:
// такую оценку программа не считает…").
class PupilsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Row, Name, Cell, Counted, LeftOut };
    static constexpr int kColumns = 5;

    explicit PupilsModel(MarksCount& count, QObject* parent = nullptr);

    // The class shown, into the counting's classes; -1 for none.
    void showClass(qsizetype index);
    qsizetype shownClass() const { return shown_; }

    // The marks a teacher may give, as the fourth column's editor offers
    // them: what the cell holds first (an empty text), then 5 … 1, н/а, осв.
    static QStringList givableTexts();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    bool holds(const QModelIndex& index) const;
    void classChanged(qsizetype index);
    // How the pupil's mark counts, in words; and why it stops the class.
    QString countedText(qsizetype pupil, const entries::marks::Tally& tally) const;
    QString problemFor(qsizetype pupil, const entries::marks::Tally& tally) const;

    MarksCount& count_;
    qsizetype shown_ = -1;
    qsizetype column_ = -1;  // the column counted when last shown
    int rows_ = 0;
};

}  // namespace app
