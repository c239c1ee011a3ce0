#include "Unit3.h"

#include "app/accessibility/accessibletable.h"
#include "app/accessibility/reporttable.h"
#include "app/contracts/comparison.h"
#include "app/dialogs/filedialogs.h"
#include "app/kit/controls.h"
#include "app/kit/windowmenu.h"
#include "app/session/session.h"
#include "designnames.h"
#include "document/module.h"

#include <QContextMenuEvent>
#include <QDate>
#include <QMenu>

#include <iterator>

using app::Figure;
using app::Label;

namespace {

QFont blockFont() { return app::designFont(16, true); }

// Where single class blocks depart from the common block.
struct Departures {
    int wrap4And5;    // the 4-and-5 caption's width
    int left4And5;    // the 4-and-5 figure's offset
    int leftFailing;  // the failing figure's offset
    int lower;        // how much lower the failing, success and quality rows stand
};

// clang-format off
constexpr Departures kBlocks[] = {
    {85, 88, 136, 8}, {90, 96, 136, 0}, {85, 88, 136, 0}, {85, 88, 136, 0},
    {90, 88, 136, 0}, {85, 88, 136, 0}, {90, 88, 136, 0}, {90, 96, 136, 0},
    {90, 96, 136, 0}, {85, 88, 136, 0}, {85, 88, 136, 0}, {90, 96, 137, 0},
    {90, 96, 136, 0}, {90, 96, 136, 0},
};
// clang-format on
static_assert(std::size(kBlocks) == app::kSlotCount, "one row for each slot");

// A class block's pairs, from top to bottom, placed from its origin; the
// captions' texts are the figures' own (report::kFigureTable).
ResultBlock::Pair classPair(Figure figure, const Departures& d)
{
    const char* caption = report::describe(figure).caption;
    switch (figure) {
    case Figure::Count:
        return {{0, 24}, 85, {88, 40}, caption};
    case Figure::Graded4And5:
        return {{0, 72}, d.wrap4And5, {d.left4And5, 88}, caption};
    case Figure::Graded3:
        return {{0, 120}, 85, {88, 136}, caption};
    case Figure::Failing:
        return {{0, 168 + d.lower}, 0, {d.leftFailing, 168 + d.lower}, caption};
    case Figure::Success:
        return {{0, 200 + d.lower}, 0, {160, 200 + d.lower}, caption};
    case Figure::Quality:
        return {{0, 232 + d.lower}, 0, {120, 232 + d.lower}, caption};
    }
    return {};
}

// The overall block's pairs as they were drawn, from its heading.
ResultBlock::Pair overallPair(Figure figure)
{
    const char* caption = report::describe(figure).overallCaption;
    switch (figure) {
    case Figure::Count:
        return {{0, 32}, 89, {88, 56}, caption};
    case Figure::Graded4And5:
        return {{0, 88}, 85, {88, 104}, caption};
    case Figure::Graded3:
        return {{0, 136}, 85, {88, 152}, caption};
    case Figure::Failing:
        return {{0, 184}, 0, {136, 184}, caption};
    case Figure::Success:
        return {{0, 216}, 0, {160, 216}, caption};
    case Figure::Quality:
        return {{0, 248}, 0, {120, 248}, caption};
    }
    return {};
}

ResultBlock::Design classBlock(int slot)
{
    ResultBlock::Design block {
        // Four blocks to a row, filled left to right.
        .origin = {24 + 232 * ((slot - 1) % 4), 48 + 296 * ((slot - 1) / 4)},
        .titleNumber = design::blockTitle(slot),
    };
    // By index: GCC 12 misjudges the bounds of a loop over kFigures here.
    for (std::size_t f = 0; f < block.pairs.size(); ++f) {
        const Figure figure = report::kFigures[f];
        block.pairs[f] = classPair(figure, kBlocks[slot - 1]);
        block.figureNumbers[f] = design::blockFigure(slot, figure);
    }
    return block;
}

// Right of the class blocks.
ResultBlock::Design overallBlock()
{
    ResultBlock::Design block {
        .origin = {980, 32},
        .title = u"Общее",
        .titleNumber = design::kOverallTitle,
    };
    for (std::size_t f = 0; f < block.pairs.size(); ++f) {
        const Figure figure = report::kFigures[f];
        block.pairs[f] = overallPair(figure);
        block.figureNumbers[f] = design::overallFigure(figure);
    }
    return block;
}

// The standard dialogs over the window; the print dialog is the output
// module's, which is loaded by then.
class StandardDialogs : public app::ExportDialogs {
public:
    explicit StandardDialogs(QWidget* window) : window_(window) { }

