// The comparison of periods as a document: the text and HTML of its copy,
// the PDF read back, and its two charts.
#include "document/chart.h"
#include "document/comparison.h"
#include "document/output.h"
#include "samples.h"
#include "support/poppler.h"
#include "support/tables.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QHorizontalBarSeries>
#include <QLegend>
#include <QLegendMarker>
#include <QMimeData>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

namespace {

using document::Comparison;

// The report is computed right here, so callers set the arithmetic mode first. The subject matters
// only to tests where a period's subject differs from that of the comparison.
report::Period period(std::string heading, std::vector<report::ClassEntry> classes,
                      std::string subject = "Алгебра")
{
    return {std::move(heading),
            report::makeReport({std::move(subject), "Иванова И. И.", std::move(classes)},
                               report::NumberFormat(","))};
}

// Pairs any class name with the counts of any sample, so one class can have different figures in
// each period and the changes can be taken from the samples' known results.
report::ClassEntry with(const char* name, int sample)
{
    return {name, samples::kClasses[static_cast<std::size_t>(sample)].counts};
}

// Three periods whose classes have the counts of samples::kClasses 0, 1 and
// 2, whose figures are worked out there: 5а in each, 5б gone in the second,
// 6а there alone.
Comparison threePeriods(const QString& subject = QStringLiteral("Алгебра"))
{
    report::setArithmeticMode();
    const std::vector<report::Period> periods = {
        period("1 четверть", {with("5а класс", 0), with("5б класс", 1)}),
        period("2 четверть", {with("5а класс", 1), with("6а класс", 2)}),
        period("Сейчас", {with("5а класс", 2), with("5б класс", 0)}),
    };
    // The class names are listed in the order the rows are expected in; 5б is missing from the
    // second period and 6а from the first and third, so no single period has all three.
    return document::makeComparison(
        report::compare(periods, report::NumberFormat(","), {"5а класс", "5б класс", "6а класс"}),
        subject, QStringLiteral("Иванова И. И."), samples::kDate);
}

// Changes are written with the minus sign U+2212, not the ASCII hyphen, and the comparisons are
// exact. Both strings stand before kTables because they are initialised in order of definition and
// the tables are built from them.
const QString kMinus = QStringLiteral("\u2212");
const QString kNone = QStringLiteral("нет в периоде");

// Each measure's table as text and as cells: a class, the three periods and
// a change after the second and the third.
// «Общее» by the report's rules: (96 + 79) / 2 = 87,5 → 88, (79 + 100) / 2 =
// 89,5 → 90 and 98 (halves to even); (39 + 58) / 2 = 48,5 → 48, 53, 43,5 → 44;
// pooled: 25000 / 42 → 3,57 (samples), 16900 / 46 = 367,4 → 3,67, 18100 / 50
// = 3,62; 2296 / 42 → 55, 2644 / 46 = 57,5 → 57, 2756 / 50 = 55,1 → 55.
const std::vector<std::vector<QStringList>> kTables = {
    {{"5а класс", "96", "79", kMinus + "17", "100", "+21"},
     {"5б класс", "79", kNone, "—", "96", "—"},
     {"6а класс", kNone, "100", "—", kNone, "—"},
     {"Общее", "88", "90", "+2", "98", "+8"}},
    {{"5а класс", "39", "58", "+19", "48", kMinus + "10"},
     {"5б класс", "58", kNone, "—", "39", "—"},
     {"6а класс", kNone, "48", "—", kNone, "—"},
     {"Общее", "48", "53", "+5", "44", kMinus + "9"}},
    {{"5а класс", "3,52", "3,63", "+0,11", "3,70", "+0,07"},
     {"5б класс", "3,63", kNone, "—", "3,52", "—"},
     {"6а класс", kNone, "3,70", "—", kNone, "—"},
     {"Общее", "3,57", "3,67", "+0,10", "3,62", kMinus + "0,05"}},
    {{"5а класс", "52", "57", "+5", "57", "0"},
     {"5б класс", "57", kNone, "—", "52", "—"},
     {"6а класс", kNone, "57", "—", kNone, "—"},
     {"Общее", "55", "57", "+2", "55", kMinus + "2"}},
};
// Titles follow the order of kTables, since the tests use one index for both. The headings are the
// class column plus the five columns each measure takes: three periods and two changes.
const QStringList kTitles = {"Успеваемость (%)", "Качество (%)", "Средний балл", "СОУ (%)"};
const QStringList kHeadings = {"Класс",     "1 четверть", "2 четверть",
                               "изменение", "Сейчас",     "изменение"};

TEST(ComparisonDocument, ColumnsGoMeasureByMeasureWithTheChangesBetween)
{
    const Comparison c = threePeriods();
    // Four measures times five columns; the class names are held in rows and not counted as a
    // column.
    ASSERT_EQ(c.columns.size(), 20u);
    EXPECT_EQ(c.rows, (QStringList {"5а класс", "5б класс", "6а класс", "Общее"}));
    // The quality of the second quarter, then its change from the first.
    EXPECT_EQ(document::columnHeading(c, 6), QStringLiteral("Качество (%)\n2 четверть"));
    // Column 7 is 1 × 5 + 2: the second measure, third column, which is the first change. Column
    // 19 is 3 × 5 + 4, the last change of the last measure.
    EXPECT_EQ(document::columnHeading(c, 7), QStringLiteral("Качество (%)\nизменение"));
    // The heading reads the same for both changes of a measure, so the longer wording has to name
    // the two periods it compares.
    EXPECT_EQ(document::columnWords(c, 7),
              QStringLiteral("Качество (%), изменение с «1 четверть» по «2 четверть»"));
    EXPECT_EQ(document::columnWords(c, 19),
              QStringLiteral("СОУ (%), изменение с «2 четверть» по «Сейчас»"));
    // A row's cells run through all measures, so measure m starts at m × 5; mid(1) drops the class
    // name. For quality and 5а, cells 5 to 9 are 39, 58, +19, 48 and −10.
    for (std::size_t m = 0; m < kTables.size(); ++m)
        for (std::size_t r = 0; r < kTables[m].size(); ++r)
            EXPECT_EQ(c.cells[r].mid(static_cast<qsizetype>(m) * 5, 5), kTables[m][r].mid(1))
                << m << " " << r;
}

TEST(ComparisonDocument, CopyHoldsATablePerMeasureInBothForms)
{
    const Comparison c = threePeriods();
    QString tables;
    // Each table starts with a line end of its own, which leaves a blank line after whatever
    // stands before it.
    for (std::size_t m = 0; m < kTables.size(); ++m) {
        tables += u'\n' + kTitles[m] + u'\n' + kHeadings.join(u'\t') + u'\n';
        for (const QStringList& row : kTables[m])
            tables += row.join(u'\t') + u'\n';
    }
    const QString text = document::tabSeparated(c);
    // The text is compared from both ends: the header and all tables exactly, with the blank line
    // that follows them, then the closing words of the note. The wording in between is left open.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Сравнение периодов по предмету:\tАлгебра\n"
                                               "Учитель:\tИванова И. И.\nДата:\t") +
                                document::dateText(samples::kDate) + u'\n' + tables + u'\n'))
        << text.toStdString();
    EXPECT_TRUE(
        text.endsWith(QStringLiteral("в баллах. «нет в периоде»: класса в периоде нет; «—»: "
                                     "показатель не рассчитан (причина — в отчете "
                                     "периода) или для изменения не хватает одного из "
                                     "двух периодов.\n")));

    const auto data = document::clipboardData(c);
    EXPECT_EQ(data->text(), text);
    const auto html = testing_support::htmlTables(data->html());
    // Asserted before indexing. It also shows that the header and the note are not tables in the
    // HTML, so a spreadsheet gets one table per measure.
    ASSERT_EQ(html.size(), kTables.size());
    for (std::size_t m = 0; m < kTables.size(); ++m) {
        std::vector<QStringList> expected {kHeadings};
        expected.insert(expected.end(), kTables[m].begin(), kTables[m].end());
        EXPECT_EQ(html[m], expected) << m;
    }
}

