/*
 * Checks the results window's 199 numbered labels against the design: where they stand, what they
 * say, how they stack, which are shown and how far the report scrolls. Labels are fetched from
 * Form3 by number; the design functions turn a slot and a figure into that number, and slot 1's
 * block, checked against literal positions, is the measure for the other slots. Some tests show
 * labels directly to look at geometry alone, others send a made-up report through the session and
 * look at where its texts arrive. Geometry is in the client widget's coordinates, and that
 * widget's size is taken as the scroll range.
 */
#include "app/kit/label.h"
#include "app/shell/navigation.h"
#include "support/forms.h"

#include <QApplication>
#include <QFontInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <set>

using testing_support::FormsTest;

namespace {

// Pixel sizes, compared with QFont::pixelSize(), which gives -1 for a font sized in points; so a
// label switched to points fails as well.
constexpr int kHeadingPx = 19;
constexpr int kBlockPx = 16;

class ResultsWindowTest : public FormsTest {
protected:
    static app::Label* label(int number) { return testing_support::label(Form3, number); }

    // Both ends are included. Only visibility changes: the captions stay as they were, so figures
    // shown this way are still empty.
    static void showLabels(int first, int last)
    {
        for (int number = first; number <= last; ++number)
            label(number)->show();
        // Posted events, layout requests among them, are handled here so that callers read settled
        // geometry.
        QApplication::processEvents();
    }

    // The client widget is what the scroll area moves, so its size is the range; a scroll bar is
    // expected only where it exceeds the viewport.
    static QSize scrollRange() { return Form3->client()->size(); }

