#include "Unit3.h"

#include "app/accessibletable.h"
#include "app/announce.h"
#include "app/controls.h"
#include "app/forms.h"
#include "app/navigation.h"
#include "app/reporttable.h"
#include "document/filename.h"
#include "document/output.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

using app::Figure;
using app::Label;

namespace {

constexpr std::size_t at(Figure figure) { return static_cast<std::size_t>(figure); }

// A document's columns are the figures of a block, read by index.
constexpr bool sameOrder(Figure figure, document::Column column)
{
    return static_cast<int>(figure) == static_cast<int>(column);
}
static_assert(app::kFigureCount == document::kFigureCount &&
              sameOrder(Figure::Count, document::Pupils) &&
              sameOrder(Figure::Graded4And5, document::Graded4And5) &&
              sameOrder(Figure::Graded3, document::Graded3) &&
              sameOrder(Figure::Failing, document::Failing) &&
              sameOrder(Figure::Success, document::Success) &&
              sameOrder(Figure::Quality, document::Quality));

// One label as designed: offset (from a block origin) or position, caption,
// and the width it wraps at onto two lines (0: one line that grows right).
struct Place {
    QPoint at;
    QString caption;
    int wrap = 0;
};

// Where single blocks depart from the common block design.
constexpr int kLowerLastRowsSlot = 1;  // failing, success, quality rows 8 lower
constexpr int kWide4And5Caption[] = {2, 5, 7, 8, 9, 12, 13, 14};  // 90 wide, not 85
constexpr int kFar4And5Value[] = {2, 8, 9, 12, 13, 14};           // at 96, not 88
constexpr int kShiftedFailingValueSlot = 12;                      // at 137, not 136

template <std::size_t N>
bool among(int slot, const int (&set)[N])
{
    return std::find(std::begin(set), std::end(set), slot) != std::end(set);
}

// Four blocks to a row, filled left to right.
QPoint blockOrigin(int slot) { return {24 + 232 * ((slot - 1) % 4), 48 + 296 * ((slot - 1) / 4)}; }

// A block's thirteen labels as offsets from its origin; the figures in the
// order of app::Figure, which is also their order from top to bottom.
struct BlockDesign {
    Place title;
    std::array<Place, app::kFigureCount> captions;
    std::array<Place, app::kFigureCount> figures;
};

BlockDesign blockDesign(int slot)
{
    const int lower = slot == kLowerLastRowsSlot ? 8 : 0;
    const int caption45 = among(slot, kWide4And5Caption) ? 90 : 85;
    const int value45 = among(slot, kFar4And5Value) ? 96 : 88;
    const int failing = slot == kShiftedFailingValueSlot ? 137 : 136;
    return {
        .title = {{0, 0}, {}},
        .captions = {{
            {{0, 24}, QStringLiteral("Кол-во учащихся:"), 85},
            {{0, 72}, QStringLiteral("Учащиеся на 4 и 5:"), caption45},
            {{0, 120}, QStringLiteral("Учащиеся на 3:"), 85},
            {{0, 168 + lower}, QStringLiteral("Неуспевающие:")},
            {{0, 200 + lower}, QStringLiteral("Успеваемость (%):")},
            {{0, 232 + lower}, QStringLiteral("Качество (%):")},
        }},
        .figures = {{
            {{88, 40}, {}},
            {{value45, 88}, {}},
            {{88, 136}, {}},
            {{failing, 168 + lower}, {}},
            {{160, 200 + lower}, {}},
            {{120, 232 + lower}, {}},
        }},
    };
}

// Slot i's main labels are Label(11i − 10) to Label(11i): the name, then
// caption and figure of these, in this order.
constexpr Figure kMainNumberOrder[] = {Figure::Count, Figure::Success, Figure::Failing,
                                       Figure::Quality, Figure::Graded4And5};

// Its graded-3 caption and figure are Label(158 + 2i) and Label(159 + 2i).
constexpr int graded3CaptionNumber(int slot) { return 158 + 2 * slot; }

// Creates the labels by their design numbers and hands them to the window's
// blocks; the numbers are used here only, as object names.
class Builder {
public:
    explicit Builder(QWidget* area)
        : area_(area), heading_(app::designFont(19, true)), block_(app::designFont(16, true))
    {
    }

    // Label155 to Label158; gives the subject and the teacher's labels.
    std::pair<Label*, Label*> header()
    {
        heading(155, {{152, 8}, QStringLiteral("Отчет по предмету:")});
        Label* subject = heading(156, {{360, 8}, {}});
        heading(157, {{520, 8}, QStringLiteral("Учитель:")});
        Label* teacher = heading(158, {{616, 8}, {}});
        return {subject, teacher};
    }

    void blockMain(int slot, TForm3::Block& block)
    {
        const BlockDesign design = blockDesign(slot);
        const QPoint origin = blockOrigin(slot);
        int number = 11 * slot - 10;
        block.title = hidden(number++, design.title, origin);
        for (const Figure figure : kMainNumberOrder) {
            block.captions[at(figure)] = hidden(number++, design.captions[at(figure)], origin);
            block.figures[at(figure)] = hidden(number++, design.figures[at(figure)], origin);
        }
    }

