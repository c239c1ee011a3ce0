#include "cellview.h"

#include <QAbstractButton>
#include <QItemSelectionModel>

namespace app {

CellView::CellView(QWidget* parent) : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // The corner of the headers selects nothing, but is a control.
    for (QAbstractButton* corner : findChildren<QAbstractButton*>())
        corner->setAccessibleName(QStringLiteral("Угол таблицы"));
}

void CellView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    QMetaObject::invokeMethod(this, &CellView::retellCurrentCell, Qt::QueuedConnection);
}

void CellView::retellCurrentCell()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !hasFocus())
        return;
    // A view tells a reader of its current cell when that changes.
    selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
}

}  // namespace app
