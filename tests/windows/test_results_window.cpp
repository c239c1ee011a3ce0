#include "app/label.h"
#include "app/navigation.h"
#include "support/forms.h"
#include "support/numbering.h"

#include <QApplication>
#include <QFontInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <set>

using testing_support::FormsTest;

namespace {

constexpr int kHeadingPx = 19;
constexpr int kBlockPx = 16;

class ResultsWindowTest : public FormsTest {
protected:
    static app::Label* label(int number) { return Form3->label(number); }

    static void showLabels(int first, int last)
    {
        for (int number = first; number <= last; ++number)
            label(number)->show();
        QApplication::processEvents();
    }

    static QSize scrollRange() { return Form3->client()->size(); }

    static void expectPlace(int number, QPoint at, const QString& caption, int wrap)
    {
        const app::Label* l = label(number);
        const QString name = QStringLiteral("Label%1").arg(number);
        EXPECT_EQ(l->pos(), at) << name.toStdString();
        EXPECT_EQ(l->caption(), caption) << name.toStdString();
        EXPECT_EQ(l->wordWrap(), wrap > 0) << name.toStdString();
        if (wrap > 0) {
            // Keeps its width and breaks its caption onto two lines.
            const int line = QFontMetrics(l->font()).lineSpacing();
            EXPECT_EQ(l->width(), wrap) << name.toStdString();
            EXPECT_GE(l->height(), 2 * line) << name.toStdString();
            EXPECT_LT(l->height(), 3 * line) << name.toStdString();
        }
        EXPECT_EQ(l->font().pixelSize(), kBlockPx) << name.toStdString();
        EXPECT_TRUE(l->font().bold()) << name.toStdString();
    }
};

// Offsets of the eleven labels Label(11i − 10 + r) from the block origin, in
// the order of r, before the departures of single slots.
struct Role {
    const char* caption;
    int left;
    int top;
    int wrap;
};
const Role kMainRoles[11] = {
    {"", 0, 0, 0},                      // name
    {"Кол-во учащихся:", 0, 24, 85},    // count caption
    {"", 88, 40, 0},                    // count
    {"Успеваемость (%):", 0, 200, 0},   // success caption
    {"", 160, 200, 0},                  // success
    {"Неуспевающие:", 0, 168, 0},       // failing caption
    {"", 136, 168, 0},                  // failing
    {"Качество (%):", 0, 232, 0},       // quality caption
    {"", 120, 232, 0},                  // quality
    {"Учащиеся на 4 и 5:", 0, 72, 85},  // 4-and-5 caption
    {"", 88, 88, 0},                    // 4-and-5
};

TEST_F(ResultsWindowTest, EveryClassBlockStandsWhereItsSlotPutsIt)
{
    struct Slot {
        int slot, firstLabel, graded3Caption;
        QPoint origin;
        int caption45Wrap, value45Left, failingLeft, lastRowsLower;
    };
    // clang-format off
    const Slot table[] = {
        {1,  1,   160, {24, 48},   85, 88, 136, 8},
        {2,  12,  162, {256, 48},  90, 96, 136, 0},
        {3,  23,  164, {488, 48},  85, 88, 136, 0},
        {4,  34,  166, {720, 48},  85, 88, 136, 0},
        {5,  45,  168, {24, 344},  90, 88, 136, 0},
        {6,  56,  170, {256, 344}, 85, 88, 136, 0},
        {7,  67,  172, {488, 344}, 90, 88, 136, 0},
        {8,  78,  174, {720, 344}, 90, 96, 136, 0},
        {9,  89,  176, {24, 640},  90, 96, 136, 0},
        {10, 100, 178, {256, 640}, 85, 88, 136, 0},
        {11, 111, 180, {488, 640}, 85, 88, 136, 0},
        {12, 122, 182, {720, 640}, 90, 96, 137, 0},
        {13, 133, 184, {24, 936},  90, 96, 136, 0},
        {14, 144, 186, {256, 936}, 90, 96, 136, 0},
    };
    // clang-format on
    for (const Slot& s : table) {
        SCOPED_TRACE(testing::Message() << "slot " << s.slot);
        for (int r = 0; r < 11; ++r) {
            Role role = kMainRoles[r];
            if (r == 10)
                role.left = s.value45Left;
            if (r == 9)
                role.wrap = s.caption45Wrap;
            if (r == 6)
                role.left = s.failingLeft;
            if (r >= 3 && r <= 8)
                role.top += s.lastRowsLower;
            expectPlace(s.firstLabel + r, s.origin + QPoint(role.left, role.top),
                        QString::fromUtf8(role.caption), role.wrap);
        }
        expectPlace(s.graded3Caption, s.origin + QPoint(0, 120), "Учащиеся на 3:", 85);
        expectPlace(s.graded3Caption + 1, s.origin + QPoint(88, 136), "", 0);
    }
    // Slot 1's lower rows, as absolute places.
    EXPECT_EQ(label(6)->pos(), QPoint(24, 224));
    EXPECT_EQ(label(4)->pos(), QPoint(24, 256));
    EXPECT_EQ(label(9)->pos(), QPoint(144, 288));
    EXPECT_EQ(label(128)->pos(), QPoint(857, 808));
}

TEST_F(ResultsWindowTest, OverallBlockHasFixedPlaces)
{
    // clang-format off
    const std::tuple<int, const char*, QPoint, int> places[] = {
        {159, "Общее",              {980, 32},   0},
        {188, "Кол-во учащихся:",   {980, 64},   89},
        {189, "",                   {1068, 88},  0},
        {190, "Учащиеся на 4 и 5:", {980, 120},  85},
        {191, "",                   {1068, 136}, 0},
        {192, "Учащиеся на 3:",     {980, 168},  85},
        {193, "",                   {1068, 184}, 0},
        {194, "Неуспевающие:",      {980, 216},  0},
        {195, "",                   {1116, 216}, 0},
        {196, "Уcпеваемость (%):",  {980, 248},  0},
        {197, "",                   {1140, 248}, 0},
        {198, "Качество (%):",      {980, 280},  0},
        {199, "",                   {1100, 280}, 0},
    };
    // clang-format on
    for (const auto& [number, caption, at, wrap] : places)
        expectPlace(number, at, QString::fromUtf8(caption), wrap);

    // Looks alike, but only the overall caption has a Latin "c".
    EXPECT_EQ(label(196)->caption().at(1), QChar(u'c'));
    EXPECT_EQ(label(4)->caption().at(1), QChar(u'с'));
    EXPECT_EQ(label(4)->caption().mid(2), label(196)->caption().mid(2));
}

TEST_F(ResultsWindowTest, HeaderAloneIsVisibleAndValuesStartEmpty)
{
    const std::tuple<int, const char*, QPoint> header[] = {
        {155, "Отчет по предмету:", {152, 8}},
        {156, "", {360, 8}},
        {157, "Учитель:", {520, 8}},
        {158, "", {616, 8}},
    };
    for (const auto& [number, caption, at] : header) {
        EXPECT_EQ(label(number)->caption(), QString::fromUtf8(caption)) << number;
        EXPECT_EQ(label(number)->pos(), at) << number;
        EXPECT_EQ(label(number)->font().pixelSize(), kHeadingPx) << number;
        EXPECT_TRUE(label(number)->font().bold()) << number;
    }
    const QList<app::Label*> labels = Form3->client()->findChildren<app::Label*>();
    EXPECT_EQ(labels.size(), 199);
    for (int number = 1; number <= 199; ++number) {
        const app::Label* l = label(number);
        EXPECT_EQ(l->isHidden(), number < 155 || number > 158) << number;
        EXPECT_EQ(l->parentWidget(), Form3->client()) << number;
        EXPECT_EQ(l->textFormat(), Qt::PlainText) << number;
        EXPECT_TRUE(l->autoFillBackground()) << number;
        EXPECT_EQ(l->backgroundRole(), QPalette::Window) << number;
        EXPECT_EQ(QFontInfo(l->font()).family(), "Liberation Sans") << number;
    }
    // An empty value keeps the size of one blank in its font.
    for (const int number : {3, 156}) {
        const QFontMetrics metrics(label(number)->font());
        EXPECT_NEAR(label(number)->width(), metrics.horizontalAdvance(' '), 1) << number;
        EXPECT_NEAR(label(number)->height(), metrics.height(), 1) << number;
    }
}

TEST_F(ResultsWindowTest, LaterLabelsAreStackedOverEarlierOnes)
{
    QList<int> expected;
    const auto append = [&](int first, int last) {
        for (int n = first; n <= last; ++n)
            expected << n;
    };
    append(1, 11);
    append(155, 158);
    append(12, 132);
    append(160, 183);
    append(133, 154);
    append(184, 187);
    append(159, 159);
    append(188, 199);

    showLabels(1, 199);
    QList<int> stacked;
    for (QObject* child : Form3->client()->children())
        if (auto* l = qobject_cast<app::Label*>(child))
            stacked << l->objectName().mid(5).toInt();
    EXPECT_EQ(stacked, expected);

    // A long subject runs under "Учитель:", which is painted over it.
    label(156)->setCaption(QString(40, u'Ж'));
    EXPECT_TRUE(label(156)->geometry().intersects(label(157)->geometry()));
    EXPECT_EQ(Form3->client()->childAt(label(157)->geometry().center()), label(157));
}

TEST_F(ResultsWindowTest, ScrollRangeFollowsVisibleLabels)
{
    app::showWindow(Form3);
    QApplication::processEvents();
    QScrollArea* area = Form3->scrollArea();
    const auto edges = [](int first, int last) {
        QRect united;
        for (int n = first; n <= last; ++n)
            united |= label(n)->geometry();
        return QSize(united.right() + 1, united.bottom() + 1);
    };

    // Before any report only the header counts: no scroll bars.
    EXPECT_EQ(scrollRange(), edges(155, 158));
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());