    void blockGraded3(int slot, TForm3::Block& block)
    {
        const BlockDesign design = blockDesign(slot);
        const QPoint origin = blockOrigin(slot);
        const int number = graded3CaptionNumber(slot);
        const std::size_t graded3 = at(Figure::Graded3);
        block.captions[graded3] = hidden(number, design.captions[graded3], origin);
        block.figures[graded3] = hidden(number + 1, design.figures[graded3], origin);
    }

    // Label159, then Label188 to Label199: caption and figure of each of the
    // six, in the order of app::Figure.
    void overall(TForm3::Block& block)
    {
        const Place captions[app::kFigureCount] = {
            {{980, 64}, QStringLiteral("Кол-во учащихся:"), 89},
            {{980, 120}, QStringLiteral("Учащиеся на 4 и 5:"), 85},
            {{980, 168}, QStringLiteral("Учащиеся на 3:"), 85},
            {{980, 216}, QStringLiteral("Неуспевающие:")},
            // The second letter is a Latin "c", unlike the class blocks' captions.
            {{980, 248}, QStringLiteral("Уcпеваемость (%):")},
            {{980, 280}, QStringLiteral("Качество (%):")},
        };
        const QPoint figures[app::kFigureCount] = {{1068, 88},  {1068, 136}, {1068, 184},
                                                   {1116, 216}, {1140, 248}, {1100, 280}};
        block.title = hidden(159, {{980, 32}, QStringLiteral("Общее")});
        int number = 188;
        for (std::size_t f = 0; f < app::kFigureCount; ++f) {
            block.captions[f] = hidden(number++, captions[f]);
            block.figures[f] = hidden(number++, {figures[f], {}});
        }
    }

private:
    Label* heading(int number, const Place& place) { return add(number, place, {}, heading_); }

    Label* hidden(int number, const Place& place, QPoint origin = {})
    {
        Label* label = add(number, place, origin, block_);
        label->hide();
        return label;
    }

    Label* add(int number, const Place& place, QPoint origin, const QFont& font)
    {
        return new Label(area_, QStringLiteral("Label%1").arg(number), origin + place.at, font,
                         place.caption, place.wrap);
    }

