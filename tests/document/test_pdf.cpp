// The printed document, read back from the PDF as text: the header, the
// headings in order, every figure, the measures table and its footnote, the
// chart for two classes or more, each below the one before; and a save that
// fails, leaving nothing behind and nothing damaged.
#include "document/output.h"
#include "samples.h"
#include "support/filesizelimit.h"
#include "support/poppler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using document::Report;
using testing_support::FileSizeLimit;
using testing_support::pdfText;
using testing_support::poppler;

const QString kChartTitle = QStringLiteral("Успеваемость и качество по классам");
const QString kFootnoteStart =
    QStringLiteral("Средний балл = (5·n5 + 4·n4 + 3·n3 + 2·n2) / (N − nн/а)");

// Everything in drawing order up to the footnote, blanks and line ends as
// single spaces: the measures table holds these rows.
QString inOrder(const Report& r, const std::vector<QStringList>& measures)
{
    QStringList words {QStringLiteral("Отчет по предмету:"),
                       r.subject,
                       QStringLiteral("Учитель:"),
                       r.teacher,
                       QStringLiteral("Дата:"),
                       document::dateText(r.date)};
    if (!r.stopped.isEmpty())
        words << r.stopped
              << QStringLiteral("Показатели, которые отчет не рассчитал, не приводятся.");
    words << QStringLiteral("Класс");
    for (const report::Figure f : report::kFigures)
        words << document::columnHeading(f);
    for (const auto& row : r.classes)
        words << samples::cells(row);
    if (r.overall)
        words << samples::cells(*r.overall);
    words << samples::kMeasuresTitle << samples::kMeasuresHeadings;
    for (const QStringList& row : measures)
        words << row;
    words << kFootnoteStart;
    return words.join(u' ').simplified();
}

// A word of a page and where it stands, in points from the page's top left.
struct Word {
    QString text;
    int page;
    qreal top, bottom;
};

