#include "tablereading.h"

#include "app/accessibility/announce.h"
#include "app/kit/cellview.h"
#include "app/kit/namedlist.h"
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

#include <utility>

namespace {

using entries::ColumnUse;

// Wide enough for a class table's dozen columns beside their lists.
constexpr QSize kSize(1120, 660);
constexpr QSize kFrameAllowance(16, 48);
constexpr int kChoicesWidth = 330;
constexpr int kStopsHeight = 130;

QLabel* plainLabel(const QString& text)
{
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
    setAccessibleDescription(intro);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(plainLabel(intro));

    if (!model_->sheets().isEmpty()) {
        auto* row = new QHBoxLayout;
        row->addWidget(plainLabel(QStringLiteral("Лист с таблицей классов:")));
        auto* sheets = new app::NamedList(nullptr, false);
        sheets->setName(QStringLiteral("Лист с таблицей классов"),
                        QStringLiteral("Лист с таблицей классов"));
        sheetChoice_ = sheets;
        sheetChoice_->setObjectName(QStringLiteral("ReadingSheet"));
        sheetChoice_->addItems(model_->sheets());
        sheetChoice_->setPlaceholderText(QStringLiteral("выберите лист"));
        sheetChoice_->setCurrentIndex(-1);
        row->addWidget(sheetChoice_, 1);
        layout->addLayout(row);
        app::connectGuarded(sheetChoice_, &QComboBox::currentIndexChanged, this, [this] {
            model_->chooseSheet(sheetChoice_->currentIndex());
            buildColumnChoices();
        });
    }

    auto* body = new QHBoxLayout;
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("ReadingColumns"));
    scroll->setWidgetResizable(true);
    scroll->setFixedWidth(kChoicesWidth);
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

    buildColumnChoices();
    showStops();
    lastStops_ = model_->stops();

    const QWidget* from = parent ? parent->window() : nullptr;
    const QRect area = app::availableAreaFor(from ? from->frameGeometry() : QRect());
    QRect place(QPoint(), area.isEmpty() ? kSize : kSize.boundedTo(area.size() - kFrameAllowance));
    if (!area.isEmpty())
        place.moveCenter(area.center());
    setGeometry(place);
    // What stops it is heard first; the table and the lists are a Tab away.
    stops_->setFocus(Qt::OtherFocusReason);
}

TableReadingForm::~TableReadingForm() = default;

void TableReadingForm::buildColumnChoices()
{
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
        choice->setName(title, title);
        for (int use = 0; use < entries::kColumnUses; ++use)
            choice->addItem(entries::useName(ColumnUse(use)), use);
        choice->setCurrentIndex(int(model_->use(column)));
        choicesLayout_->addWidget(choice);
        columnChoices_ << choice;
        app::connectGuarded(choice, &QComboBox::currentIndexChanged, this, [this, column, choice] {
            model_->setUse(column, ColumnUse(choice->currentData().toInt()));
        });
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
    const QStringList stops = model_->stops();
    stops_->clear();
    if (stops.isEmpty())
        stops_->addItem(QStringLiteral("Ничего не мешает (классов: %1): нажмите «Открыть таблицу».")
                            .arg(model_->classCount()));
    else
        stops_->addItems(stops);
    stops_->setCurrentRow(0);
    table_->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    // The list is out of sight of the list the teacher changed: its news is
    // said.
    if (stops == lastStops_)
        return;
    lastStops_ = stops;
    app::announce(this,
                  stops.isEmpty() ? QStringLiteral("Ничего не мешает открыть таблицу")
                                  : QStringLiteral("Мешает открыть: ") + stops.front());
}

void TableReadingForm::tryOpen()
{
    opened_ = model_->opened();
    if (opened_) {
        accept();
        return;
    }
    stops_->setFocus(Qt::OtherFocusReason);
    stops_->setCurrentRow(0);
    app::announce(this, QStringLiteral("Открыть нельзя: ") + model_->stops().front());
}

bool TableReadingForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool toList = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                             key->key() == Qt::Key_F2) &&
            key->modifiers() == Qt::NoModifier;
        if (toList && table_->currentIndex().isValid()) {
            if (QComboBox* choice = columnChoice(table_->currentIndex().column())) {
                choice->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<entries::OpenedTable>
StandardTableReading::placeTable(const QString& fileName, const entries::TableReading& reading)
{
    QWidget* active = QApplication::activeWindow();
    TableReadingForm form(fileName, reading, active ? active : window_);
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return form.opened();
}
