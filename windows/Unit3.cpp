#include "Unit3.h"

#include "app/controls.h"
#include "app/forms.h"
#include "app/navigation.h"
#include "report/slots.h"

#include <algorithm>
#include <iterator>

using app::Label;

namespace {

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

// Slot i's thirteen labels by role, as offsets from its block origin.
struct Block {
    Place name, countCaption, count, graded4And5Caption, graded4And5, graded3Caption, graded3,
        failingCaption, failing, successCaption, success, qualityCaption, quality;
};

Block blockDesign(int slot)
{
    const int lower = slot == kLowerLastRowsSlot ? 8 : 0;
    const int caption45 = among(slot, kWide4And5Caption) ? 90 : 85;
    const int value45 = among(slot, kFar4And5Value) ? 96 : 88;
    const int failing = slot == kShiftedFailingValueSlot ? 137 : 136;
    return {
        .name = {{0, 0}, {}},
        .countCaption = {{0, 24}, QStringLiteral("Кол-во учащихся:"), 85},
        .count = {{88, 40}, {}},
        .graded4And5Caption = {{0, 72}, QStringLiteral("Учащиеся на 4 и 5:"), caption45},
        .graded4And5 = {{value45, 88}, {}},
        .graded3Caption = {{0, 120}, QStringLiteral("Учащиеся на 3:"), 85},
        .graded3 = {{88, 136}, {}},
        .failingCaption = {{0, 168 + lower}, QStringLiteral("Неуспевающие:")},
        .failing = {{failing, 168 + lower}, {}},
        .successCaption = {{0, 200 + lower}, QStringLiteral("Успеваемость (%):")},
        .success = {{160, 200 + lower}, {}},
        .qualityCaption = {{0, 232 + lower}, QStringLiteral("Качество (%):")},
        .quality = {{120, 232 + lower}, {}},
    };
}

class Builder {
public:
    explicit Builder(QWidget* area)
        : area_(area), heading_(app::designFont(19, true)), block_(app::designFont(16, true))
    {
    }

    void header()
    {
        heading(155, {{152, 8}, QStringLiteral("Отчет по предмету:")});
        heading(156, {{360, 8}, {}});
        heading(157, {{520, 8}, QStringLiteral("Учитель:")});
        heading(158, {{616, 8}, {}});
    }

    // Label(11i − 10) to Label(11i), in the order of their numbers.
    void blockMain(int slot)
    {
        const report::ResultSlot n = report::resultSlot(slot);
        const Block b = blockDesign(slot);
        const QPoint origin = blockOrigin(slot);
        hidden(n.name, b.name, origin);
        hidden(n.countCaption, b.countCaption, origin);
        hidden(n.count, b.count, origin);
        hidden(n.successCaption, b.successCaption, origin);
        hidden(n.success, b.success, origin);
        hidden(n.failingCaption, b.failingCaption, origin);
        hidden(n.failing, b.failing, origin);
        hidden(n.qualityCaption, b.qualityCaption, origin);
        hidden(n.quality, b.quality, origin);
        hidden(n.graded4And5Caption, b.graded4And5Caption, origin);
        hidden(n.graded4And5, b.graded4And5, origin);
    }

    void blockGraded3(int slot)
    {
        const report::ResultSlot n = report::resultSlot(slot);
        const Block b = blockDesign(slot);
        hidden(n.graded3Caption, b.graded3Caption, blockOrigin(slot));
        hidden(n.graded3, b.graded3, blockOrigin(slot));
    }

    void overall()
    {
        const report::OverallBlock n = report::kOverall;
        hidden(n.heading, {{980, 32}, QStringLiteral("Общее")});
        hidden(n.countCaption, {{980, 64}, QStringLiteral("Кол-во учащихся:"), 89});
        hidden(n.count, {{1068, 88}, {}});
        hidden(n.graded4And5Caption, {{980, 120}, QStringLiteral("Учащиеся на 4 и 5:"), 85});
        hidden(n.graded4And5, {{1068, 136}, {}});
        hidden(n.graded3Caption, {{980, 168}, QStringLiteral("Учащиеся на 3:"), 85});
        hidden(n.graded3, {{1068, 184}, {}});
        hidden(n.failingCaption, {{980, 216}, QStringLiteral("Неуспевающие:")});
        hidden(n.failing, {{1116, 216}, {}});
        // The second letter is a Latin "c", unlike the class blocks' captions.
        hidden(n.successCaption, {{980, 248}, QStringLiteral("Уcпеваемость (%):")});
        hidden(n.success, {{1140, 248}, {}});
        hidden(n.qualityCaption, {{980, 280}, QStringLiteral("Качество (%):")});
        hidden(n.quality, {{1100, 280}, {}});
    }

private:
    void heading(int number, const Place& place) { add(number, place, {}, heading_); }

    void hidden(int number, const Place& place, QPoint origin = {})
    {
        add(number, place, origin, block_)->hide();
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

}  // namespace

TForm3::TForm3()
    : FormBase({QStringLiteral("Form3"),
                QStringLiteral("Результат работы"),
                QRect(99, 112, 928, 614),
                {QStringLiteral("Инструкция"), QStringLiteral("О программе"),
                 QStringLiteral("В начало")},
                app::OnClose::EndProgram})
{
    // Created in painting order: a later label covers an earlier one.
    Builder build(client());
    build.blockMain(1);
    build.header();
    for (int slot = 2; slot <= 12; ++slot)
        build.blockMain(slot);
    for (int slot = 1; slot <= 12; ++slot)
        build.blockGraded3(slot);
    for (int slot = 13; slot <= report::kSlotCount; ++slot)
        build.blockMain(slot);
    for (int slot = 13; slot <= report::kSlotCount; ++slot)
        build.blockGraded3(slot);
    build.overall();

    onMenuItem(QStringLiteral("N1"), [this] { N1Click(); });
    onMenuItem(QStringLiteral("N2"), [this] { N2Click(); });
    onMenuItem(QStringLiteral("N3"), [this] { N3Click(); });
}

void TForm3::N1Click() { app::showWindow(Form4); }

void TForm3::N2Click() { app::showWindow(Form5); }

void TForm3::N3Click()
{
    app::showWindow(Form1);
    app::hideWindow(Form3);
}
