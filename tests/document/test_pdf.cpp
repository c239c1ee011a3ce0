// The printed document, read back from the PDF as text: the header, the
// headings in order, every figure, the chart for two classes or more; and a
// save that fails, leaving nothing behind and nothing damaged.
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

// Everything in drawing order, blanks and line ends as single spaces.
QString inOrder(const Report& r)
{
    QStringList words {QStringLiteral("Отчет по предмету:"),
                       r.subject,
                       QStringLiteral("Учитель:"),
                       r.teacher,
                       QStringLiteral("Дата:"),
                       document::dateText(r.date),
                       r.nameHeading};
    for (const QString& caption : r.headings)
        words << document::columnHeading(caption);
    for (const auto& row : r.classes)
        words << samples::cells(row);
    if (r.overall)
        words << samples::cells(*r.overall);
    return words.join(u' ').simplified();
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

class Pdf : public ::testing::Test {
protected:
    QString save(const Report& r)
    {
        const QString path = dir.filePath(QStringLiteral("отчет.pdf"));
        document::savePdf(r, document::chartData(r), path);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(Pdf, HoldsHeaderHeadingsFiguresAndChart)
{
    for (int n : {2, 3, 14}) {
        SCOPED_TRACE(n);
        const Report r = samples::report(n);
        const QString path = save(r);
        const QString raw = pdfText(path, QStringLiteral("-raw"));
        EXPECT_TRUE(raw.simplified().startsWith(inOrder(r))) << raw.toStdString();
        EXPECT_TRUE(raw.contains(kChartTitle));
        const QString layout = pdfText(path, QStringLiteral("-layout"));
        expectRowsOnLines(layout, r);
        EXPECT_EQ(layout.count(u'\f'), 1) << "one page";
    }
}

TEST_F(Pdf, OneClassHasNoOverallRowAndNoChart)
{
    const Report r = samples::report(1);
    const QString raw = pdfText(save(r), QStringLiteral("-raw"));
    EXPECT_EQ(raw.simplified(), inOrder(r));
    EXPECT_FALSE(raw.contains(QStringLiteral("Общее")));
}

TEST_F(Pdf, FailedReportShowsItsTextsAndNoChart)
{
    const Report r = samples::failedReport();
    const QString raw = pdfText(save(r), QStringLiteral("-raw"));
    EXPECT_EQ(raw.simplified(), inOrder(r));
    EXPECT_TRUE(raw.contains(QStringLiteral("5б класс abc\n")));
    EXPECT_FALSE(raw.contains(kChartTitle));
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
    document::print(r, document::chartData(r), printer);
    const QString raw = pdfText(printer.outputFileName(), QStringLiteral("-raw"));
    EXPECT_TRUE(raw.simplified().startsWith(inOrder(r)));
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
        document::savePdf(r, document::chartData(r), path);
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