    // One class fits.
    showLabels(1, 11);
    showLabels(160, 161);
    EXPECT_EQ(scrollRange().height(), label(8)->geometry().bottom() + 1);
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());

    // The overall block lies right of the client area.
    showLabels(159, 159);
    showLabels(188, 199);
    EXPECT_EQ(scrollRange().width(), label(197)->geometry().right() + 1);
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());

    // A value that grows widens the range at once.
    label(197)->setCaption(QStringLiteral("100000000000000000"));
    EXPECT_EQ(scrollRange().width(), label(197)->geometry().right() + 1);

    // The fourth row reaches down beyond the window.
    showLabels(133, 154);
    showLabels(184, 187);
    EXPECT_EQ(scrollRange().height(), label(151)->geometry().bottom() + 1);
    EXPECT_GT(scrollRange().height(), 1180);
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());

    // Enlarged to hold everything, the window needs no scroll bars.
    Form3->resize(scrollRange() + QSize(100, 100) + (Form3->size() - area->viewport()->size()));
    QApplication::processEvents();
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
}

TEST_F(ResultsWindowTest, TextWrittenWhileHiddenCountsOnceShown)
{
    // The welcome window writes the header while the results window is hidden.
    label(158)->setCaption(QString(60, u'Щ'));
    app::showWindow(Form3);
    QApplication::processEvents();
    EXPECT_EQ(scrollRange().width(), label(158)->geometry().right() + 1);
    EXPECT_GT(scrollRange().width(), Form3->scrollArea()->viewport()->width());
    EXPECT_TRUE(Form3->scrollArea()->horizontalScrollBar()->isVisible());
}

