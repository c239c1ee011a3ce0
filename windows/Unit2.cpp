#include "Unit2.h"

#include "app/accessibility/announce.h"
#include "app/contracts/markswindow.h"
#include "app/contracts/results.h"
#include "app/contracts/welcomewindow.h"
#include "app/dialogs/filedialogs.h"
#include "app/kit/controls.h"
#include "app/kit/keypress.h"
#include "app/kit/paste.h"
#include "app/kit/windowmenu.h"
#include "app/marks/listfiles.h"
#include "app/session/clipboardtable.h"
#include "app/session/entriesmodel.h"
#include "app/session/session.h"
#include "app/shell/guard.h"
#include "app/shell/navigation.h"
#include "designnames.h"
#include "entries/pupillist.h"
#include "entries/table.h"
#include "notgradeddialog.h"
#include "report/report.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProxyStyle>
#include <QScrollArea>
#include <QSlider>

#include <algorithm>
#include <exception>
#include <iterator>

using app::Label;
using report::Count;

namespace {

// The fourteen slots as designed: each stands on its line (the top of its
// list), 120 pixels below the one before but slot 13, which was set 16 lower;
// where a slot departs from the common slot (classslot.cpp), its row says so.
// clang-format off
const ClassSlot::Design kSlots[] = {
    // line  "Добавить"  wraps of captions 2–4  failing at  captions that read otherwise
    {112,    32,         {88, 88, 83},          608,        {{nullptr, nullptr, u"Учащихся на 4:"}}},
    {232,    32,         {88, 85, 83},          608},
    {352,    32,         {83, 80, 88},          608},
    {472,    32,         {83, 80, 83},          608},
    {592,    32,         {83, 80, 88},          608},
    {712,    32,         {83, 80, 88},          608,        {{u"Колчиество человек в классе:"}}},
    {832,    32,         {88, 80, 88},          608},
    {952,    32,         {83, 80, 88},          608},
    {1072,   32,         {83, 80, 88},          608},
    {1192,   32,         {83, 80, 88},          608},
    {1312,   24,         {83, 80, 83},          608},
    {1432,   32,         {83, 80, 88},          608},
    {1568,   32,         {83, 80, 90},          616,        {{nullptr, nullptr, nullptr, u"Учащиеся на 3:"}}},
    {1688,   32,         {83, 80, 88},          608},
};
// clang-format on
static_assert(std::size(kSlots) == app::kSlotCount, "one row for each slot");

// "Назад" and "Далее" of class count n stand beside slot n; for one class
// "Далее" comes first. Two stand where they were drawn, off the rule.
QRect backGeometry(int n) { return {744, n == 1 ? 144 : kSlots[n - 1].line - 8, 75, 25}; }

QRect nextGeometry(int n)
{
    switch (n) {
    case 1:
        return {744, 104, 75, 25};
    case 8:
        return {744, 986, 75, 23};
    case 12:
        return {744, 1461, 75, 28};
    default:
        return {744, kSlots[n - 1].line + 32, 75, 25};
    }
}

QFont entryFont() { return app::designFont(16, true); }

// A count is written "классов: 3", which needs no agreement of noun and
// number and reads right from 1 to 14.
QString classCount(int n) { return QStringLiteral(" (классов: %1)").arg(n); }

// The track bar's thumb is 20 pixels long, whatever the style's default.
class TrackBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        return metric == PM_SliderLength ? 20 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Slot 1's fields take digits only.
void keepDigits(char16_t& key)
{
    if (key != 8 && (key < u'0' || key > u'9'))
        key = 0;
}

// A slot's field's place among its fields.
constexpr std::size_t column(Count field) { return static_cast<std::size_t>(field); }

// The standard file dialogs, over the window the teacher is in.
class StandardDialogs : public app::EntriesDialogs {
public:
    explicit StandardDialogs(QWidget* window) : window_(window) { }

