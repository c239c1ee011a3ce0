// The clipboard's two forms: tab-separated text for a spreadsheet, an HTML
// table for a word processor.
#include "document/document.h"
#include "samples.h"
#include "support/tables.h"

#include <QMimeData>
#include <gtest/gtest.h>

namespace {

using document::Report;
using testing_support::htmlTable;

QString headerText(const Report& r)
{
    return QStringLiteral("Отчет по предмету:\t%1\nУчитель:\t%2\nДата:\t%3\n\n")
        .arg(r.subject, r.teacher, document::dateText(r.date));
}

const QString kHeadingRow =
    QStringLiteral("Класс\tКол-во учащихся\tУчащиеся на 4 и 5\tУчащиеся на 3\tНеуспевающие\t"
                   "Успеваемость (%)\tКачество (%)\n");

std::vector<QStringList> expectedTable(const Report& r)
{
    std::vector<QStringList> rows {{QStringLiteral("Класс"), QStringLiteral("Кол-во учащихся"),
                                    QStringLiteral("Учащиеся на 4 и 5"),
                                    QStringLiteral("Учащиеся на 3"), QStringLiteral("Неуспевающие"),
                                    QStringLiteral("Успеваемость (%)"),
                                    QStringLiteral("Качество (%)")}};
    for (const auto& row : r.classes)
        rows.push_back(samples::cells(row));
    if (r.overall)
        rows.push_back(samples::cells(*r.overall));
    return rows;
}

TEST(TabSeparated, ThreeClassesFillHeaderHeadingsRowsAndOverall)
{
    const Report r = samples::report(3);
    EXPECT_EQ(document::tabSeparated(r),
              headerText(r) + kHeadingRow +
                  QStringLiteral("5а класс\t23\t9\t13\t1\t96\t39\n"
                                 "5б класс\t19\t11\t4\t4\t79\t58\n"
                                 "6а класс\t27\t13\t14\t0\t100\t48\n"
                                 "Общее\t69\t33\t31\t5\t92\t48\n"));
}

TEST(TabSeparated, OneClassHasNoOverallRow)
{
    const Report r = samples::report(1);
    EXPECT_EQ(document::tabSeparated(r),
              headerText(r) + kHeadingRow + QStringLiteral("5а класс\t23\t9\t13\t1\t96\t39\n"));
}

TEST(TabSeparated, FailedReportKeepsWhatTheWindowShows)
{
    const Report r = samples::failedReport();
    EXPECT_EQ(document::tabSeparated(r),
              headerText(r) + kHeadingRow +
                  QStringLiteral("5а класс\t23\t9\t13\t1\t96\t39\n"
                                 "5б класс\tabc\t\t\t\t\t\n"
                                 "6а класс\t\t\t\t\t\t\n"
                                 "Общее\t\t\t\t\t\t\n"));
}

TEST(TabSeparated, DateInTheUsersLocale)
{
    EXPECT_EQ(document::dateText(samples::kDate), QStringLiteral("среда, 5 марта 2025 г."));
}

TEST(Html, TableHoldsHeadingsAndEveryFigure)
{
    for (int n : {1, 3, 14}) {
        SCOPED_TRACE(n);
        const Report r = samples::report(n);
        EXPECT_EQ(htmlTable(document::html(r)), expectedTable(r));
    }
    const Report failed = samples::failedReport();
    EXPECT_EQ(htmlTable(document::html(failed)), expectedTable(failed));
}

// User text typed with markup, an ampersand, tabs and line breaks.
class UserText : public ::testing::Test {
protected:
    void SetUp() override
    {
        r = samples::report(3);
        r.subject = QStringLiteral("<img src=x> & <b>Алгебра</b>\tи геометрия");
        r.teacher = QStringLiteral("Иванова\tИ.\nИ.&amp;");
        r.classes[0].name = QStringLiteral("<b>5а</b>\t&\r\nкласс");
        r.classes[1].figures[0] = QStringLiteral("1\t2");
    }
    Report r;
};

TEST_F(UserText, TabsAndLineBreaksDoNotShiftSpreadsheetCells)
{
    const QStringList lines = document::tabSeparated(r).split(u'\n');
    ASSERT_EQ(lines.size(), 3 + 1 + 1 + 4 + 1);  // header, blank, headings, rows, end
    EXPECT_EQ(lines[0].split(u'\t'),
              QStringList({"Отчет по предмету:", "<img src=x> & <b>Алгебра</b> и геометрия"}));
    EXPECT_EQ(lines[1].split(u'\t'), QStringList({"Учитель:", "Иванова И. И.&amp;"}));
    for (int i = 4; i < 9; ++i)
        EXPECT_EQ(lines[i].split(u'\t').size(), 7) << lines[i].toStdString();
    EXPECT_EQ(lines[5].split(u'\t')[0], QStringLiteral("<b>5а</b> &  класс"));
    EXPECT_EQ(lines[6].split(u'\t')[1], QStringLiteral("1 2"));
}

TEST_F(UserText, HtmlShowsMarkupAsTyped)
{
    const QString html = document::html(r);
    EXPECT_FALSE(html.contains(QStringLiteral("<img")));
    EXPECT_FALSE(html.contains(QStringLiteral("<b>Алгебра")));
    EXPECT_FALSE(html.contains(QStringLiteral("<b>5а")));

    QTextDocument text;
    text.setHtml(html);
    const QString shown = text.toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("<img src=x> & <b>Алгебра</b> и геометрия")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Иванова И. И.&amp;")));
    // HTML shows a run of blanks as one.
    EXPECT_EQ(htmlTable(html)[1][0], QStringLiteral("<b>5а</b> & класс"));
}

TEST(Clipboard, CarriesBothForms)
{
    const Report r = samples::report(3);
    const auto data = document::clipboardData(r);
    ASSERT_TRUE(data->hasText());
    ASSERT_TRUE(data->hasHtml());
    EXPECT_EQ(data->text(), document::tabSeparated(r));
    EXPECT_EQ(data->html(), document::html(r));
}

TEST(Report, EmptyUntilSomethingIsShown)
{
    EXPECT_TRUE(Report {}.isEmpty());
    EXPECT_FALSE(samples::report(1).isEmpty());
}

TEST(ColumnHeading, DropsTheCaptionsColon)
{
    EXPECT_EQ(document::columnHeading(QStringLiteral("Качество (%):")),
              QStringLiteral("Качество (%)"));
    EXPECT_EQ(document::columnHeading(QStringLiteral("Общее")), QStringLiteral("Общее"));
    EXPECT_EQ(document::columnHeading(QStringLiteral("Учащиеся на 3: ")),
              QStringLiteral("Учащиеся на 3"));
}

}  // namespace