std::vector<Word> words(const QString& path)
{
    const QString boxes = poppler(QStringLiteral("pdftotext"),
                                  {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                   QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    static const QRegularExpression element(QStringLiteral(
        "<page |<word [^>]*yMin=\"([0-9.]+)\"[^>]*yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<Word> result;
    int page = -1;
    for (const auto& m : element.globalMatch(boxes)) {
        if (m.captured(0).startsWith(QStringLiteral("<page")))
            ++page;
        else
            result.push_back(
                {m.captured(3), page, m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return result;
}

// The nth word with this text.
Word find(const std::vector<Word>& all, const QString& text, int nth = 0)
{
    for (const Word& w : all)
        if (w.text == text && nth-- == 0)
            return w;
    ADD_FAILURE() << "no " << text.toStdString();
    return {};
}

// Lower on the page, or on a later page.
bool below(const Word& lower, const Word& upper)
{
    return lower.page > upper.page || (lower.page == upper.page && lower.top > upper.bottom);
}

// Each row stands on a line of its own, its cells apart in their columns.
void expectRowsOnLines(const QString& layoutText, const Report& r)
{
    QList<QStringList> lines;
    for (const QString& line : layoutText.split(u'\n'))
        lines << line.trimmed().split(QRegularExpression(QStringLiteral("\\s{2,}")));
    std::vector<document::Row> rows = r.classes;
    if (r.overall)
        rows.push_back(*r.overall);
    for (const auto& row : rows)
        EXPECT_TRUE(lines.contains(samples::cells(row))) << row.name.toStdString();
}

// Each row of the measures table stands on a line of its own, in order. The
// check column starts a blank after the measures, so the cells are not told
// apart by wide gaps as above.
void expectMeasuresOnLines(const QString& layoutText, const std::vector<QStringList>& measures)
{
    QStringList lines;
    for (const QString& line : layoutText.split(u'\n'))
        lines << line.simplified();
    for (const QStringList& row : measures)
        EXPECT_TRUE(lines.contains(row.join(u' ').simplified())) << row.join(u'|').toStdString();
}

class Pdf : public ::testing::Test {
protected:
    QString save(const Report& r)
    {
        const QString path = dir.filePath(QStringLiteral("отчет.pdf"));
        document::savePdf(r, path);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(Pdf, HoldsHeaderHeadingsFiguresMeasuresAndChart)
{
    for (int n : {2, 3, 14}) {
        SCOPED_TRACE(n);
        const Report r = samples::report(n);
        const QString path = save(r);
        const QString raw = pdfText(path, QStringLiteral("-raw"));
        EXPECT_TRUE(raw.simplified().startsWith(inOrder(r, samples::measuresRows(n))))
            << raw.toStdString();
        EXPECT_GT(raw.indexOf(kChartTitle), raw.indexOf(kFootnoteStart));
        const QString layout = pdfText(path, QStringLiteral("-layout"));
        expectRowsOnLines(layout, r);
        expectMeasuresOnLines(layout, samples::measuresRows(n));
        // Fourteen rows twice leave too little room below for the chart,
        // which takes a page of its own.
        EXPECT_EQ(layout.count(u'\f'), n == 14 ? 2 : 1);
    }
}

// The pupils not graded and exempt, where a class has them, are columns of
// the measures table on the page too, each row on its line.
TEST_F(Pdf, CountsBeyondTheFieldsStandInTheMeasuresTable)
{
    const Report r = samples::shownAfter({samples::countedClasses()});
    const QString path = save(r);
    const QString raw = pdfText(path, QStringLiteral("-raw")).simplified();
    const qsizetype title = raw.indexOf(samples::kMeasuresTitle);
    ASSERT_GT(title, 0);
    for (const QString& heading : samples::kCountedHeadings)
        EXPECT_TRUE(raw.indexOf(heading.split(u' ').back(), title) > title)
            << heading.toStdString();
    expectMeasuresOnLines(pdfText(path, QStringLiteral("-layout")), samples::kCountedRows);
    EXPECT_FALSE(
        pdfText(save(samples::report(3)), QStringLiteral("-raw")).contains(u"Освобождено"));
}

TEST_F(Pdf, OneClassHasNoOverallRowAndNoChart)
{
    const Report r = samples::report(1);
    const QString raw = pdfText(save(r), QStringLiteral("-raw"));
    EXPECT_TRUE(raw.simplified().startsWith(inOrder(r, samples::measuresRows(1))));
    EXPECT_FALSE(raw.contains(QStringLiteral("Общее")));
    EXPECT_FALSE(raw.contains(kChartTitle));
}

TEST_F(Pdf, FailedReportShowsItsTextsAndNoChart)
{
    const Report r = samples::failedReport();
    const QString raw = pdfText(save(r), QStringLiteral("-raw"));
    const std::vector<QStringList> measures = {
        {"5а класс", "3,52", "52"},
        {"5б класс", "—", "—", "Не рассчитан"},
        {"6а класс", "—", "—", "Не рассчитан"},
        {"Общее", "—", "—", "Не рассчитано: не у всех классов есть показатели"}};
    EXPECT_TRUE(raw.simplified().startsWith(inOrder(r, measures))) << raw.toStdString();
    EXPECT_TRUE(raw.contains(QStringLiteral("5б класс abc\n")));
    EXPECT_FALSE(raw.contains(kChartTitle));
}

// A class one pupil over: its measures are dashes and named in the check
// column, and the measures table stands between the table and the chart,
// each below the one before, on one A4 page.
TEST_F(Pdf, MeasuresStandBetweenTheTableAndTheChart)
{
    const Report r = samples::offByOneReport();
    const QString path = save(r);
    const std::vector<QStringList> measures = {
        {"5а класс", "3,68", "58", ""},
        {"6а класс", "3,40", "50", ""},
        {"7а класс", "—", "—", "Сумма оценок и неуспевающих (26) больше числа учащихся (25)"},
        {"Общее", "—", "—", "Не рассчитано: не у всех классов есть показатели"}};
    const QString raw = pdfText(path, QStringLiteral("-raw"));
    EXPECT_TRUE(raw.simplified().startsWith(inOrder(r, measures))) << raw.toStdString();
    expectMeasuresOnLines(pdfText(path, QStringLiteral("-layout")), measures);

    const std::vector<Word> all = words(path);
    const Word tableEnd = find(all, QStringLiteral("Общее"), 0);
    const Word title = find(all, QStringLiteral("Дополнительные"));
    const Word measuresEnd = find(all, QStringLiteral("Общее"), 1);
    const Word footnote = find(all, QStringLiteral("балл"), 1);
    const Word footnoteEnd = find(all, QStringLiteral("«Проверка»."));
    const Word chart = find(all, QStringLiteral("классам"));
    EXPECT_TRUE(below(title, tableEnd));
    EXPECT_TRUE(below(measuresEnd, title));
    EXPECT_TRUE(below(footnote, measuresEnd));
    EXPECT_TRUE(below(chart, footnoteEnd));
    EXPECT_EQ(chart.page, 0);
}

TEST_F(Pdf, UserTextPrintsAsTyped)
{
    Report r = samples::report(3);
    r.subject = QStringLiteral("<img src=x> & <b>Алгебра</b>");
    r.teacher = QStringLiteral("Иванова\tИ. И.&amp;");
    r.classes[0].name = QStringLiteral("<b>5а</b>");
    const QString raw = pdfText(save(r), QStringLiteral("-raw")).simplified();
    EXPECT_TRUE(raw.contains(QStringLiteral("Отчет по предмету: <img src=x> & <b>Алгебра</b>")));
    EXPECT_TRUE(raw.contains(QStringLiteral("Учитель: Иванова И. И.&amp;")));
    EXPECT_TRUE(raw.contains(QStringLiteral("<b>5а</b> 23 9 13 1 96 39")));
}

TEST_F(Pdf, IsA4WithTheReportsTitle)
{
    Report r = samples::report(3);
    r.subject = QStringLiteral("<b>Алгебра</b> & геометрия");
    const QString info = poppler(QStringLiteral("pdfinfo"), {save(r)});
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    const QRegularExpression title(QStringLiteral("^Title: +(.*)$"),
                                   QRegularExpression::MultilineOption);
    EXPECT_EQ(title.match(info).captured(1),
              QStringLiteral("Отчет по предмету: <b>Алгебра</b> & геометрия"));
}

TEST_F(Pdf, PrinterGetsTheSamePages)
{
    const Report r = samples::report(14);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
    document::print(r, printer);
    const QString raw = pdfText(printer.outputFileName(), QStringLiteral("-raw"));
    EXPECT_TRUE(raw.simplified().startsWith(inOrder(r, samples::measuresRows(14))));
    EXPECT_TRUE(raw.contains(kChartTitle));
}

TEST_F(Pdf, ReplacesAnEarlierFile)
{
    const QString path = dir.filePath(QStringLiteral("отчет.pdf"));
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    save(samples::report(3));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("%PDF-"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"отчет.pdf"}));
}

// The message a failed save shows, for a path and a cause.
QString failure(const QString& path, const QString& cause)
{
    return QStringLiteral("Не удалось сохранить файл «%1»: %2.").arg(path, cause);
}

QString saveFailure(const QString& path)
{
    try {
        const Report r = samples::report(3);
        document::savePdf(r, path);
    } catch (const document::Error& e) {
        return QString::fromStdString(e.message());
    }
    return QStringLiteral("no error");
}

TEST_F(Pdf, SaveFailuresNameTheFileAndTheCause)
{
    const QDir root(dir.path());
    QFile(root.filePath(QStringLiteral("file.txt"))).open(QIODevice::WriteOnly);
    root.mkdir(QStringLiteral("folder.pdf"));
    const QString tooLong = QString(200, QChar(u'а')) + QStringLiteral(".pdf");
    const struct {
        QString path, cause;
    } cases[] = {
        {root.filePath(QStringLiteral("нет/отчет.pdf")),
         QStringLiteral("папки «%1» нет").arg(root.filePath(QStringLiteral("нет")))},
        {root.filePath(QStringLiteral("file.txt/отчет.pdf")),
         QStringLiteral("«%1» — не папка").arg(root.filePath(QStringLiteral("file.txt")))},
        {root.filePath(QStringLiteral("folder.pdf")),
         QStringLiteral("под этим именем уже есть папка")},
        {root.filePath(tooLong), QStringLiteral("имя файла слишком длинное")},
    };
    const QStringList before = root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(saveFailure(c.path), failure(c.path, c.cause));
        EXPECT_EQ(root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        EXPECT_TRUE(QDir(root.filePath(QStringLiteral("folder.pdf"))).isEmpty());
    }
}

// Cut short early, and at the very end: there the failure first shows when
// the last buffered bytes are flushed. (The size varies by a few bytes from
// one save to the next.)
TEST_F(Pdf, WriteFailureLeavesTheEarlierFileWhole)
{
    const qint64 whole = QFileInfo(save(samples::report(3))).size();
    const QString path = dir.filePath(QStringLiteral("прежний.pdf"));
    const QByteArray earlier(10000, 'x');
    for (const qint64 bytes : {qint64(4096), whole - 32}) {
        SCOPED_TRACE(bytes);
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(earlier);
        }
        QString message;
        {
            const FileSizeLimit limit(bytes);
            message = saveFailure(path);
        }
        EXPECT_TRUE(
            message.startsWith(QStringLiteral("Не удалось сохранить файл «%1»: ").arg(path)))
            << message.toStdString();
        EXPECT_TRUE(message.endsWith(u'.'));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), earlier);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
                  QStringList({"отчет.pdf", "прежний.pdf"}));
    }
}

}  // namespace