    QString savePath(const QString& proposedPath) override
    {
        return app::askSavePath({parent(), QStringLiteral("SaveEntriesDialog"),
                                 QStringLiteral("Сохранить данные"), kFilter,
                                 QStringLiteral("csv")},
                                proposedPath);
    }

    QString openPath(const QString& folder) override
    {
        return app::askOpenPath({parent(),
                                 QStringLiteral("OpenEntriesDialog"),
                                 QStringLiteral("Открыть данные"),
                                 app::openFilter(),
                                 {}},
                                folder);
    }

private:
    static inline const QString kFilter = QStringLiteral("Таблица CSV (*.csv)");

    QWidget* parent() const
    {
        QWidget* active = QApplication::activeWindow();
        return active ? active : window_;
    }

    QWidget* window_;
};

}  // namespace

TForm2::TForm2(const app::Windows& windows)
    : EntryWindow({QStringLiteral("Form2"), QStringLiteral("Заполнение информации о классах"),
                   QRect(167, 118, 835, 557), app::Menu::HelpAndStart, app::OnClose::EndProgram},
                  &windows)
{
    buildHeader();
    buildSlots();
    for (int n = 1; n <= app::kSlotCount; ++n)
        buildNavigationPair(n);
    buildClassNames();
    buildTabOrder();
    bindHandlers();
    buildEntriesMenu();
    // Made after classes were brought in: shown as they came, with the
    // marks, which come last as they would have come after the controls.
    for (const ClassSlot& slot : slots_)
        slot.markEntries();
    if (const int classes = entries().classCount(); classes > 0) {
        showClassCount(classes);
        showEnteredClasses(classes);
    }
}

app::EntriesModel& TForm2::entries() const { return windows().session().entries(); }

void TForm2::buildHeader()
{
    const QFont prompt = app::designFont(19);
    firstPrompt_ =
        new Label(client(), design::labelName(design::kFirstPrompt), {48, 8}, prompt,
                  QStringLiteral("Выберите количество классов которые вы обучаете"), 473);
    secondPrompt_ =
        new Label(client(), design::labelName(design::kSecondPrompt), {48, 8}, prompt,
                  QStringLiteral("Заполните все появившиеся поля информацией о классах"));
    secondPrompt_->hide();
    buildTrackBar();
    countDisplay_ =
        new Label(client(), design::labelName(design::kCountDisplay), {760, 8}, entryFont());
    countDisplay_->setAccessibleDescription(QStringLiteral("Выбранное количество классов"));
    countAdd_ = app::addButton(client(), design::buttonName(design::kCountAdd), {664, 48, 91, 25},
                               QStringLiteral("Добавить"), entryFont());
    countAdd_->setAccessibleName(QStringLiteral("Добавить классы"));
    countAdd_->setAccessibleDescription(
        QStringLiteral("Показывает списки классов по выбранному количеству"));
}

void TForm2::buildTrackBar()
{
    trackBar_ = new QSlider(Qt::Horizontal, client());
    trackBar_->setObjectName(design::trackBarName(design::kTrackBar));
    trackBar_->setGeometry(600, 0, 150, 33);
    trackBar_->setRange(1, app::kSlotCount);
    trackBar_->setValue(1);
    trackBar_->setSingleStep(1);
    trackBar_->setPageStep(2);
    trackBar_->setTickPosition(QSlider::TicksBelow);
    trackBar_->setTickInterval(1);
    // Its value, the position, is read out after the name.
    trackBar_->setAccessibleName(QStringLiteral("Количество классов"));
    trackBar_->setAccessibleDescription(
        QStringLiteral("От 1 до %1, затем кнопка «Добавить»").arg(app::kSlotCount));
    auto* thumb = new TrackBarStyle;
    thumb->setParent(this);
    trackBar_->setStyle(thumb);
}

