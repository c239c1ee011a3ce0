#pragma once

#include "app/dialogs/tablereadingdialogs.h"
#include "app/kit/namedlist.h"
#include "entries/reading.h"

#include <QDialog>
#include <QList>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableView;
class QVBoxLayout;

namespace app {
class TableReadingModel;
}

// «Чтение таблицы»: a class table the program is unsure of, shown for the
// teacher to place, a window of the program's own beside the designed five.
// The table as read, each column headed by its letter, its heading and what
// the program takes it for; a list for each column to say what it holds
// («Класс», a count, «Не использовать»); the rows read as classes, heading
// and totals marked, and totals that do not match the classes in their own
// colour; what stops the table from opening, in a list. Of a book with
// several class tables, a list of its sheets first. «Открыть таблицу» opens
// it as Open does, all or nothing, and only once nothing stops it (else it
// says what does); Escape and «Отмена» change nothing.
//
// By keyboard alone: Tab goes from the sheet's list through each column's
// list to the table, the list of what stops it and the buttons; in the
// table the arrows move from cell to cell, and Enter (or F2) goes to the
// current column's list. Each cell tells a screen reader its row and column.
class TableReadingForm : public QDialog {
    Q_OBJECT
public:
    TableReadingForm(const QString& fileName, entries::TableReading reading,
                     QWidget* parent = nullptr);
    ~TableReadingForm() override;

    app::TableReadingModel& model() const { return *model_; }
    QTableView* table() const { return table_; }
    // None for one table to place.
    QComboBox* sheetChoice() const { return sheetChoice_; }
    QComboBox* columnChoice(int column) const { return columnChoices_.value(column); }
    QListWidget* stopsList() const { return stops_; }
    QPushButton* openButton() const { return open_; }

    // «Открыть таблицу»: the window closes with the table read where
    // nothing stops it; else the list of what does gets the focus, on its
    // first item, which a screen reader says.
    void tryOpen();
    // The table as placed, once the window closed with it.
    const std::optional<entries::OpenedTable>& opened() const { return opened_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildColumnChoices();
    void showStops();
    // What stops the table now, or that nothing does, as said.
    QString news() const;
    void say(const QString& words);
    // The first of what stops the table, or the one current, told to a
    // screen reader as the list takes the focus.
    void tellFirstStop();

    app::TableReadingModel* model_ = nullptr;
    app::NamedList* sheetChoice_ = nullptr;
    QVBoxLayout* choicesLayout_ = nullptr;
    QWidget* choicesPane_ = nullptr;
    QList<QComboBox*> columnChoices_;
    QTableView* table_ = nullptr;
    QListWidget* stops_ = nullptr;
    QPushButton* open_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QStringList lastStops_;
    std::optional<entries::OpenedTable> opened_;
};

// The window over the window the teacher is in, until they open the table
// or cancel.
class StandardTableReading : public app::TableReadingDialogs {
public:
    explicit StandardTableReading(QWidget* window) : window_(window) { }

    std::optional<entries::OpenedTable> placeTable(const QString& fileName,
                                                   const entries::TableReading& reading) override;

private:
    QWidget* window_;
};