TEST(ComparisonDocument, UserTextIsNeitherMarkupNorACellBoundary)
{
    report::setArithmeticMode();
    // The subjects carry markup and a tab, and the first period's subject differs from the one
    // being compared, which is what puts it in brackets after that period's heading.
    const std::vector<report::Period> periods = {
        period("<i>1</i> & \tчетверть", {with("5а класс", 0)}, "<b>Геометрия</b>"),
        period("Сейчас", {with("5а класс", 1)}, "Алгебра\t<img src=x>")};
    const Comparison c = document::makeComparison(
        report::compare(periods, report::NumberFormat(",")), QStringLiteral("Алгебра\t<img src=x>"),
        QStringLiteral("И & К"), samples::kDate);
    const QString heading = QStringLiteral("<i>1</i> & \tчетверть (<b>Геометрия</b>)");
    EXPECT_EQ(c.periods.value(0), heading);
    const QString html = document::html(c);
    EXPECT_FALSE(html.contains(QStringLiteral("<img")));
    EXPECT_FALSE(html.contains(QStringLiteral("<i>")));
    // The tag is searched for together with its word, so bold type that the document uses for its
    // own text would not fail the check.
    EXPECT_FALSE(html.contains(QStringLiteral("<b>Геометрия")));
    // HTML folds the blank the tab became with the one beside it.
    EXPECT_EQ(testing_support::htmlTable(html).front().value(1),
              QStringLiteral("<i>1</i> & четверть (<b>Геометрия</b>)"));
    // A tab cannot be quoted in tab-separated text: it reads as a blank.
    const QString text = document::tabSeparated(c);
    EXPECT_TRUE(text.startsWith(
        QStringLiteral("Сравнение периодов по предмету:\tАлгебра <img src=x>\nУчитель:\tИ & К\n")));
    // Here the tab becomes a blank next to the one already typed and both stay, so there are two
    // blanks after the ampersand where the HTML shows one.
    EXPECT_TRUE(text.contains(QStringLiteral("Класс\t<i>1</i> &  четверть (<b>Геометрия</b>)\t")));

    // The chart's labels are rich text: escaped there too.
    const auto chart = document::makePeriodsChart(c.charts[0]);
    auto* bars = qobject_cast<QHorizontalBarSeries*>(chart->series().value(0));
    ASSERT_NE(bars, nullptr);
    // The label keeps the tab and is escaped once, so "<i>1</i>" is stored as
    // "&lt;i&gt;1&lt;/i&gt;" and displays as typed.
    EXPECT_EQ(bars->barSets().value(0)->label(), heading.toHtmlEscaped());
}

