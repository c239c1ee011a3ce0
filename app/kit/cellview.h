#pragma once

#include <QTableView>

namespace app {

// A table of cells to read, not edit: one cell current at a time, moved by
// the arrows, texts on one line. A screen reader follows the current cell;
// when the view itself takes the focus (its window comes back, Tab reaches
// it), the cell is told again, since Orca 43 takes the view's focus after
// the cell's and then says only "таблица".
class CellView : public QTableView {
    Q_OBJECT
public:
    explicit CellView(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void retellCurrentCell();
};

}  // namespace app