    // A wrap of 0 means a caption on one line, whose width is not checked; a positive wrap is the
    // exact width the label must keep.
    static void expectPlace(int number, QPoint at, const QString& caption, int wrap)
    {
        const app::Label* l = label(number);
        const QString name = design::labelName(number);
        EXPECT_EQ(l->pos(), at) << name.toStdString();
        EXPECT_EQ(l->caption(), caption) << name.toStdString();
        EXPECT_EQ(l->wordWrap(), wrap > 0) << name.toStdString();
        if (wrap > 0) {
            // Keeps its width and breaks its caption onto two lines.
            const int line = QFontMetrics(l->font()).lineSpacing();
            EXPECT_EQ(l->width(), wrap) << name.toStdString();
            // A band rather than one height: with a line spacing of 18, heights from 36 to 53
            // count as two lines.
            EXPECT_GE(l->height(), 2 * line) << name.toStdString();
            EXPECT_LT(l->height(), 3 * line) << name.toStdString();
        }
        EXPECT_EQ(l->font().pixelSize(), kBlockPx) << name.toStdString();
        EXPECT_TRUE(l->font().bold()) << name.toStdString();
    }
};

using app::Figure;
using design::blockCaption;
using design::blockFigure;
using design::blockTitle;

// Slot 1's block as designed: the anchor the others repeat.
TEST_F(ResultsWindowTest, FirstBlockStandsAsDesigned)
{
    // Number, caption, position and wrap width of the block's 13 labels. The title and the figures
    // have no text before a report. Beside a wrapped caption the figure stands 16 pixels below the
    // caption's top, on its second line (72 and 88); beside a one-line caption both share the same
    // y.
    const std::tuple<int, const char*, QPoint, int> places[] = {
        {blockTitle(1), "", {24, 48}, 0},
        {blockCaption(1, Figure::Count), "Кол-во учащихся:", {24, 72}, 85},
        {blockFigure(1, Figure::Count), "", {112, 88}, 0},
        {blockCaption(1, Figure::Graded4And5), "Учащиеся на 4 и 5:", {24, 120}, 85},
        {blockFigure(1, Figure::Graded4And5), "", {112, 136}, 0},
        {blockCaption(1, Figure::Graded3), "Учащиеся на 3:", {24, 168}, 85},
        {blockFigure(1, Figure::Graded3), "", {112, 184}, 0},
        {blockCaption(1, Figure::Failing), "Неуспевающие:", {24, 224}, 0},
        {blockFigure(1, Figure::Failing), "", {160, 224}, 0},
        {blockCaption(1, Figure::Success), "Успеваемость (%):", {24, 256}, 0},
        {blockFigure(1, Figure::Success), "", {184, 256}, 0},
        {blockCaption(1, Figure::Quality), "Качество (%):", {24, 288}, 0},
        {blockFigure(1, Figure::Quality), "", {144, 288}, 0},
    };
    for (const auto& [number, caption, at, wrap] : places)
        expectPlace(number, at, QString::fromUtf8(caption), wrap);
}

// A label's place from its block's title.
QPoint fromTitle(int slot, int number)
{
    // Taking the title's position away makes blocks comparable wherever they stand: slot 1's count
    // figure gives (112, 88) - (24, 48) = (88, 40).
    return testing_support::label(Form3, number)->pos() -
        testing_support::label(Form3, blockTitle(slot))->pos();
}

TEST_F(ResultsWindowTest, BlocksStandFourToARowEachLikeTheFirst)
{
    for (int slot = 1; slot <= app::kSlotCount; ++slot) {
        SCOPED_TRACE(testing::Message() << "slot " << slot);
        // Slots count from 1, so one is taken off before dividing into columns and rows. Slot 6
        // gives column 5 % 4 = 1 and row 5 / 4 = 1, hence (256, 344).
        EXPECT_EQ(label(blockTitle(slot))->pos(),
                  QPoint(24 + 232 * ((slot - 1) % 4), 48 + 296 * ((slot - 1) / 4)));
        for (const Figure f : report::kFigures) {
            SCOPED_TRACE(testing::Message() << "figure " << static_cast<int>(f));
            // Slot 1's last three rows stand 8 pixels lower than the others'.
            const bool lowRow =
                f == Figure::Failing || f == Figure::Success || f == Figure::Quality;
            // Slot 1's failing caption is 224 - 48 = 176 below its title, the other slots' 168,
            // hence 8 pixels up for them.
            const QPoint lower(0, slot != 1 && lowRow ? -8 : 0);
            EXPECT_EQ(fromTitle(slot, blockCaption(slot, f)),
                      fromTitle(1, blockCaption(1, f)) + lower);
            EXPECT_EQ(label(blockCaption(slot, f))->caption(),
                      label(blockCaption(1, f))->caption());
            EXPECT_EQ(label(blockCaption(slot, f))->wordWrap(),
                      label(blockCaption(1, f))->wordWrap());
            // Two figures were drawn off the common place: the 4-and-5
            // figure 8 pixels right in some blocks, and slot 12's failing
            // figure a pixel right.
            QPoint off;
            // The shift is read from the label itself, so a slot may have this figure at 88, as
            // slot 1 does, or at 96; any other x fails the comparison below.
            if (f == Figure::Graded4And5 && fromTitle(slot, blockFigure(slot, f)).x() == 96)
                off = {8, 0};
            if (f == Figure::Failing && slot == 12)
                off = {1, 0};
            EXPECT_EQ(fromTitle(slot, blockFigure(slot, f)),
                      fromTitle(1, blockFigure(1, f)) + lower + off);
        }
    }
    // The same exception as an absolute position: slot 12's title is at (720, 640), and the
    // figure's offset is (136 + 1, 176 - 8) = (137, 168).
    EXPECT_EQ(label(blockFigure(12, Figure::Failing))->pos(), QPoint(857, 808));
}

// Every figure stands on its caption's row and clear of its caption's text,
// in the class blocks and in the overall block; no block reaches into another.
TEST_F(ResultsWindowTest, FiguresStandBesideTheirCaptionsAndBlocksApart)
{
    // Each array holds the title first, then a caption and a figure for each app::Figure in order.
    // The index arithmetic below relies on this: figure 0 is at 1 and 2, figure 5 at 11 and 12.
    std::vector<std::pair<std::string, std::array<int, 13>>> blocks;
    for (int slot = 1; slot <= app::kSlotCount; ++slot)
        blocks.push_back({"slot " + std::to_string(slot), testing_support::blockLabels(slot)});
    blocks.push_back({"overall", testing_support::overallBlockLabels()});

    std::vector<QRect> areas;
    for (const auto& [name, numbers] : blocks) {
        SCOPED_TRACE(name);
        // A null rectangle united with another gives the other, so the area starts from the first
        // label and does not stretch to the origin.
        QRect area;
        for (const int number : numbers)
            area |= label(number)->geometry();
        areas.push_back(area);
        int previousRow = -1;
        for (const Figure f : report::kFigures) {
            const auto at = static_cast<std::size_t>(f);
            const app::Label* caption = label(numbers[1 + 2 * at]);
            const app::Label* figure = label(numbers[2 + 2 * at]);
            // Captions in one column under the title, from top to bottom in
            // the order of app::Figure.
            EXPECT_EQ(caption->x(), label(numbers[0])->x());
            EXPECT_GT(caption->y(), previousRow);
            // The bottom is kept, not the top, so a caption wrapped onto two lines must end before
            // the next one begins.
            previousRow = caption->geometry().bottom();
            // Beginning on the caption's last line.
            const int line = QFontMetrics(caption->font()).lineSpacing();
            // The last line's top, with 4 pixels of slack. For a caption from 72 to 107 and a line
            // of 18, that line begins at 90, so a figure at 88 passes, the limit being 86.
            EXPECT_GE(figure->y(), caption->geometry().bottom() + 1 - line - 4);
            EXPECT_LE(figure->y(), caption->geometry().bottom());
            // Right of the longest line of the caption's text.
            const QFontMetrics metrics(caption->font());
            // The text is measured, not the label, because a wrapped label keeps its full width
            // even where its lines are shorter. The height of 1000 only leaves room for the
            // wrapping.
            int textRight = 0;
            const QRect lines = metrics.boundingRect(QRect(0, 0, caption->width(), 1000),
                                                     Qt::TextWordWrap, caption->caption());
            textRight = caption->x() +
                (caption->wordWrap() ? lines.width()
                                     : metrics.horizontalAdvance(caption->caption()));
            EXPECT_GT(figure->x(), textRight) << caption->caption().toStdString();
        }
    }
    // Each pair is compared once. No report has been written, so titles and figures count with the
    // size of an empty value.
    for (std::size_t a = 0; a < areas.size(); ++a)
        for (std::size_t b = a + 1; b < areas.size(); ++b)
            EXPECT_FALSE(areas[a].intersects(areas[b]))
                << blocks[a].first << " " << blocks[b].first;
    // Relies on the header's four labels having consecutive numbers, 155 to 158.
    QRect header;
    for (int number = design::kSubjectCaption; number <= design::kTeacher; ++number)
        header |= label(number)->geometry();
    for (std::size_t a = 0; a < areas.size(); ++a)
        EXPECT_FALSE(areas[a].intersects(header)) << blocks[a].first;
}

TEST_F(ResultsWindowTest, OverallBlockStandsRightOfTheClassBlocks)
{
    EXPECT_EQ(label(design::kOverallTitle)->pos(), QPoint(980, 32));
    EXPECT_EQ(label(design::kOverallTitle)->caption(), "Общее");
    // QRect::right() is the last pixel inside, so a class block may reach 979, directly beside the
    // overall block's title.
    for (int slot = 1; slot <= app::kSlotCount; ++slot)
        for (const int number : testing_support::blockLabels(slot))
            EXPECT_LT(label(number)->geometry().right(), 980) << number;
    // Compared from the third character on, because the second character of the success caption
    // differs between the two.
    for (const Figure f : report::kFigures) {
        // The class blocks' captions, but the count's wraps a little wider.
        EXPECT_EQ(label(design::overallCaption(f))->caption().mid(2),
                  label(blockCaption(1, f))->caption().mid(2));
        EXPECT_TRUE(label(design::overallFigure(f))->caption().isEmpty());
    }
    // Looks alike, but only the overall caption has a Latin "c".
    EXPECT_EQ(label(design::overallCaption(Figure::Success))->caption().at(1), QChar(u'c'));
    // This literal is the Cyrillic letter and the one above the Latin one; they look the same in
    // an editor, so copying one line over the other breaks the check.
    EXPECT_EQ(label(blockCaption(1, Figure::Success))->caption().at(1), QChar(u'с'));

    // With every block shown the report reaches right to the overall block's
    // success figure and down to the fourth row's quality rows.
    showLabels(1, 199);
    const app::Label* success = label(design::overallFigure(Figure::Success));
    const app::Label* quality = label(blockCaption(13, Figure::Quality));
    EXPECT_EQ(success->x(), 1140);
    // Slot 13 begins the fourth row, at 48 + 3 * 296 = 936, and its quality caption is 288 - 48 -
    // 8 = 232 below the title.
    EXPECT_EQ(quality->y(), 936 + 232);
    EXPECT_EQ(scrollRange(),
              QSize(success->geometry().right() + 1, quality->geometry().bottom() + 1));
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
    // 14 class blocks and the overall block of 13 labels each, plus 4 for the header: 182 + 13 + 4
    // = 199.
    EXPECT_EQ(labels.size(), 199);
    for (int number = 1; number <= 199; ++number) {
        const app::Label* l = label(number);
        // isHidden() tells the label's own state; isVisible() would also depend on whether the
        // window is shown.
        EXPECT_EQ(l->isHidden(), number < 155 || number > 158) << number;
        EXPECT_EQ(l->parentWidget(), Form3->client()) << number;
        EXPECT_EQ(l->textFormat(), Qt::PlainText) << number;
        // A filled background is what lets a label cover the text of one it overlaps, as the
        // stacking test below expects.
        EXPECT_TRUE(l->autoFillBackground()) << number;
        EXPECT_EQ(l->backgroundRole(), QPalette::Window) << number;
        // QFontInfo names the font really used, whereas QFont::family() would only repeat the one
        // asked for; a missing font therefore fails here.
        EXPECT_EQ(QFontInfo(l->font()).family(), "Liberation Sans") << number;
    }
    // An empty value keeps the size of one blank in its font.
    for (const int number : {3, 156}) {
        // One label of each font size: 3 is a figure in a block, 156 the subject in the header.
        const QFontMetrics metrics(label(number)->font());
        EXPECT_NEAR(label(number)->width(), metrics.horizontalAdvance(' '), 1) << number;
        EXPECT_NEAR(label(number)->height(), metrics.height(), 1) << number;
    }
}

TEST_F(ResultsWindowTest, LaterLabelsAreStackedOverEarlierOnes)
{
    // Label numbers from the bottom of the stack to the top. The ranges below hold each number
    // from 1 to 199 exactly once, so a label added or moved in the stack must be placed here too.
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
    // Qt keeps a widget's children in stacking order, the topmost last. Cutting five characters
    // from a name such as "Label33" leaves its number.
    for (QObject* child : Form3->client()->children())
        if (auto* l = qobject_cast<app::Label*>(child))
            stacked << l->objectName().mid(5).toInt();
    EXPECT_EQ(stacked, expected);

    // A long subject runs under "Учитель:", which is painted over it.
    label(156)->setCaption(QString(40, u'Ж'));
    // The subject starts at 360 and "Учитель:" at 520, so an overlap needs more than 160 pixels of
    // text. It is checked first, or the next line would prove nothing about stacking.
    EXPECT_TRUE(label(156)->geometry().intersects(label(157)->geometry()));
    // childAt() returns the topmost visible child at a point, here the middle of the covering
    // label.
    EXPECT_EQ(Form3->client()->childAt(label(157)->geometry().center()), label(157));
}

TEST_F(ResultsWindowTest, ScrollRangeFollowsVisibleLabels)
{
    // The window has to be shown first, as a scroll bar in a hidden window never counts as
    // visible.
    app::showWindow(Form3);
    QApplication::processEvents();
    QScrollArea* area = Form3->scrollArea();
    const auto show = [](const auto& numbers) {
        for (const int number : numbers)
            label(number)->show();
        // The scroll bars follow a change of the client's size once the events are handled.
        QApplication::processEvents();
    };
    QRect header;
    for (int number = design::kSubjectCaption; number <= design::kTeacher; ++number)
        header |= label(number)->geometry();

    // Before any report only the header counts: no scroll bars.
    EXPECT_EQ(scrollRange(), QSize(header.right() + 1, header.bottom() + 1));
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());

