// The clipboard's two forms: tab-separated text for a spreadsheet, an HTML
// table for a word processor.
#include "document/document.h"
#include "samples.h"
#include "support/tables.h"

#include <QMimeData>
#include <gtest/gtest.h>

namespace {

using document::Report;
using testing_support::htmlTables;

// Three label and value pairs split by tabs, then a blank line that parts the header from the
// table. The three-argument arg() fills all places in one pass, so a "%2" inside a subject would
// stay as it is.
QString headerText(const Report& r)
{
    return QStringLiteral("Отчет по предмету:\t%1\nУчитель:\t%2\nДата:\t%3\n\n")
        .arg(r.subject, r.teacher, document::dateText(r.date));
}

// Seven headings and the closing line end, kept as literals rather than built from
// columnHeading(), so a changed caption shows up here as a difference.
const QString kHeadingRow =
    QStringLiteral("Класс\tКол-во учащихся\tУчащиеся на 4 и 5\tУчащиеся на 3\tНеуспевающие\t"
                   "Успеваемость (%)\tКачество (%)\n");

// The measures section up to its footnote: a blank line, the title, the
// headings, then these rows.
QString measuresText(const QString& rows)
{
    // The leading line end makes the blank line, because the main table's last row has already
    // ended its own. The rows passed in must each bring their final line end.
    return QStringLiteral("\nДополнительные показатели\nКласс\tСредний балл\tСОУ (%)\tПроверка\n") +
        rows;
}

// The text before the footnote, which is its last paragraph, and the footnote.
std::pair<QString, QString> splitFootnote(const QString& text)
{
    // The last blank line is the divider, so this works as long as the footnote has no blank line
    // inside. The first part keeps the line end of its last row: "a\n\nb\n" gives "a\n" and "b\n".
    // With no blank line at all, at is -1 and the first part comes out empty, which fails the
    // comparisons.
    const qsizetype at = text.lastIndexOf(QStringLiteral("\n\n"));
    return {text.left(at + 1), text.mid(at + 2)};
}

// Two dashes and the reason, the three cells after the name in an overall row without measures.
// Callers put «Общее» and a tab before it and the line end after it.
const QString kMissing = QStringLiteral("—\t—\tНе рассчитано: не у всех классов есть показатели");

// The main table as rows of cells, headings first. The cells come from the report under test, so a
// comparison with it checks the layout and not the arithmetic; the FromReport tests compare the
// figures with those worked out by hand.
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

// The overall counts are sums, such as 23 + 19 + 27 = 69. The overall 92 agrees with the mean of
// the class percentages, (96 + 79 + 100) / 3 = 91.67, while 64 of 69 pupils taken together would
// give 93. The average mark is taken over all pupils: 81 + 69 + 100 = 250 points, and 250 / 69 =
// 3,62.
TEST(TabSeparated, ThreeClassesFillHeaderHeadingsRowsOverallAndMeasures)
{
    const Report r = samples::report(3);
    EXPECT_EQ(splitFootnote(document::tabSeparated(r)).first,
              headerText(r) + kHeadingRow +
                  QStringLiteral("5а класс\t23\t9\t13\t1\t96\t39\n"
                                 "5б класс\t19\t11\t4\t4\t79\t58\n"
                                 "6а класс\t27\t13\t14\t0\t100\t48\n"
                                 "Общее\t69\t33\t31\t5\t92\t48\n") +
                  measuresText(QStringLiteral("5а класс\t3,52\t52\t\n"
                                              "5б класс\t3,63\t57\t\n"
                                              "6а класс\t3,70\t57\t\n"
                                              "Общее\t3,62\t56\t\n")));
}

// With a single class the overall row is absent from both tables, so the measures section ends
// with the class's own row.
TEST(TabSeparated, OneClassHasNoOverallRow)
{
    const Report r = samples::report(1);
    EXPECT_EQ(splitFootnote(document::tabSeparated(r)).first,
              headerText(r) + kHeadingRow + QStringLiteral("5а класс\t23\t9\t13\t1\t96\t39\n") +
                  measuresText(QStringLiteral("5а класс\t3,52\t52\t\n")));
}

TEST(TabSeparated, StoppedReportSaysWhyAndLeavesOutWhatItDidNotWrite)
{
    // Made over a finished report of the same classes, whose figures the
    // window still shows beside «abc»: none of them passes for this report's.
    // Measures only for the class the report finished.
    const Report r = samples::failedReport();
    // chopped(1) takes away the header's blank line, so the reason stands directly under the date;
    // the two line ends at the close put the blank line back. The reason and the note are two
    // cells of one row, and the class is counted from one.
    const QString header = headerText(r).chopped(1) +
        QStringLiteral("Отчет остановлен ошибкой в классе 2 («5б класс»), поле «количество "
                       "человек в классе»: 'abc' is not a valid floating point value.\t"
                       "Показатели, которые отчет не рассчитал, не приводятся.\n\n");
    // The main table leaves a missing figure empty but keeps its tabs, so later cells stay in
    // their columns, and «abc» stands as typed. The measures table marks the same gaps with dashes
    // and a reason.
    EXPECT_EQ(splitFootnote(document::tabSeparated(r)).first,
              header + kHeadingRow +
                  // Graded 3 comes after every class: this report stopped first.
                  QStringLiteral("5а класс\t23\t9\t\t1\t96\t39\n"
                                 "5б класс\tabc\t\t\t\t\t\n"
                                 "6а класс\t\t\t\t\t\t\n"
                                 "Общее\t\t\t\t\t\t\n") +
                  measuresText(QStringLiteral("5а класс\t3,52\t52\t\n"
                                              "5б класс\t—\t—\tНе рассчитан\n"
                                              "6а класс\t—\t—\tНе рассчитан\n"
                                              "Общее\t") +
                               kMissing + u'\n'));
}

// One class that does not add up is enough to take the measures from the overall row, while the
// classes before it keep theirs.
TEST(TabSeparated, ClassThatDoesNotAddUpHasNoMeasuresAndNeitherHasTheOverallRow)
{
    // 25/5/10/7/3: 92 and 9200 / 25 = 368 → 3,68; 1440 / 25 = 57 r 15 → 58.
    // 20/2/8/6/4: 68 and 6800 / 20 = 340 → 3,40; 992 / 20 = 49 r 12 → 50.
    // 25/5/10/8/3: 26 graded or failing of 25 pupils.
    const Report r = samples::offByOneReport();
    // The expected text is the whole measures section, compared with the same number of characters
    // from the end of the part before the footnote. The header and the main table are not looked
    // at here.
    const QString expected = measuresText(QStringLiteral("5а класс\t3,68\t58\t\n"
                                                         "6а класс\t3,40\t50\t\n"
                                                         "7а класс\t—\t—\t")) +
        QStringLiteral("Сумма оценок и неуспевающих (26) больше числа учащихся (25)\nОбщее\t") +
        kMissing + u'\n';
    EXPECT_EQ(splitFootnote(document::tabSeparated(r)).first.right(expected.size()), expected);
}

// The document of the report a results window shows: the rows worked out by
// hand, from the counts typed, through the report's value.
TEST(FromReport, RowsAreTheFiguresWorkedOutByHand)
{
    const Report r = samples::report(14);
    // The loop below indexes up to 13, so a wrong size has to end the test here.
    ASSERT_EQ(r.classes.size(), 14u);
    for (std::size_t i = 0; i < 14; ++i) {
        EXPECT_EQ(r.classes[i].name, samples::kClasses[i].name);
        EXPECT_EQ(r.classes[i].figures, samples::kClasses[i].figures) << i;
        // The third entry is the text of the check column, empty for a class whose counts add up.
        EXPECT_EQ(r.classes[i].measures,
                  (std::array<QString, 3> {samples::kMeasures[i].first,
                                           samples::kMeasures[i].second, QString()}))
            << i;
    }
    // An assertion rather than an expectation, since the next line dereferences the optional.
    ASSERT_TRUE(r.overall);
    EXPECT_EQ(r.overall->figures, samples::kOverall14);
    EXPECT_EQ(samples::report(3).overall->figures, samples::kOverall3);
    EXPECT_TRUE(r.stopped.isEmpty());
    EXPECT_FALSE(samples::report(1).overall);
}

TEST(FromReport, NothingBeforeTheFirstReport)
{
    // Only the header is set and no report has run. The document still counts as empty although it
    // has a subject, so isEmpty() does not go by the header texts.
    report::ShownReport shown;
    shown.setHeader("Алгебра", "Иванова И. И.");
    const Report r = document::makeDocument(shown, samples::kDate);
    EXPECT_TRUE(r.isEmpty());
    EXPECT_EQ(r.subject, QStringLiteral("Алгебра"));
}

// A class with no name chosen shows on screen the name an earlier report
// wrote there: a finished report's document shows it too, as the screen
// does; a stopped report's names only what it was given.
TEST(FromReport, NamelessClassKeepsTheNameOnScreenOnlyInAFinishedReport)
{
    // shownAfter() runs the listed reports one after another on the same shown state. The second
    // run has no name for its second class, so the name expected below can come only from the
    // first run.
    std::vector<report::ClassEntry> nameless = samples::firstClasses(2);
    nameless[1].name.reset();
    EXPECT_EQ(samples::shownAfter({samples::firstClasses(2), nameless}).classes[1].name,
              QStringLiteral("5б класс"));
    // A count that is not a number stops the second run. The missing name is still in place from
    // above, so the two expectations differ just in whether the last report finished.
    nameless[0].counts[report::Count::Failing] = "x";
    EXPECT_EQ(samples::shownAfter({samples::firstClasses(2), nameless}).classes[1].name, QString());
}

TEST(TabSeparated, FootnoteStatesTheFormulasAndTheRounding)
{
    // The footnote is checked by pieces, so wording between them may change without breaking the
    // test.
    const QString footnote = splitFootnote(document::tabSeparated(samples::report(3))).second;
    for (const char* words :
         {"Средний балл = (5·n5 + 4·n4 + 3·n3 + 2·n2) / (N − nн/а), до сотых.",
          "СОУ (степень обученности учащихся) = (100·n5 + 64·n4 + 36·n3 + 16·n2 + 7·nн/а) / N, "
          "в целых процентах.",
          "nн/а — не аттестованные, они входят в неуспевающих; n2 — остальные неуспевающие, они "
          "считаются с оценкой 2",
          "освобождённые не входят ни в один показатель", "ровно половина — от нуля (вверх)",
          "«—»: показатель не рассчитан"})
        EXPECT_TRUE(footnote.contains(QString::fromUtf8(words))) << words;
    // The one line end is the closing one. A break inside would spread the footnote over several
    // spreadsheet rows, and a blank line inside would mislead splitFootnote().
    EXPECT_EQ(footnote.count(u'\n'), 1) << "one line";
    // This clause explains the overall row, so it belongs to a report of several classes. For one
    // class the sentence must end right after «класса», which the next check proves by including
    // the full stop and the word that follows.
    EXPECT_TRUE(footnote.contains(QStringLiteral("N — учащиеся класса, для «Общее» — всех классов "
                                                 "вместе.")));
    // One class: no overall row to explain.
    EXPECT_TRUE(splitFootnote(document::tabSeparated(samples::report(1)))
                    .second.contains(QStringLiteral("N — учащиеся класса. Округление")));
}

TEST(TabSeparated, DateInTheUsersLocale)
{
    // The weekday and the month are written out in Russian, so the expected text is tied to the
    // sample date.
    EXPECT_EQ(document::dateText(samples::kDate), QStringLiteral("среда, 5 марта 2025 г."));
}

TEST(Html, TablesHoldHeadingsEveryFigureAndTheMeasures)
{
    // One class gives tables without an overall row, three and fourteen give tables with one.
    for (int n : {1, 3, 14}) {
        SCOPED_TRACE(n);
        const Report r = samples::report(n);
        const auto tables = htmlTables(document::html(r));
        // Both tables are indexed below, so a missing one must end the test here.
        ASSERT_EQ(tables.size(), 2u);
        EXPECT_EQ(tables[0], expectedTable(r));
        std::vector<QStringList> measures = samples::measuresRows(n);
        // measuresRows() holds the rows without their headings, while the table read back from the
        // HTML has the headings as its first row.
        measures.insert(measures.begin(), samples::kMeasuresHeadings);
        EXPECT_EQ(tables[1], measures);
    }
    const Report failed = samples::failedReport();
    EXPECT_EQ(htmlTables(document::html(failed))[0], expectedTable(failed));
    // Five rows: the headings, three classes and «Общее». The stopped report keeps a row for the
    // classes it never reached.
    EXPECT_EQ(htmlTables(document::html(failed))[1].size(), 5u);
    QTextDocument text;
    text.setHtml(document::html(failed));
    EXPECT_TRUE(text.toPlainText().contains(
        QStringLiteral("Отчет остановлен ошибкой в классе 2 («5б класс»)")));
}

TEST(Html, MeasuresFollowTheTableWithTheirTitleAndFootnote)
{
    QTextDocument text;
    text.setHtml(document::html(samples::offByOneReport()));
    const QString shown = text.toPlainText();
    const qsizetype title = shown.indexOf(samples::kMeasuresTitle);
    const qsizetype footnote = shown.indexOf(QStringLiteral("Средний балл = (5·n5 + 4·n4"));
    // indexOf() finds the first «Общее», which is the main table's overall row, so the title must
    // come after that table. A missing title gives -1 and fails here too.
    ASSERT_GT(title, shown.indexOf(QStringLiteral("Общее")));
    // The text searched for is the check of the last class, so the footnote has to follow the rows
    // of the measures table and not just its title.
    EXPECT_GT(footnote, shown.indexOf(QStringLiteral("больше числа учащихся (25)")));
    EXPECT_GT(footnote, title);
    EXPECT_EQ(
        htmlTables(document::html(samples::offByOneReport()))[1],
        (std::vector<QStringList> {
            samples::kMeasuresHeadings,
            {"5а класс", "3,68", "58", ""},
            {"6а класс", "3,40", "50", ""},
            {"7а класс", "—", "—", "Сумма оценок и неуспевающих (26) больше числа учащихся (25)"},
            {"Общее", "—", "—", "Не рассчитано: не у всех классов есть показатели"},
        }));
}

// The counts a class slot has no field for stand in the measures table, each
// only where a class shown has one: as typed, an empty text as 0, and for
// «Общее» the classes' together.
TEST(Html, PupilsNotGradedAndExemptAreColumnsWhereAClassHasThem)
{
    const Report r = samples::shownAfter({samples::countedClasses()});
    std::vector<QStringList> rows = samples::kCountedRows;
    rows.insert(rows.begin(), samples::kCountedHeadings);
    EXPECT_EQ(htmlTables(document::html(r))[1], rows);
    // The same rows in their tab-separated form. Nothing may follow them before the footnote,
    // hence endsWith().
    QString text = samples::kCountedHeadings.join(u'\t') + u'\n';
    for (const QStringList& row : samples::kCountedRows)
        text += row.join(u'\t') + u'\n';
    EXPECT_TRUE(splitFootnote(document::tabSeparated(r)).first.endsWith(text))
        << document::tabSeparated(r).toStdString();
    // The main table is the one it always was.
    EXPECT_EQ(htmlTables(document::html(r))[0], expectedTable(samples::report(3)));

    // Only the column of a count some class has; as typed, or why not.
    const Report exempt = samples::shownAfter({samples::countedClasses("0", "2,0")});
    // «Не аттестовано» is left out because its count is zero in all classes, and the check column
    // stays last.
    EXPECT_EQ(htmlTables(document::html(exempt))[1][0],
              (QStringList {"Класс", "Средний балл", "СОУ (%)", "Освобождено", "Проверка"}));
    // "2,0" is accepted as a whole number and shown as typed. The measures are the same 3,63 and
    // 57 as without exempt pupils, since these enter no measure.
    EXPECT_EQ(htmlTables(document::html(exempt))[1][2],
              (QStringList {"5б класс", "3,63", "57", "2,0", ""}));
    // A text that is not a number still brings up its column, so the reader sees what was typed
    // beside the reason. It cannot be summed, so «Общее» has a dash there. The empty count of
    // exempt pupils brings up no column.
    const Report odd = samples::shownAfter({samples::countedClasses("x", "")});
    EXPECT_EQ(htmlTables(document::html(odd))[1],
              (std::vector<QStringList> {
                  {"Класс", "Средний балл", "СОУ (%)", "Не аттестовано", "Проверка"},
                  {"5а класс", "—", "—", "x", "Не все числа — целые неотрицательные"},
                  {"5б класс", "3,63", "57", "0", ""},
                  {"6а класс", "3,70", "57", "0", ""},
                  {"Общее", "—", "—", "—", "Не рассчитано: не у всех классов есть показатели"}}));

    // Zeros are none: the document of a report without them.
    const Report zeros = samples::shownAfter({samples::countedClasses("0", "00")});
    // "00" is zero by its value, not by its spelling. Both forms must match the plain report to
    // the character, footnote included.
    EXPECT_EQ(document::tabSeparated(zeros), document::tabSeparated(samples::report(3)));
    EXPECT_EQ(document::html(zeros), document::html(samples::report(3)));
}

// User text typed with markup, an ampersand, tabs and line breaks.
class UserText : public ::testing::Test {
protected:
    // The texts are written straight into the finished document, so the tests of this fixture show
    // what tabSeparated() and html() do with them, whatever makeDocument() might do earlier. The
    // tab in a figure covers a cell that is not a name.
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
    // The sum below comes to 19 lines, the last one empty because the text ends with a line end. A
    // line break let through from the teacher or the class name would raise the number and shift
    // the indices used further down.
    const QStringList lines = document::tabSeparated(r).split(u'\n');
    // Header, blank, headings, rows; blank, title, headings, rows; blank,
    // footnote, end.
    ASSERT_EQ(lines.size(), 3 + 1 + 1 + 4 + 1 + 1 + 1 + 4 + 1 + 1 + 1);
    EXPECT_EQ(lines[0].split(u'\t'),
              QStringList({"Отчет по предмету:", "<img src=x> & <b>Алгебра</b> и геометрия"}));
    EXPECT_EQ(lines[1].split(u'\t'), QStringList({"Учитель:", "Иванова И. И.&amp;"}));
    for (int i = 4; i < 9; ++i)
        EXPECT_EQ(lines[i].split(u'\t').size(), 7) << lines[i].toStdString();
    // Each control character becomes one blank, so the carriage return and the line feed together
    // leave two before «класс».
    EXPECT_EQ(lines[5].split(u'\t')[0], QStringLiteral("<b>5а</b> &  класс"));
    EXPECT_EQ(lines[6].split(u'\t')[1], QStringLiteral("1 2"));
    for (int i = 11; i < 16; ++i)
        EXPECT_EQ(lines[i].split(u'\t').size(), 4) << lines[i].toStdString();
    EXPECT_EQ(lines[12].split(u'\t')[0], QStringLiteral("<b>5а</b> &  класс"));
}

TEST_F(UserText, HtmlShowsMarkupAsTyped)
{
    const QString html = document::html(r);
    // The patterns in these three checks include the user's own words or tag, so bold markup that
    // html() may write itself does not disturb them.
    EXPECT_FALSE(html.contains(QStringLiteral("<img")));
    EXPECT_FALSE(html.contains(QStringLiteral("<b>Алгебра")));
    EXPECT_FALSE(html.contains(QStringLiteral("<b>5а")));

    QTextDocument text;
    // Reading the HTML back shows what a word processor would display: the escaped text must come
    // out again with its tags visible.
    text.setHtml(html);
    const QString shown = text.toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("<img src=x> & <b>Алгебра</b> и геометрия")));
    // The typed "&amp;" must survive as five characters. If its ampersand were not escaped, it
    // would be shown as a plain "&".
    EXPECT_TRUE(shown.contains(QStringLiteral("Иванова И. И.&amp;")));
    // HTML shows a run of blanks as one.
    const auto tables = htmlTables(html);
    ASSERT_EQ(tables.size(), 2u);
    // Row 1 is the first class, below the headings. The name stands in both tables, so both are
    // checked for escaping.
    EXPECT_EQ(tables[0][1][0], QStringLiteral("<b>5а</b> & класс"));
    EXPECT_EQ(tables[1][1][0], QStringLiteral("<b>5а</b> & класс"));
}

TEST(Clipboard, CarriesBothForms)
{
    const Report r = samples::report(3);
    // The two forms are compared with the functions tested above, so their content needs no second
    // check here; what matters is that both are offered together.
    const auto data = document::clipboardData(r);
    ASSERT_TRUE(data->hasText());
    ASSERT_TRUE(data->hasHtml());
    EXPECT_EQ(data->text(), document::tabSeparated(r));
    EXPECT_EQ(data->html(), document::html(r));
}

TEST(Report, EmptyUntilSomethingIsShown)
{
    // A default report has neither classes nor a header. One class is enough to make it count as
    // filled.
    EXPECT_TRUE(Report {}.isEmpty());
    EXPECT_FALSE(samples::report(1).isEmpty());
}

TEST(ColumnHeading, IsTheClassBlocksCaptionWithoutItsColon)
{
    // The colon is added back to the heading and compared with the caption from describe(), for
    // each figure in kFigures, so the headings cannot drift from the captions unnoticed.
    for (const report::Figure f : report::kFigures)
        EXPECT_EQ(document::columnHeading(f) + u':',
                  QString::fromUtf8(report::describe(f).caption));
}

}  // namespace