void TForm2::buildSlots()
{
    slots_.reserve(app::kSlotCount);
    // The counts mark reads numbers as the report will.
    const auto format = [this] { return windows().session().numberFormat(); };
    for (int slot = 1; slot <= app::kSlotCount; ++slot)
        slots_.emplace_back(client(), slot, kSlots[slot - 1], entryFont(), scrollArea()->viewport(),
                            entries(), format);
}

void TForm2::buildNavigationPair(int n)
{
    NavigationPair& pair = pairs_[n - 1];
    pair.back = app::addButton(client(), design::buttonName(design::backButton(n)), backGeometry(n),
                               QStringLiteral("Назад"), entryFont(), false);
    pair.next = app::addButton(client(), design::buttonName(design::nextButton(n)), nextGeometry(n),
                               QStringLiteral("Далее"), entryFont(), false);
    // Only one pair shows at a time, but each is a control of its own: the
    // count tells them apart, and tells the user how many slots are shown.
    pair.back->setAccessibleName(QStringLiteral("Назад к началу") + classCount(n));
    pair.back->setAccessibleDescription(
        QStringLiteral("Возврат к окну ввода предмета и фамилии учителя"));
    pair.next->setAccessibleName(QStringLiteral("Далее к отчету") + classCount(n));
    pair.next->setAccessibleDescription(QStringLiteral("Составляет отчет по введенным данным"));
}

void TForm2::buildClassNames()
{
    const QFont windowFont = app::designFont(11);
    for (int k = 0; k < design::kClassNames; ++k) {
        classNames_[k] = new Label(client(), design::labelName(design::classNameLabel(k)),
                                   {824, 969 + 16 * k}, windowFont, entries::classNames()[k]);
        classNames_[k]->hide();
    }
}

void TForm2::buildTabOrder()
{
    // Slot by slot (slot 1's list, then the "Назад" of one class), then the
    // navigation buttons in number order, then the header.
    QList<QWidget*> order;
    for (const ClassSlot& slot : slots_)
        order << slot.tabOrder();
    order.insert(1, pairs_[0].back);
    order << pairs_[0].next;
    for (std::size_t n = 1; n < pairs_.size(); ++n)
        order << pairs_[n].back << pairs_[n].next;
    order << trackBar_ << countAdd_;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    trackBar_->setFocus();
}

void TForm2::bindHandlers()
{
    // Every user action reports, also one that leaves the position as it was.
    app::connectGuarded(trackBar_, &QSlider::actionTriggered, this, [this] { showCount(); });
    app::connectGuarded(trackBar_, &QSlider::sliderReleased, this, [this] { showCount(); });
    app::connectGuarded(countAdd_, &QPushButton::clicked, this, [this] { applyClassCount(); });
    // The class count as the entries keep it, applied here or brought in.
    app::connectGuarded(&entries(), &app::EntriesModel::classCountApplied, this,
                        [this] { showClassCount(entries().classCount()); });
    app::connectGuarded(&entries(), &app::EntriesModel::classesEntered, this,
                        [this] { showEnteredClasses(entries().classCount()); });
    for (int i = 1; i <= app::kSlotCount; ++i) {
        app::connectGuarded(slotAt(i).addButton(), &QPushButton::clicked, this,
                            [this, i] { slotAt(i).reveal(); });
        app::connectGuarded(pairs_[i - 1].back, &QPushButton::clicked, this,
                            [this] { backToStart(); });
        app::connectGuarded(pairs_[i - 1].next, &QPushButton::clicked, this,
                            [this, i] { showReport(i); });
    }
    // A key filter, not a QValidator: the handler sees each typed character,
    // as the design's key press does, and may drop it; a validator would judge
    // the resulting text instead.
    for (const Count field : report::kTypedCounts)
        app::onKeyPress(slotAt(1).field(field), keepDigits);
    // After the key filter, so that the paste reaches slot 1's fields too.
    for (int i = 1; i <= app::kSlotCount; ++i)
        for (const Count field : report::kTypedCounts)
            app::onPaste(slotAt(i).field(field), [this, i, field](const QString& text) {
                return pasteCells(i, field, text);
            });
}