// What the other windows write and read through the window's interface
// lands in, and comes from, the labels that the design's numbering names.
TEST_F(ResultsWindowTest, InterfaceReachesTheLabelsTheNumberingNames)
{
    using app::Figure;
    using namespace testing_support;
    const auto text = [](int slot, int f) { return QStringLiteral("%1.%2").arg(slot).arg(f); };
    Form3->setHeader(QStringLiteral("Физика"), QStringLiteral("Петров"));
    for (int slot = 1; slot <= app::kSlotCount; ++slot) {
        Form3->writeClassName(slot, QStringLiteral("name %1").arg(slot));
        for (int f = 0; f < app::kFigureCount; ++f)
            Form3->writeFigure(slot, Figure(f), text(slot, f));
    }
    for (int f = 0; f < app::kFigureCount; ++f)
        Form3->writeOverall(Figure(f), text(0, f));

    for (int slot = 1; slot <= app::kSlotCount; ++slot) {
        EXPECT_EQ(label(nameLabel(slot))->caption(), QStringLiteral("name %1").arg(slot));
        EXPECT_EQ(Form3->className(slot), QStringLiteral("name %1").arg(slot));
        for (int f = 0; f < app::kFigureCount; ++f) {
            EXPECT_EQ(label(figureLabel(slot, Figure(f)))->caption(), text(slot, f));
            EXPECT_EQ(Form3->figure(slot, Figure(f)), text(slot, f));
        }
    }
    for (int f = 0; f < app::kFigureCount; ++f) {
        EXPECT_EQ(label(overallLabel(Figure(f)))->caption(), text(0, f));
        EXPECT_EQ(Form3->overall(Figure(f)), text(0, f));
    }
    // The same, by the numbers of the design's tables.
    // clang-format off
    const std::pair<int, const char*> named[] = {
        {156, "Физика"}, {158, "Петров"},
        {1, "name 1"}, {3, "1.0"}, {11, "1.1"}, {161, "1.2"}, {7, "1.3"}, {5, "1.4"}, {9, "1.5"},
        {25, "3.0"}, {165, "3.2"},
        {144, "name 14"}, {154, "14.1"}, {187, "14.2"},
        {189, "0.0"}, {191, "0.1"}, {193, "0.2"}, {195, "0.3"}, {197, "0.4"}, {199, "0.5"},
    };
    // clang-format on
    for (const auto& [number, caption] : named)
        EXPECT_EQ(label(number)->caption(), QString::fromUtf8(caption)) << number;
    EXPECT_EQ(Form3->subject(), "Физика");
    EXPECT_EQ(Form3->teacher(), "Петров");
}