// The success and quality charts: a bar set per period in order, a category
// per row with the first on top, no bar where a class is missing, and fills
// that a black-and-white print tells apart.
TEST(ComparisonChart, APeriodIsABarSetOfGreyOrHatching)
{
    const Comparison c = threePeriods();
    ASSERT_TRUE(c.charts[0].worthDrawing());
    EXPECT_EQ(c.charts[0].title, QStringLiteral("Успеваемость (%) по периодам"));
    EXPECT_EQ(c.charts[1].title, QStringLiteral("Качество (%) по периодам"));
    const auto chart = document::makePeriodsChart(c.charts[1]);
    auto* bars = qobject_cast<QHorizontalBarSeries*>(chart->series().value(0));
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 3);
    const auto axis = chart->axes(Qt::Vertical);
    ASSERT_EQ(axis.size(), 1);
    EXPECT_EQ(qobject_cast<QBarCategoryAxis*>(axis[0])->categories(),
              (QStringList {"Общее", "6а класс", "5б класс", "5а класс"}));
    // Values run from the bottom of the chart up: «Общее», 6а, 5б, 5а. A missing class is a 0 in
    // its place, which keeps later values on their own rows: the first period has no 6а and reads
    // 48, 0, 58, 39.
    const QList<QList<qreal>> quality = {{48, 0, 58, 39}, {53, 48, 0, 58}, {44, 0, 39, 48}};
    std::set<std::pair<int, int>> fills;  // grey level and pattern
    for (int p = 0; p < 3; ++p) {
        QBarSet* set = bars->barSets()[p];
        EXPECT_EQ(set->label(), c.periods[p]);
        QList<qreal> values;
        for (int i = 0; i < set->count(); ++i)
            values << set->at(i);
        EXPECT_EQ(values, quality[p]) << p;
        EXPECT_EQ(set->borderColor(), QColor(Qt::black));
        // The set drops duplicates, so a size of three below means no two periods share both grey
        // level and pattern; two of them may still share one of these.
        fills.insert({qGray(set->brush().color().rgb()), set->brush().style()});
    }
    EXPECT_EQ(fills.size(), 3u);
    // The report on screen darkest, the first period lightest.
    EXPECT_LT(qGray(bars->barSets()[2]->brush().color().rgb()), 64);
    // Grey levels run from 0, black, to 255, white, so the bounds of 64 and 200 keep the two outer
    // periods far apart on paper.
    EXPECT_GT(qGray(bars->barSets()[0]->brush().color().rgb()), 200);
    EXPECT_TRUE(bars->isLabelsVisible());
    EXPECT_EQ(chart->legend()->markers(bars).size(), 3);
}