void TForm2::buildEntriesMenu()
{
    useDialogs(nullptr);
    entriesFolder_ = app::documentsFolder();
    auto* menu = new app::WindowMenu(this, QStringLiteral("EntriesMenu"));
    menu->addItem(QStringLiteral("OpenEntries"), QStringLiteral("Открыть данные…"),
                  QKeySequence::Open, [this] { openEntries(); });
    saveItem_ = menu->addItem(QStringLiteral("SaveEntries"), QStringLiteral("Сохранить данные…"),
                              QKeySequence::Save, [this] { saveEntries(); });
    menu->addSeparator();
    menu->addItem(QStringLiteral("PasteTable"), QStringLiteral("Вставить таблицу"),
                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), [this] { pasteTable(); });
    menu->addSeparator();
    menu->addItem(QStringLiteral("CountMarks"),
                  QStringLiteral("Подсчитать оценки по списку учеников…"), {},
                  [this] { windows().marks().countPickedFiles(); });
    // Pupils not graded and exempt of the slot the focus is in; each slot's
    // menu has the item.
    auto* notGraded = new QAction(this);
    notGraded->setObjectName(QStringLiteral("NotGradedKeys"));
    notGraded->setShortcut(notGradedKeys());
    notGraded->setShortcutContext(Qt::WindowShortcut);
    addAction(notGraded);
    app::connectGuarded(notGraded, &QAction::triggered, this, [this] {
        for (const ClassSlot& slot : slots_)
            if (slot.holds(QApplication::focusWidget()))
                slot.askNotGraded();
    });
    // Nothing to save before the slots are shown.
    saveItem_->setEnabled(false);
}

void TForm2::showCount()
{
    countDisplay_->setCaption(QString::number(trackBar_->sliderPosition()));
}

void TForm2::applyClassCount() { entries().applyClassCount(trackBar_->value()); }

void TForm2::showClassCount(int classes)
{
    for (int i = 1; i <= app::kSlotCount; ++i) {
        slotAt(i).setChoosable(i <= classes);
        const NavigationPair& pair = pairs_[i - 1];
        pair.back->setVisible(i == classes);
        pair.next->setVisible(i == classes);
    }
    secondPrompt_->show();
    firstPrompt_->hide();
    saveItem_->setEnabled(true);
}

void TForm2::showEnteredClasses(int classes)
{
    trackBar_->setValue(classes);
    showCount();
    for (int i = 1; i <= classes; ++i) {
        ClassSlot& slot = slotAt(i);
        slot.reveal();
        // Texts without a class were typed into shown fields, or given beside
        // them; they stay in view.
        if (!entries::unused(entries().slot(i)))
            slot.showFields();
    }
}

void TForm2::showReport(int classes)
{
    // Windows first: whether or not the report stops, the results window is
    // on screen.
    app::showWindow(&windows().results());
    app::hideWindow(this);
    windows().session().makeReport(classes);
}

void TForm2::useDialogs(std::unique_ptr<app::EntriesDialogs> dialogs)
{
    dialogs_ = dialogs ? std::move(dialogs) : std::make_unique<StandardDialogs>(this);
}

void TForm2::useTableReading(std::unique_ptr<app::TableReadingDialogs> dialogs)
{
    tableReading_ = std::move(dialogs);
}

void TForm2::saveEntries()
{
    if (entries().classCount() == 0)
        return;
    const QString path = windows().session().saveEntries(
        [this](const QString& name) {
            return dialogs_->savePath(QDir(entriesFolder_).filePath(name));
        },
        QDate::currentDate());
    if (path.isEmpty())
        return;
    entriesFolder_ = QFileInfo(path).absolutePath();
    // Nothing on screen shows that the file was written.
    app::announce(this, QStringLiteral("Данные сохранены: ") + QFileInfo(path).fileName());
}

