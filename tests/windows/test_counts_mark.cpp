// The quiet mark on a class slot whose counts do not add up, watched while a
// teacher types: it comes and goes with the keys, says its words to the mouse
// and to a screen reader, and changes nothing else on the window.
#include "app/shell/startup.h"
#include "report_fixture.h"
#include "support/accessibility.h"
#include "support/printing.h"
#include "windows/countsmark.h"

#include <QImage>
#include <QLabel>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using report::Count;
using testing_support::accessibleDescription;
using testing_support::accessibleName;

const QString kOver = QStringLiteral("Сумма оценок и неуспевающих (26) больше числа учащихся (25)");
const QString kUnder =
    QStringLiteral("Сумма оценок и неуспевающих (24) меньше числа учащихся (25)");

constexpr char16_t kBackspace = u'\b';

class CountsMarkTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        // A caret that does not blink looks the same in every picture.
        flashTime_ = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
    }
    void TearDown() override
    {
        QApplication::setCursorFlashTime(flashTime_);
        ReportTest::TearDown();
    }

    static QLabel* icon(int slot)
    {
        return Form2->findChild<QLabel*>(QStringLiteral("CountsMark%1").arg(slot));
    }

    // The band of the warning colour just inside the field's border, left
    // and right, as the window draws it.
    static bool framed(const QLineEdit* f)
    {
        const QImage image = Form2->client()->grab(f->geometry()).toImage();
        const QRgb warning = warningColour(f->palette()).rgb();
        const int middle = image.height() / 2;
        return image.pixel(2, middle) == warning &&
            image.pixel(image.width() - 3, middle) == warning;
    }

    // What slot's mark says, empty when it has none. Every part of a mark
    // says the same: a mark shown in part fails the test.
    static QString mark(int slot)
    {
        QStringList words;
        int frames = 0;
        for (const Count f : report::kTypedCounts) {
            QLineEdit* e = field(slot, f);
            words << e->toolTip() << accessibleDescription(e);
            frames += framed(e);
        }
        const QLabel* sign = icon(slot);
        words << (sign && sign->isVisible() ? sign->toolTip() : QString());
        words.removeDuplicates();
        EXPECT_EQ(words.size(), 1) << words.join(u'|').toStdString();
        EXPECT_EQ(frames, words.front().isEmpty() ? 0 : int(report::kTypedCounts.size()));
        return words.front();
    }

    // One key on a field that has the focus, as the teacher presses it.
    static void press(QLineEdit* into, char16_t key)
    {
        if (!into->hasFocus()) {
            into->setFocus();
            settle();
        }
        if (key == kBackspace)
            QTest::keyClick(into, Qt::Key_Backspace);
        else
            type(into, QString(QChar(key)));
        settle();
    }

    // Slot `slot` shown with the counts typed, a class chosen.
    static void fill(int slot, const QStringList& counts)
    {
        reveal(slot, 0);
        for (const Count f : report::kTypedCounts)
            retype(field(slot, f), counts[static_cast<int>(f)]);
    }

private:
    int flashTime_ = 0;
};

TEST_F(CountsMarkTest, FollowsEveryKeystrokeBothWays)
{
    applyClassCount(2);
    reveal(2, 0);
    struct Key {
        Count field;
        char16_t key;
        QString words;
    };
    const QString sixteen =
        QStringLiteral("Сумма оценок и неуспевающих (16) меньше числа учащихся (25)");
    const QString twoHundredFifty =
        QStringLiteral("Сумма оценок и неуспевающих (25) меньше числа учащихся (250)");
    // Nothing is marked until all five are typed.
    const Key keys[] = {
        {Count::Pupils, u'2', {}},       {Count::Pupils, u'5', {}},
        {Count::Graded5, u'5', {}},      {Count::Graded4, u'1', {}},
        {Count::Graded4, u'0', {}},      {Count::Graded3, u'7', {}},
        {Count::Failing, u'4', kOver},   {Count::Failing, kBackspace, {}},
        {Count::Failing, u'2', kUnder},  {Count::Failing, kBackspace, {}},
        {Count::Failing, u'3', {}},      {Count::Graded4, kBackspace, sixteen},
        {Count::Graded4, u'0', {}},      {Count::Pupils, u'0', twoHundredFifty},
        {Count::Pupils, kBackspace, {}}, {Count::Graded3, kBackspace, {}},
        {Count::Graded3, u'8', kOver},   {Count::Graded3, kBackspace, {}},
        {Count::Graded3, u'6', kUnder},
    };
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        QLineEdit* typed = field(2, keys[i].field);
        press(typed, keys[i].key);
        EXPECT_EQ(mark(2), keys[i].words) << "key " << i;
        EXPECT_EQ(QApplication::focusWidget(), typed) << "key " << i;
        EXPECT_EQ(mark(1), QString()) << "key " << i;
    }
}