    QString pdfPath(const QString& proposedPath) override
    {
        return app::askPdfPath(window_, proposedPath);
    }

    bool setUpPrinter(QPrinter& printer) override
    {
        return document::outputModule().askPrinter(printer, window_);
    }

private:
    QWidget* window_;
};

}  // namespace

TForm3::TForm3(const app::Windows& windows)
    : ResultsWindow({QStringLiteral("Form3"), QStringLiteral("Результат работы"),
                     QRect(99, 112, 928, 614), app::Menu::HelpAndStart, app::OnClose::EndProgram},
                    &windows),
      overall_(client(), overallBlock(), blockFont()),
      export_(this,
              {QStringLiteral("Отчет скопирован"), QStringLiteral("Отчет отправлен на печать")})
{
    blocks_.reserve(app::kSlotCount);
    for (int slot = 1; slot <= app::kSlotCount; ++slot)
        blocks_.emplace_back(client(), classBlock(slot), blockFont());

    // Made in the design's order, which is also the painting order (a later
    // label covers an earlier one): a block's title and pairs by their
    // numbers, but the header after slot 1's, and the pairs numbered apart
    // (graded 3) after the blocks of each run of rows.
    const auto numbered = [this](int slot) {
        ResultBlock& block = blocks_[slot - 1];
        block.createTitle();
        for (const Figure figure : design::kBlockPairsByNumber)
            if (design::inBlockRun(figure))
                block.createPair(figure);
    };
    const auto graded3 = [this](int slot) {
        for (const Figure figure : design::kBlockPairsByNumber)
            if (!design::inBlockRun(figure))
                blocks_[slot - 1].createPair(figure);
    };
    numbered(1);
    buildHeader();
    for (int slot = 2; slot <= 12; ++slot)
        numbered(slot);
    for (int slot = 1; slot <= 12; ++slot)
        graded3(slot);
    for (int slot = 13; slot <= app::kSlotCount; ++slot)
        numbered(slot);
    for (int slot = 13; slot <= app::kSlotCount; ++slot)
        graded3(slot);
    overall_.createTitle();
    for (const Figure figure : report::kFigures)
        overall_.createPair(figure);
    // Nothing else here takes the focus: the keys scroll the report itself,
    // which a screen reader gets as a table.
    scrollByKeyboard(QStringLiteral("Отчет"));
    readerTable_ = new app::AccessibleTable(
        scrollArea(),
        app::reportTableSource(shown(), [this](int slot, std::optional<Figure> figure) {
            return place(slot, figure);
        }));

    useDialogs(nullptr);

    // On the window as well as in the menu: the keys work whenever the
    // window is active.
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("ReportMenu"));
    // Ctrl+Shift+C compares: С of «Сравнить» on a Russian keyboard, and
    // no standard key of Qt's.
    const struct {
        const char* name;
        QString text;
        QList<QKeySequence> keys;
        void (TForm3::*handler)();
    } items[] = {
        {"CopyReport", QStringLiteral("Копировать отчёт"),
         QKeySequence::keyBindings(QKeySequence::Copy), &TForm3::copyReport},
        {"PrintReport", QStringLiteral("Печать…"), QKeySequence::keyBindings(QKeySequence::Print),
         &TForm3::printReport},
        {"SaveReport", QStringLiteral("Сохранить в PDF…"),
         QKeySequence::keyBindings(QKeySequence::Save), &TForm3::saveReport},
        {"CompareReport",
         QStringLiteral("Сравнить с прошлыми периодами…"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
         &TForm3::compareWithEarlier},
    };
    static_assert(std::size(items) == std::tuple_size_v<decltype(exportItems_)>);
    for (std::size_t i = 0; i < exportItems_.size(); ++i) {
        auto* item = new QAction(items[i].text, this);
        item->setObjectName(QString::fromLatin1(items[i].name));
        item->setShortcuts(items[i].keys);
        item->setShortcutContext(Qt::WindowShortcut);
        item->setShortcutVisibleInContextMenu(true);
        addAction(item);
        menu_->addAction(item);
        app::connectGuarded(item, &QAction::triggered, this,
                            [this, handler = items[i].handler] { (this->*handler)(); });
        exportItems_[i] = item;
    }
    updateExportItems();

    // What it shows is the session's, drawn whenever that changes, and
    // drawn at once when the window is made after a header or a report.
    const app::Session& session = windows.session();
    connect(&session, &app::Session::headerChanged, this, &TForm3::drawHeader);
    connect(&session, &app::Session::reportChanged, this, &TForm3::drawReport);
    if (!session.headerSubject().isEmpty() || !session.headerTeacher().isEmpty())
        drawHeader(session.headerSubject(), session.headerTeacher());
    if (session.shown().report())
        drawReport();
}