    // One class fits.
    show(testing_support::blockLabels(1));
    EXPECT_EQ(scrollRange().height(),
              label(blockCaption(1, Figure::Quality))->geometry().bottom() + 1);
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());

    // The overall block lies right of the client area.
    show(testing_support::overallBlockLabels());
    // The overall block's success figure reaches furthest right, so it alone sets the width of the
    // range.
    app::Label* overallSuccess = label(design::overallFigure(Figure::Success));
    EXPECT_EQ(scrollRange().width(), overallSuccess->geometry().right() + 1);
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());

    // A value that grows widens the range at once.
    overallSuccess->setCaption(QStringLiteral("100000000000000000"));
    // No events are handled after the caption changes, so the range has to follow within
    // setCaption() itself.
    EXPECT_EQ(scrollRange().width(), overallSuccess->geometry().right() + 1);

    // The fourth row reaches down beyond the window.
    show(testing_support::blockLabels(13));
    show(testing_support::blockLabels(14));
    EXPECT_EQ(scrollRange().height(),
              label(blockCaption(14, Figure::Quality))->geometry().bottom() + 1);
    // The fourth row's quality captions begin at 936 + 232 = 1168, so a line of text takes the
    // range past 1180.
    EXPECT_GT(scrollRange().height(), 1180);
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());

    // Enlarged to hold everything, the window needs no scroll bars.
    Form3->resize(scrollRange() + QSize(100, 100) + (Form3->size() - area->viewport()->size()));
    // The size asked for is the range, 100 spare pixels each way and whatever the form needs
    // around its viewport. The bars go only when the new size has been handled.
    QApplication::processEvents();
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
}