TEST_F(CountsMarkTest, SaysItsWordsToTheReaderAndTheMouse)
{
    applyClassCount(1);
    fill(1, {"25", "5", "10", "8", "3"});
    ASSERT_EQ(mark(1), kOver);
    const char* const names[] = {"количество человек в классе", "учащихся на 5", "учащихся на 4",
                                 "учащихся на 3", "неуспевающих"};
    for (const Count f : report::kTypedCounts) {
        QLineEdit* e = field(1, f);
        EXPECT_EQ(accessibleDescription(e), kOver);
        EXPECT_EQ(e->toolTip(), kOver);
        // The name stays the field's own.
        EXPECT_EQ(accessibleName(e),
                  QStringLiteral("Класс 1: ") + QString::fromUtf8(names[static_cast<int>(f)]));
    }
    ASSERT_TRUE(icon(1));
    EXPECT_EQ(icon(1)->toolTip(), kOver);
    EXPECT_EQ(accessibleName(icon(1)), QStringLiteral("Класс 1: ") + kOver);
    EXPECT_FALSE(icon(1)->pixmap().isNull());

    retype(field(1, Count::Graded3), "7");
    EXPECT_EQ(mark(1), QString());
    for (const Count f : report::kTypedCounts)
        EXPECT_EQ(accessibleDescription(field(1, f)), QString());
}

// Whatever is not a whole number >= 0 by the number rules gets no mark: its
// error belongs to the report. "25,0" and "2,6e1" are counts.
TEST_F(CountsMarkTest, OnlyWholeNumbersAreChecked)
{
    applyClassCount(2);
    fill(2, {"25", "5", "10", "8", "3"});
    ASSERT_EQ(mark(2), kOver);
    const struct {
        Count field;
        const char* text;
        QString words;
    } cases[] = {
        {Count::Graded3, "", {}},    {Count::Graded3, "abc", {}},    {Count::Graded3, "8,5", {}},
        {Count::Graded3, "-8", {}},  {Count::Graded3, "8e-1", {}},   {Count::Failing, "", {}},
        {Count::Pupils, "25.0", {}}, {Count::Pupils, "25,0", kOver}, {Count::Pupils, "2,6e1", {}},
        {Count::Pupils, "1e30", {}}, {Count::Graded5, "+5", kOver},
    };
    for (const auto& c : cases) {
        const QString before = field(2, c.field)->text();
        retype(field(2, c.field), c.text);
        EXPECT_EQ(mark(2), c.words) << c.text;
        retype(field(2, c.field), before);
        EXPECT_EQ(mark(2), kOver) << c.text;
    }
}