TEST(ComparisonPdf, HoldsTheHeaderEveryTableTheNoteAndBothCharts)
{
    const Comparison c = threePeriods();
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("сравнение.pdf"));
    document::savePdf(c, saved);
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    {
        // The inner block destroys the printer before its file is read back, so the PDF is
        // finished by then. Saved and printed files then go through the same checks.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        document::print(c, printer);
    }
    for (const QString& path : {saved, printed}) {
        SCOPED_TRACE(path.toStdString());
        // Raw mode gives the text in drawing order, and simplified() turns line ends into blanks,
        // so a phrase that wraps on the page is still found as one.
        const QString raw = testing_support::pdfText(path, QStringLiteral("-raw")).simplified();
        QStringList inOrder {QStringLiteral("Сравнение периодов по предмету: Алгебра"),
                             QStringLiteral("Учитель: Иванова И. И."),
                             QStringLiteral("Дата: ") + document::dateText(samples::kDate)};
        for (std::size_t m = 0; m < kTables.size(); ++m) {
            inOrder << kTitles[m] << kHeadings.join(u' ');
            for (const QStringList& row : kTables[m])
                inOrder << row.join(u' ');
        }
        // The first chart's title is matched only by its ending. If the quality title stood there
        // alone, this ending would use it up and the full title after it would not be found.
        inOrder << QStringLiteral("Периоды — по порядку") << QStringLiteral("по периодам")
                << QStringLiteral("Качество (%) по периодам");
        // Each search starts after the previous match, so the headings, which are the same for all
        // four measures, must really occur four times and in order. After a miss the position
        // stays put, so one missing phrase doesn't make the later ones fail too.
        qsizetype at = 0;
        for (const QString& words : inOrder) {
            const qsizetype found = raw.indexOf(words, at);
            EXPECT_GE(found, 0) << words.toStdString() << "\n" << raw.toStdString();
            if (found >= 0)
                at = found + words.size();
        }
        // The legends name the periods.
        EXPECT_GE(raw.count(QStringLiteral("2 четверть")), 4 + 2);
    }
}

}  // namespace