void TForm2::openEntries()
{
    const QString path = dialogs_->openPath(entriesFolder_);
    if (path.isEmpty())
        return;
    // Read and checked whole before anything on screen changes; a table the
    // program is unsure of is placed by the teacher first, or not opened; a
    // pupils' list is counted in the window «Подсчёт оценок», which brings
    // its classes in through enterCounted.
    const std::optional<entries::OpenedTable> opened = app::openPlaced(
        path, QString::fromStdString(windows().session().numberFormat().decimalSeparator()),
        *tableReading_, [this, &path] {
            windows().marks().countFiles({path});
            entriesFolder_ = QFileInfo(path).absolutePath();
        });
    if (!opened)
        return;
    showEntered(opened->entries,
                QStringLiteral("Данные открыты: ") + QFileInfo(path).fileName() +
                    app::totalsWords(opened->totals));
    entriesFolder_ = QFileInfo(path).absolutePath();
}

void TForm2::enterCounted(const entries::Entries& counted)
{
    // The window «Подсчёт оценок» stays beside the others while open: the
    // results window may have come up meanwhile.
    app::hideWindow(&windows().results());
    // The counts alone: no pupil's name is in the entries, nor in the words.
    showEntered(
        counted,
        QStringLiteral("Оценки перенесены в отчёт, классов: %1").arg(counted.classes.size()));
}

void TForm2::showEntered(const entries::Entries& read, const QString& confirmation)
{
    const app::EnteredClasses entered = windows().session().enterOpened(read);
    app::showWindow(this);
    app::hideWindow(&windows().welcome());
    // The fields fill out of the reader's sight, as for a pasted table.
    app::announceAfterFlood(this, confirmation, entered.touched);
}

void TForm2::pasteTable()
{
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    app::EnteredClasses entered;
    try {
        entered = windows().session().pasteTable(clipboard);
    } catch (const entries::Error&) {
        // What is no class table may be a pupils' list, counted in the
        // window «Подсчёт оценок»; what is neither keeps the table's message.
        // A clipboard that holds nothing to read is the table's to say.
        if (!app::unreadableClipboard(clipboard).isEmpty())
            throw;
        const std::exception_ptr table = std::current_exception();
        try {
            windows().marks().countClipboard(clipboard);
            return;
        } catch (const entries::marks::NotAList&) {
        }
        std::rethrow_exception(table);
    }
    // The fields fill out of the reader's sight; the focus stays where it was.
    app::announceAfterFlood(this,
                            QStringLiteral("Таблица вставлена, классов: %1").arg(entered.classes),
                            entered.touched);
}

bool TForm2::pasteCells(int slot, Count field, const QString& text)
{
    // A spreadsheet ends every row, a single cell too, with a line break.
    if (!text.contains(u'\t') && !text.contains(u'\n') && !text.contains(u'\r'))
        return false;
    // From this slot down to the last one shown; a slot revealed earlier and
    // left below the count is a row of its own.
    const int rows = std::max(entries().classCount(), slot) - slot + 1;
    const int columns = static_cast<int>(report::kTypedCounts.size() - column(field));
    const entries::CellBlock block = entries::readCellBlock(text, rows, columns);
    if (block.size() == 1 && block.front().size() == 1) {
        slotAt(slot).field(field)->insert(block.front().front());
        return true;
    }
    for (qsizetype r = 0; r < block.size(); ++r) {
        const int target = slot + static_cast<int>(r);
        for (qsizetype c = 0; c < block[r].size(); ++c)
            entries().setText(target, report::kTypedCounts[column(field) + c], block[r][c]);
        slotAt(target).showFields();
    }
    // The reader says nothing of a field's text replaced, and the fields
    // beside and below are out of its sight.
    app::announceAfterFlood(this,
                            QStringLiteral("Ячейки вставлены, строк: %1, столбцов: %2")
                                .arg(block.size())
                                .arg(block.front().size()),
                            static_cast<int>(block.size()));
    return true;
}
