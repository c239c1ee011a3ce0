/*
 * Shows a table as the program read it, lets the user correct the sheet and the use of each
 * column, and returns the table once it can be opened. The choices are kept in model_, not in the
 * form: a list writes its change there, and the model's readingChanged signal brings the list of
 * stops up to date through showStops(). Choosing a sheet also rebuilds the column lists, since
 * their number and titles come from the model. tryOpen() asks the model for the finished table and
 * closes the form only if it gets one; placeTable() runs the form and passes that table on.
 */
#include "tablereading.h"

#include "app/accessibility/announce.h"
#include "app/kit/cellview.h"
#include "app/kit/screenfit.h"
#include "app/session/readingmodel.h"
#include "app/shell/guard.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

using entries::ColumnUse;

// Wide enough for a class table's dozen columns beside their lists.
constexpr QSize kSize(1120, 660);
constexpr int kChoicesWidth = 290;
constexpr int kStopsHeight = 130;
const QString kSheetWords = QStringLiteral("Лист с таблицей классов");
// A title merged across the table stands in its first column: a column is
// no wider than this, its full text a tooltip and a cell's words away.
constexpr int kMostColumnWidth = 220;

QLabel* plainLabel(const QString& text)
{
    // Plain text keeps a file name or heading that looks like markup from being drawn as rich
    // text. The label has no parent until the layout it is added to gives it one.
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

}  // namespace

TableReadingForm::TableReadingForm(const QString& fileName, entries::TableReading reading,
                                   QWidget* parent)
    : QDialog(parent), model_(new app::TableReadingModel(std::move(reading), this))
{
    setObjectName(QStringLiteral("TableReadingForm"));
    setWindowTitle(QStringLiteral("Чтение таблицы"));
    const QString intro =
        QStringLiteral("Программа не уверена, как читать таблицу в файле «%1». Над каждым "
                       "столбцом сказано, что программа в нем видит; поправьте это в списках "
                       "слева и нажмите «Открыть таблицу». Строки классов, заголовка и итогов "
                       "отмечены.")
            .arg(entries::csv::shown(fileName));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(plainLabel(intro));

    // With no sheets to choose from, sheetChoice_ stays null, and buildColumnChoices() then starts
    // the Tab order at the first column's list.
    if (!model_->sheets().isEmpty()) {
        auto* row = new QHBoxLayout;
        row->addWidget(plainLabel(kSheetWords + u':'));
        sheetChoice_ = new app::NamedList(nullptr, false);
        sheetChoice_->setObjectName(QStringLiteral("ReadingSheet"));
        sheetChoice_->addItems(model_->sheets());
        sheetChoice_->setPlaceholderText(QStringLiteral("выберите лист"));
        // Items added to an empty combo box make the first one current; -1 undoes that, so the
        // placeholder shows and picking even the first sheet counts as a change. The signal is
        // connected only afterwards, so none of this reaches the model.
        sheetChoice_->setCurrentIndex(-1);
        sheetChoice_->setName(kSheetWords, kSheetWords);
        row->addWidget(sheetChoice_, 1);
        layout->addLayout(row);
        app::connectGuarded(sheetChoice_, &QComboBox::currentIndexChanged, this, [this] {
            // The order matters: the column lists are built from the sheet just chosen, and news()
            // tells what stops that sheet, not the one before.
            model_->chooseSheet(sheetChoice_->currentIndex());
            buildColumnChoices();
            say(sheetChoice_->currentText() + QStringLiteral(". ") + news());
        });
    }

    auto* body = new QHBoxLayout;
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("ReadingColumns"));
    scroll->setWidgetResizable(true);
    scroll->setFixedWidth(kChoicesWidth);
    // Without this the scroll area would be a Tab stop of its own among the column lists.
    scroll->setFocusPolicy(Qt::NoFocus);
    choicesPane_ = new QWidget;
    choicesLayout_ = new QVBoxLayout(choicesPane_);
    scroll->setWidget(choicesPane_);
    body->addWidget(scroll);

    table_ = new app::CellView;
    table_->setObjectName(QStringLiteral("ReadingTable"));
    table_->setModel(model_);
    // Tab leaves the table for the lists and buttons.
    table_->setTabKeyNavigation(false);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table_->horizontalHeader()->setMaximumSectionSize(kMostColumnWidth);
    table_->setAccessibleName(
        QStringLiteral("Таблица файла «%1»").arg(entries::csv::shown(fileName)));
    table_->installEventFilter(this);
    body->addWidget(table_, 1);
    layout->addLayout(body, 1);

    layout->addWidget(plainLabel(QStringLiteral("Что мешает открыть таблицу:")));
    stops_ = new QListWidget;
    stops_->setObjectName(QStringLiteral("ReadingStops"));
    stops_->setAccessibleName(QStringLiteral("Что мешает открыть таблицу"));
    stops_->setWordWrap(true);
    stops_->setFixedHeight(kStopsHeight);
    stops_->installEventFilter(this);
    layout->addWidget(stops_);

    auto* buttons = new QDialogButtonBox;
    open_ = buttons->addButton(QStringLiteral("Открыть таблицу"), QDialogButtonBox::AcceptRole);
    open_->setObjectName(QStringLiteral("OpenTable"));
    open_->setDefault(true);
    cancel_ = buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    cancel_->setObjectName(QStringLiteral("CancelTable"));
    layout->addWidget(buttons);
    app::connectGuarded(open_, &QPushButton::clicked, this, [this] { tryOpen(); });
    app::connectGuarded(cancel_, &QPushButton::clicked, this, [this] { reject(); });
    app::connectGuarded(model_, &app::TableReadingModel::readingChanged, this,
                        [this] { showStops(); });

    // Called only now because it sets the Tab order through the table, the stops and both buttons,
    // which must already exist and stand in this window.
    buildColumnChoices();
    showStops();

    app::centreWhereActive(this, kSize);
    // What stops it is heard first; the table and the lists are a Tab away.
    stops_->setFocus(Qt::OtherFocusReason);
}