// The mark is drawn inside the fields and in free space beside them: nothing
// moves, and once the counts add up the window looks as it did before.
TEST_F(CountsMarkTest, LeavesNoTraceAndMovesNothing)
{
    applyClassCount(2);
    fill(2, {"25", "5", "10", "7", "3"});
    QWidget* client = Form2->client();
    QLineEdit* failing = field(2, Count::Failing);
    failing->setFocus();
    settle();
    const auto places = [client] {
        std::vector<std::pair<QString, QRect>> all;
        for (const QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->isHidden())
                all.emplace_back(w->objectName(), w->geometry());
        return all;
    };
    const auto before = places();
    const QImage plain = client->grab().toImage();

    press(failing, kBackspace);
    press(failing, u'4');
    ASSERT_EQ(mark(2), kOver);
    const QImage marked = client->grab().toImage();
    // Each changed pixel lies in a field or the icon, and each of them changed.
    std::vector<QRect> allowed {icon(2)->geometry()};
    for (const Count f : report::kTypedCounts)
        allowed.push_back(field(2, f)->geometry());
    std::vector<int> changedIn(allowed.size());
    int elsewhere = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) == marked.pixel(x, y))
                continue;
            const auto in = std::find_if(allowed.begin(), allowed.end(),
                                         [x, y](const QRect& r) { return r.contains(x, y); });
            if (in == allowed.end())
                ++elsewhere;
            else
                ++changedIn[in - allowed.begin()];
        }
    EXPECT_EQ(elsewhere, 0);
    for (std::size_t i = 0; i < allowed.size(); ++i)
        EXPECT_GT(changedIn[i], 0) << i;

    press(failing, kBackspace);
    press(failing, u'3');
    ASSERT_EQ(mark(2), QString());
    EXPECT_EQ(client->grab().toImage(), plain);
    EXPECT_EQ(places(), before);
}

TEST_F(CountsMarkTest, TabOrderIsTheSameWithMarks)
{
    applyClassCount(2);
    fill(1, {"25", "5", "10", "7", "3"});
    fill(2, {"20", "2", "8", "6", "4"});
    const std::vector<QWidget*> round = tabRound(list(1));
    ASSERT_EQ(round.size(), 18u);  // two slots of seven, a pair, the track bar and its button

    retype(field(1, Count::Failing), "4");
    retype(field(2, Count::Failing), "3");
    ASSERT_EQ(mark(1), kOver);
    ASSERT_NE(mark(2), QString());
    EXPECT_EQ(tabRound(list(1)), round);
    for (const int slot : {1, 2})
        EXPECT_EQ(icon(slot)->focusPolicy(), Qt::NoFocus);
}

// The set of windows follows the locale's decimal separator, and with it
// what reads as whole: a locale change, which gives the system's separator
// back, reads the counts again.
TEST_F(CountsMarkTest, LocaleChangeReadsTheCountsAgain)
{
    const report::NumberFormat system = app::numberFormatOf(QLocale::system());
    const std::string other = system.decimalSeparator() == "," ? "." : ",";
    useNumberFormat(report::NumberFormat(other));
    applyClassCount(2);
    fill(2, {QString::fromStdString("25" + other + "0"), "5", "10", "8", "3"});
    ASSERT_EQ(mark(2), kOver);
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(field(2, Count::Failing), &change);
    ASSERT_EQ(windows().numberFormat(), system);
    EXPECT_EQ(mark(2), QString());
}

// Counts set while a slot's fields are hidden (a slot not yet added) are
// marked only once the fields show.
TEST_F(CountsMarkTest, HiddenSlotShowsItsMarkWhenAdded)
{
    applyClassCount(3);
    const QStringList counts = {"25", "5", "10", "6", "3"};
    for (const Count f : report::kTypedCounts)
        field(3, f)->setText(counts[static_cast<int>(f)]);
    ASSERT_TRUE(field(3, Count::Failing)->isHidden());
    EXPECT_TRUE(!icon(3) || icon(3)->isHidden());
    reveal(3, 0);
    EXPECT_EQ(mark(3), kUnder);
}

// WCAG's contrast ratio, worked out here apart from the program's own.
double contrastRatio(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// On a light or a dark theme, the frame is an amber that stands out from the
// field's background.
TEST(WarningColourTest, AmberThatStandsOutFromTheBase)
{
    for (const char* base : {"#ffffff", "#f0f0f0", "#808080", "#767676", "#2a2a2a", "#000000"}) {
        QPalette palette;
        palette.setColor(QPalette::Base, QColor(base));
        const QColor warning = warningColour(palette);
        EXPECT_GE(contrastRatio(warning, QColor(base)), 3.0) << base;
        EXPECT_NEAR(warning.hslHueF(), 35.0 / 360, 0.01) << base;
    }
}

}  // namespace