    QWidget* area_;
    QFont heading_;
    QFont block_;
};

void setShown(const TForm3::Block& block, bool shown)
{
    block.title->setVisible(shown);
    for (std::size_t f = 0; f < app::kFigureCount; ++f) {
        block.captions[f]->setVisible(shown);
        block.figures[f]->setVisible(shown);
    }
}

QRect placeOf(const TForm3::Block& block, std::optional<Figure> figure)
{
    if (figure)
        return block.captions[at(*figure)]->geometry().united(
            block.figures[at(*figure)]->geometry());
    QRect place = block.title->geometry();
    for (std::size_t f = 0; f < app::kFigureCount; ++f)
        place |= block.captions[f]->geometry() | block.figures[f]->geometry();
    return place;
}

bool isShown(const TForm3::Block& block)
{
    const auto shown = [](const Label* label) { return !label->isHidden(); };
    return shown(block.title) && std::all_of(block.captions.begin(), block.captions.end(), shown) &&
        std::all_of(block.figures.begin(), block.figures.end(), shown);
}

document::Row row(const TForm3::Block& block)
{
    document::Row row {block.title->caption(), {}};
    for (std::size_t f = 0; f < app::kFigureCount; ++f)
        row.figures[f] = block.figures[f]->caption();
    return row;
}

// The user's documents folder the first time, else the home folder.
QString defaultSaveFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString pdfPathFromDialog(QWidget* parent, const QString& proposedPath)
{
    QFileDialog dialog(parent, QStringLiteral("Сохранить в PDF"), proposedPath,
                       QStringLiteral("PDF (*.pdf)"));
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool printerFromDialog(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    // The report is a page or two, printed whole.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace

TForm3::TForm3()
    : ResultsWindow({QStringLiteral("Form3"),
                     QStringLiteral("Результат работы"),
                     QRect(99, 112, 928, 614),
                     {QStringLiteral("Инструкция"), QStringLiteral("О программе"),
                      QStringLiteral("В начало")},
                     // Closing it ends the program: the welcome window is hidden
                     // while this one is up, so no window would be left to go on.
                     app::OnClose::EndProgram})
{
    // Created in painting order: a later label covers an earlier one.
    Builder build(client());
    build.blockMain(1, blocks_[0]);
    std::tie(subject_, teacher_) = build.header();
    for (int slot = 2; slot <= 12; ++slot)
        build.blockMain(slot, blocks_[slot - 1]);
    for (int slot = 1; slot <= 12; ++slot)
        build.blockGraded3(slot, blocks_[slot - 1]);
    for (int slot = 13; slot <= app::kSlotCount; ++slot)
        build.blockMain(slot, blocks_[slot - 1]);
    for (int slot = 13; slot <= app::kSlotCount; ++slot)
        build.blockGraded3(slot, blocks_[slot - 1]);
    build.overall(overall_);
    // Nothing else here takes the focus: the keys scroll the report itself,
    // which a screen reader gets as a table.
    scrollByKeyboard(QStringLiteral("Отчет"));
    readerTable_ = new app::AccessibleTable(scrollArea(), app::reportTableSource(*this));

    onMenuItem(QStringLiteral("N1"), [this] { N1Click(); });
    onMenuItem(QStringLiteral("N2"), [this] { N2Click(); });
    onMenuItem(QStringLiteral("N3"), [this] { N3Click(); });

    askPdfPath = [this](const QString& name) {
        return pdfPathFromDialog(this, QDir(saveFolder_).filePath(name));
    };
    askPrinter = [this](QPrinter& printer) { return printerFromDialog(this, printer); };
    saveFolder_ = defaultSaveFolder();

    // On the window as well as in the menu: the keys work whenever the
    // window is active.
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("ReportMenu"));
    const struct {
        const char* name;
        QString text;
        QKeySequence::StandardKey keys;
        void (TForm3::*handler)();
    } items[] = {
        {"CopyReport", QStringLiteral("Копировать отчёт"), QKeySequence::Copy, &TForm3::copyReport},
        {"PrintReport", QStringLiteral("Печать…"), QKeySequence::Print, &TForm3::printReport},
        {"SaveReport", QStringLiteral("Сохранить в PDF…"), QKeySequence::Save, &TForm3::saveReport},
    };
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
}

void TForm3::setHeader(const QString& subject, const QString& teacher)
{
    subject_->setCaption(subject);
    teacher_->setCaption(teacher);
    readerTable_->contentChanged();
}

QString TForm3::subject() const { return subject_->caption(); }

QString TForm3::teacher() const { return teacher_->caption(); }

void TForm3::showBlocks(int classes)
{
    // A report shows exactly the blocks it computes, so nothing of a larger
    // earlier report is left beside it.
    for (int slot = 1; slot <= app::kSlotCount; ++slot)
        setShown(block(slot), slot <= classes);
    setShown(overall_, classes >= 2);
    updateExportItems();
    // Told once the report has been written.
    readerTable_->contentChanged();
}

bool TForm3::blockShown(int slot) const { return isShown(block(slot)); }

bool TForm3::overallShown() const { return isShown(overall_); }

void TForm3::writeFigure(int slot, Figure figure, const QString& text)
{
    block(slot).figures[at(figure)]->setCaption(text);
}

QString TForm3::figure(int slot, Figure figure) const
{
    return block(slot).figures[at(figure)]->caption();
}

void TForm3::writeClassName(int slot, const QString& name) { block(slot).title->setCaption(name); }

QString TForm3::className(int slot) const { return block(slot).title->caption(); }

void TForm3::writeOverall(Figure figure, const QString& text)
{
    overall_.figures[at(figure)]->setCaption(text);
}

QString TForm3::overall(Figure figure) const { return overall_.figures[at(figure)]->caption(); }

QRect TForm3::place(int slot, std::optional<Figure> figure) const
{
    return placeOf(block(slot), figure);
}

QRect TForm3::overallPlace(std::optional<Figure> figure) const { return placeOf(overall_, figure); }

void TForm3::N1Click() { app::showWindow(Form4); }

void TForm3::N2Click() { app::showWindow(Form5); }

void TForm3::N3Click()
{
    app::showWindow(Form1);
    app::hideWindow(Form3);
}

document::Report TForm3::report() const
{
    document::Report report;
    report.subject = subject();
    report.teacher = teacher();
    report.date = QDate::currentDate();
    // The class blocks' captions: the overall block's differ by a letter.
    for (std::size_t f = 0; f < app::kFigureCount; ++f)
        report.headings[f] = block(1).captions[f]->caption();
    for (int slot = 1; slot <= app::kSlotCount; ++slot)
        if (blockShown(slot))
            report.classes.push_back(row(block(slot)));
    if (overallShown())
        report.overall = row(overall_);
    return report;
}

void TForm3::updateExportItems()
{
    // Whether report() would hold a row, without reading every label.
    bool enabled = overallShown();
    for (int slot = 1; slot <= app::kSlotCount && !enabled; ++slot)
        enabled = blockShown(slot);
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
    menu_->popup(event->globalPos());
    event->accept();
}

void TForm3::copyReport()
{
    const document::Report report = this->report();
    if (report.isEmpty())
        return;
    QGuiApplication::clipboard()->setMimeData(document::clipboardData(report).release());
    app::announce(this, QStringLiteral("Отчет скопирован"));
}

void TForm3::printReport()
{
    const document::Report report = this->report();
    if (report.isEmpty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document::title(report));
    if (!askPrinter(printer))
        return;
    document::print(report, printer);
    app::announce(this, QStringLiteral("Отчет отправлен на печать"));
}

void TForm3::saveReport()
{
    const document::Report report = this->report();
    if (report.isEmpty())
        return;
    const QString path = askPdfPath(document::proposedFileName(report.subject, report.date));
    if (path.isEmpty())
        return;
    document::savePdf(report, path);
    saveFolder_ = QFileInfo(path).absolutePath();
    app::announce(this, QStringLiteral("PDF сохранен: ") + QFileInfo(path).fileName());
}