TEST_F(ResultsWindowTest, TextWrittenWhileHiddenCountsOnceShown)
{
    // The welcome window writes the header while the results window is hidden.
    label(design::kTeacher)->setCaption(QString(60, u'Щ'));
    app::showWindow(Form3);
    QApplication::processEvents();
    EXPECT_EQ(scrollRange().width(), label(design::kTeacher)->geometry().right() + 1);
    // Makes sure the text really is wider than the window, so that the scroll bar expected next
    // has a cause.
    EXPECT_GT(scrollRange().width(), Form3->scrollArea()->viewport()->width());
    EXPECT_TRUE(Form3->scrollArea()->horizontalScrollBar()->isVisible());
}

// A report of `classes` classes whose every text says where it belongs:
// "slot.figure", "0.figure" for «Общее», "name slot".
report::Report labelledReport(int classes)
{
    // For example, slot 3 and Figure::Graded3, whose value is 2, give "3.2". The texts are made
    // directly, with no entries and no calculation behind them.
    const auto value = [](int slot, Figure f) {
        return report::FigureValue {
            QStringLiteral("%1.%2").arg(slot).arg(static_cast<int>(f)).toStdString(), std::nullopt};
    };
    report::Report r;
    r.classes.resize(static_cast<std::size_t>(classes));
    for (int slot = 1; slot <= classes; ++slot) {
        report::WrittenBlock& block = r.classes[static_cast<std::size_t>(slot - 1)].written;
        block.name = "name " + std::to_string(slot);
        for (const Figure f : report::kFigures)
            block.figures[static_cast<std::size_t>(f)] = value(slot, f);
    }
    // As in a real report, one class alone has no overall part. The optional must be filled before
    // its figures can be assigned.
    if (classes >= 2) {
        r.overall.emplace();
        for (const Figure f : report::kFigures)
            r.overall->figures[static_cast<std::size_t>(f)] = value(0, f);
    }
    return r;
}