TEST_F(ResultsWindowTest, ShowBlocksShowsExactlyTheBlocksOfItsCount)
{
    using namespace testing_support;
    for (const int classes : {3, 14, 1, 2}) {
        SCOPED_TRACE(testing::Message() << classes << " classes");
        Form3->showBlocks(classes);
        std::set<int> shown {155, 156, 157, 158};
        for (int slot = 1; slot <= classes; ++slot)
            for (const int number : blockLabels(slot))
                shown.insert(number);
        if (classes >= 2)
            for (const int number : overallBlockLabels())
                shown.insert(number);
        for (int number = 1; number <= 199; ++number)
            EXPECT_EQ(!label(number)->isHidden(), shown.count(number) > 0) << number;
        for (int slot = 1; slot <= app::kSlotCount; ++slot)
            EXPECT_EQ(Form3->blockShown(slot), slot <= classes) << slot;
        EXPECT_EQ(Form3->overallShown(), classes >= 2);
    }
    // By the design's numbers: three classes end at Label33 and Label165.
    Form3->showBlocks(3);
    EXPECT_FALSE(label(33)->isHidden());
    EXPECT_TRUE(label(34)->isHidden());
    EXPECT_FALSE(label(165)->isHidden());
    EXPECT_TRUE(label(166)->isHidden());
}

}  // namespace