void TForm3::buildHeader()
{
    const QFont font = app::designFont(19, true);
    const auto add = [this, &font](int number, QPoint at, const QString& caption) {
        return new Label(client(), design::labelName(number), at, font, caption);
    };
    add(design::kSubjectCaption, {152, 8}, QStringLiteral("Отчет по предмету:"));
    subject_ = add(design::kSubject, {360, 8}, {});
    add(design::kTeacherCaption, {520, 8}, QStringLiteral("Учитель:"));
    teacher_ = add(design::kTeacher, {616, 8}, {});
}

const report::ShownReport& TForm3::shown() const { return windows().session().shown(); }

void TForm3::drawHeader(const QString& subject, const QString& teacher)
{
    subject_->setCaption(subject);
    teacher_->setCaption(teacher);
    readerTable_->contentChanged();
}

void TForm3::drawReport()
{
    // A report shows exactly the blocks it computed, so nothing of a larger
    // earlier report is left beside it.
    const report::ShownReport& shown = this->shown();
    const int classes = shown.shownClasses();
    for (int slot = 1; slot <= app::kSlotCount; ++slot) {
        block(slot).setShown(slot <= classes);
        if (slot <= classes)
            block(slot).draw(shown.block(slot));
    }
    overall_.setShown(shown.overallShown());
    if (shown.overallShown())
        overall_.draw(shown.overall());
    updateExportItems();
    // Told once the report has been written.
    readerTable_->contentChanged();
}

QRect TForm3::place(int slot, std::optional<Figure> figure) const
{
    return slot == 0 ? overall_.place(figure) : block(slot).place(figure);
}

document::Report TForm3::report() const
{
    return windows().session().reportDocument(QDate::currentDate());
}

void TForm3::updateExportItems()
{
    const bool enabled = shown().shownClasses() > 0;
    for (QAction* item : exportItems_)
        item->setEnabled(enabled);
}

void TForm3::contextMenuEvent(QContextMenuEvent* event)
{
    // Anywhere over the report, by mouse or by the Menu key (which goes to
    // the report, the window's focus), the report's menu; not on the menu bar.
    if (event->reason() != QContextMenuEvent::Keyboard &&
        !centralWidget()->geometry().contains(event->pos())) {
        ResultsWindow::contextMenuEvent(event);
        return;
    }
    updateExportItems();
    app::popUpContextMenu(menu_, *event);
    event->accept();
}

void TForm3::copyReport() { export_.copy(report()); }

void TForm3::printReport() { export_.print(report(), *dialogs_); }

void TForm3::saveReport() { export_.save(report(), *dialogs_); }

void TForm3::compareWithEarlier()
{
    if (shown().shownClasses() == 0)
        return;
    windows().comparison().compareWithEarlier();
}

void TForm3::useDialogs(std::unique_ptr<app::ExportDialogs> dialogs)
{
    dialogs_ = dialogs ? std::move(dialogs) : std::make_unique<StandardDialogs>(this);
}