// A report shown lands in the labels that the design's numbering names.
TEST_F(ResultsWindowTest, ShownReportLandsInTheLabelsTheNumberingNames)
{
    windows().session().setHeader(QStringLiteral("Физика"), QStringLiteral("Петров"));
    windows().session().showReport(labelledReport(app::kSlotCount));

    // The same pattern as in labelledReport(), with slot 0 for the overall block.
    const auto text = [](int slot, Figure f) {
        return QStringLiteral("%1.%2").arg(slot).arg(static_cast<int>(f));
    };
    // No two texts of the report are alike, so a value written into another's label cannot pass.
    // These loops find labels through the design functions; the table of plain numbers further
    // down checks those functions too.
    for (int slot = 1; slot <= app::kSlotCount; ++slot) {
        EXPECT_EQ(label(blockTitle(slot))->caption(), QStringLiteral("name %1").arg(slot));
        for (const Figure f : report::kFigures)
            EXPECT_EQ(label(blockFigure(slot, f))->caption(), text(slot, f));
    }
    for (const Figure f : report::kFigures)
        EXPECT_EQ(label(design::overallFigure(f))->caption(), text(0, f));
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
    EXPECT_EQ(Form3->shown().subject(), "Физика");
    EXPECT_EQ(Form3->shown().teacher(), "Петров");
}