TableReadingForm::~TableReadingForm() = default;

void TableReadingForm::buildColumnChoices()
{
    // Cleared before the widgets are deleted, so that columnChoice() cannot return a dangling
    // pointer. The lists are deleted at once, so this must not be called from a column list's own
    // signal; the constructor and the sheet list are its callers. The stretch at the end has no
    // widget, and deleting null does nothing.
    columnChoices_.clear();
    while (QLayoutItem* item = choicesLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    QWidget* previous = sheetChoice_;
    for (int column = 0; column < model_->columnCount(); ++column) {
        const QString title = QStringLiteral("Столбец %1").arg(model_->columnTitle(column));
        choicesLayout_->addWidget(plainLabel(title + u':'));
        auto* choice = new app::NamedList(nullptr, false);
        choice->setObjectName(QStringLiteral("ReadingColumn%1").arg(column + 1));
        for (int use = 0; use < entries::kColumnUses; ++use)
            choice->addItem(entries::useName(ColumnUse(use)), use);
        // Items were added in the order of ColumnUse from 0, so a use's number is also its index.
        // Set before the signal is connected, the starting value is not written back to the model
        // or announced.
        choice->setCurrentIndex(int(model_->use(column)));
        choice->setName(title, title);
        choicesLayout_->addWidget(choice);
        columnChoices_ << choice;
        app::connectGuarded(choice, &QComboBox::currentIndexChanged, this, [this, column, choice] {
            model_->setUse(column, ColumnUse(choice->currentData().toInt()));
            say(choice->currentText() + QStringLiteral(". ") + news());
        });
        // Each list is chained after the one before it: sheet list, column 1, column 2 and so on,
        // then the table, the stops and the buttons. A rebuild makes new lists, so the whole chain
        // is set again.
        if (previous)
            setTabOrder(previous, choice);
        previous = choice;
    }
    choicesLayout_->addStretch(1);
    if (previous)
        setTabOrder(previous, table_);
    setTabOrder(table_, stops_);
    setTabOrder(stops_, open_);
    setTabOrder(open_, cancel_);
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    if (model_->rowCount() > 0)
        table_->setCurrentIndex(model_->index(0, 0));
}

void TableReadingForm::showStops()
{
    // Done before the early return below, because a column's new use can change its header while
    // the stops stay the same.
    table_->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    const QStringList stops = model_->stops();
    // After the first call the list holds at least one item, a stop or the line saying there is
    // none, so an empty list means nothing was shown yet. Without this test a table with no stops
    // from the start would equal the empty lastStops_ and leave the list blank.
    const bool first = stops_->count() == 0;
    if (!first && stops == lastStops_)
        return;
    lastStops_ = stops;
    stops_->clear();
    if (stops.isEmpty())
        stops_->addItem(QStringLiteral("Ничего не мешает (классов: %1): нажмите «Открыть таблицу».")
                            .arg(model_->classCount()));
    else
        stops_->addItems(stops);
    // A current item of a list without the focus would take a reader's
    // focus from the list the teacher is changing.
    if (stops_->hasFocus())
        stops_->setCurrentRow(0);
}

QString TableReadingForm::news() const
{
    // Only the first stop is spoken, to keep the announcement short; the list shows them all.
    const QStringList stops = model_->stops();
    return stops.isEmpty() ? QStringLiteral("Ничего не мешает открыть таблицу")
                           : QStringLiteral("Мешает открыть: ") + stops.front();
}

void TableReadingForm::say(const QString& words)
{
    // Orca 43 says neither the item a list of Qt's shows nor its change.
    app::announce(this, words);
}

void TableReadingForm::tryOpen()
{
    // A failed try leaves opened_ empty and the window open for further changes.
    opened_ = model_->opened();
    if (opened_) {
        accept();
        return;
    }
    // Said as the list takes the focus; on it already, said in words, as a
    // reader says nothing of an item current again.
    stops_->setCurrentRow(0);
    // front() needs at least one stop, so the model must report one whenever opened() returns
    // nothing.
    if (stops_->hasFocus())
        say(QStringLiteral("Открыть нельзя: ") + model_->stops().front());
    else
        stops_->setFocus(Qt::OtherFocusReason);
}

bool TableReadingForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool toList = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                             key->key() == Qt::Key_F2) &&
            key->modifiers() == Qt::NoModifier;
        if (toList && table_->currentIndex().isValid()) {
            // The lists stand in column order, so the cell's column is the list's index. An index
            // out of range gives null, and the key then goes on to the table.
            if (QComboBox* choice = columnChoice(table_->currentIndex().column())) {
                choice->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
    }
    // A list keeps Enter to itself; here it is «Открыть таблицу».
    if (watched == stops_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier) {
            // Going through click() takes the same guarded path as pressing the button.
            open_->click();
            return true;
        }
    }
    // The filter runs before the list has handled the event, so the telling is queued until the
    // focus change is done.
    if (watched == stops_ && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(this, &TableReadingForm::tellFirstStop, Qt::QueuedConnection);
    return QDialog::eventFilter(watched, event);
}

void TableReadingForm::tellFirstStop()
{
    // The focus may have moved on between the queuing and this call.
    if (!stops_->hasFocus() || stops_->count() == 0)
        return;
    // A list tells a reader of its current item when that changes; without
    // one it is heard as a list alone.
    const int row = std::max(stops_->currentRow(), 0);
    // Dropping the current row first makes setting it a real change: row 2 goes to -1 and back to
    // 2, and no current row ends as row 0.
    stops_->setCurrentRow(-1);
    stops_->setCurrentRow(row);
}

std::optional<entries::OpenedTable>
StandardTableReading::placeTable(const QString& fileName, const entries::TableReading& reading)
{
    // The form stands over the active window, or over window_ when the program has none active. It
    // works on its own copy of the reading, so cancelling leaves the caller's as it was.
    QWidget* active = QApplication::activeWindow();
    TableReadingForm form(fileName, reading, active ? active : window_);
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    // opened() refers into the form, which ends with this function; the return type makes a copy
    // before that.
    return form.opened();
}