TEST_F(ResultsWindowTest, AReportShowsExactlyTheBlocksOfItsCount)
{
    using testing_support::blockLabels;
    using testing_support::overallBlockLabels;
    // The order matters: going from 14 to 1 must hide the blocks left by the larger report and the
    // overall block, and going on to 2 must bring the overall block back.
    for (const int classes : {3, 14, 1, 2}) {
        SCOPED_TRACE(testing::Message() << classes << " classes");
        windows().session().showReport(labelledReport(classes));
        // The header's labels are expected with every count of classes.
        std::set<int> shown {155, 156, 157, 158};
        for (int slot = 1; slot <= classes; ++slot)
            for (const int number : blockLabels(slot))
                shown.insert(number);
        if (classes >= 2)
            for (const int number : overallBlockLabels())
                shown.insert(number);
        // All labels are checked, so one left visible fails just as one left hidden does.
        for (int number = 1; number <= 199; ++number)
            EXPECT_EQ(!label(number)->isHidden(), shown.count(number) > 0) << number;
        EXPECT_EQ(Form3->shown().shownClasses(), classes);
        EXPECT_EQ(Form3->shown().overallShown(), classes >= 2);
        // The overall block's heading is the design's, not a report's.
        EXPECT_EQ(label(design::kOverallTitle)->caption(), QStringLiteral("Общее"));
    }
    // By the design's numbers: three classes end at Label33 and Label165.
    windows().session().showReport(labelledReport(3));
    // Eleven labels of each block are numbered from 1 on and two more from 160 on, so three
    // classes take 1 to 33 and 160 to 165; 34 and 166 already belong to slot 4.
    EXPECT_FALSE(label(33)->isHidden());
    EXPECT_TRUE(label(34)->isHidden());
    EXPECT_FALSE(label(165)->isHidden());
    EXPECT_TRUE(label(166)->isHidden());
}

}  // namespace
