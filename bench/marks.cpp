// A teacher's gradebook counted, in-process: 14 sheets, one per class, of
// 35 pupils and six mark columns, an .xlsx LibreOffice made from generated
// CSV texts; from the file to the window «Подсчёт оценок» shown and painted
// with every class read and counted. Against two floors in the same run,
// repetitions interleaved: liborcus's own reading of the same file into its
// own document (what the libraries cost alone), and LibreOffice converting
// the same file to CSV, every sheet, as a teacher would before counting by
// hand. The same gradebook opened as Open opens it; and the window made,
// which the first count of a session pays.
//
//   bench_marks [benchmark options]   the five, figures for bench/README.md
//   bench_marks show [FILE…]          the window on the gradebook, or on the
//                                     files given, left open to look at
//                                     (under a display)

#include "inprocess.h"

#include "app/dialogs/tablereadingdialogs.h"
#include "app/session/session.h"
#include "windows/markswindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/document.hpp>
#include <orcus/spreadsheet/factory.hpp>

#include <cstdio>
#include <memory>

namespace {

constexpr int kPupils = 35;
const QStringList kColumns {"1 четверть", "2 четверть", "3 четверть",
                            "4 четверть", "Год",        "Экзамен"};

std::unique_ptr<QTemporaryDir> folder;
QString gradebook;

QString soffice() { return QStandardPaths::findExecutable(QStringLiteral("soffice")); }

QStringList calcArguments(const QStringList& more)
{
    return QStringList {QStringLiteral("-env:UserInstallation=file://") + folder->filePath("lo"),
                        QStringLiteral("--headless")} +
        more;
}

bool runCalc(const QStringList& arguments)
{
    QProcess calc;
    calc.start(soffice(), calcArguments(arguments));
    return calc.waitForFinished(180000) && calc.exitStatus() == QProcess::NormalExit &&
        calc.exitCode() == 0;
}

// A mark as a gradebook holds it: mostly grades, now and then «н/а», «осв»
// or nothing, the same for every run.
QString mark(int sheet, int pupil, int column)
{
    const unsigned n = unsigned(sheet * 7919 + pupil * 104729 + column * 1299709) % 100;
    if (n < 20)
        return QStringLiteral("5");
    if (n < 55)
        return QStringLiteral("4");
    if (n < 85)
        return QStringLiteral("3");
    if (n < 92)
        return QStringLiteral("2");
    if (n < 95)
        return QStringLiteral("н/а");
    if (n < 97)
        return QStringLiteral("осв");
    return QString();
}

QString escaped(QString text)
{
    return text.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;"));
}

// The sheets' CSV texts, then the flat OpenDocument book of them, which
// LibreOffice saves as .xlsx.
void makeGradebook()
{
    folder = std::make_unique<QTemporaryDir>();
    QString book = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document "
        "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\" "
        "office:mimetype=\"application/vnd.oasis.opendocument.spreadsheet\">"
        "<office:body><office:spreadsheet>");
    for (int s = 0; s < report::kMaxClasses; ++s) {
        QStringList rows {QStringLiteral("№;ФИО;") + kColumns.join(u';')};
        for (int p = 1; p <= kPupils; ++p) {
            QStringList cells {QString::number(p),
                               QStringLiteral("Фамилия%1 Имя%2").arg(s * 100 + p).arg(p)};
            for (int c = 0; c < kColumns.size(); ++c)
                cells << mark(s, p, c);
            rows << cells.join(u';');
        }
        const QString name = entries::classNames()[s].section(u' ', 0, 0);
        QFile csv(folder->filePath(name + QStringLiteral(".csv")));
        csv.open(QIODevice::WriteOnly);
        csv.write(rows.join(u'\n').toUtf8() + '\n');

        book += QStringLiteral("<table:table table:name=\"%1\">").arg(name);
        for (const QString& row : rows) {
            book += QStringLiteral("<table:table-row>");
            for (const QString& cell : row.split(u';')) {
                bool number = false;
                cell.toInt(&number);
                if (cell.isEmpty())
                    book += QStringLiteral("<table:table-cell/>");
                else if (number)
                    book += QStringLiteral("<table:table-cell office:value-type=\"float\" "
                                           "office:value=\"%1\"><text:p>%1</text:p>"
                                           "</table:table-cell>")
                                .arg(cell);
                else
                    book += QStringLiteral("<table:table-cell office:value-type=\"string\">"
                                           "<text:p>%1</text:p></table:table-cell>")
                                .arg(escaped(cell));
            }
            book += QStringLiteral("</table:table-row>");
        }
        book += QStringLiteral("</table:table>");
    }
    book += QStringLiteral("</office:spreadsheet></office:body></office:document>\n");
    QFile fods(folder->filePath(QStringLiteral("Журнал.fods")));
    fods.open(QIODevice::WriteOnly);
    fods.write(book.toUtf8());
    fods.close();
    if (!runCalc({QStringLiteral("--convert-to"), QStringLiteral("xlsx"),
                  QStringLiteral("--outdir"), folder->path(), fods.fileName()}))
        std::fprintf(stderr, "LibreOffice could not make the gradebook\n");
    gradebook = folder->filePath(QStringLiteral("Журнал.xlsx"));
}

std::unique_ptr<app::Session> session;
std::unique_ptr<MarksForm> form;

// From the file to the window shown and painted, every class read and
// counted. Not inlined, so that callgrind can count it alone.
[[gnu::noinline]] void countGradebook()
{
    form->countFiles({gradebook});
    QApplication::processEvents();
}

void gradebookCounted(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        form->reject();
        QApplication::processEvents();
        state.ResumeTiming();
        countGradebook();
    }
    state.counters["classes"] = double(form->counting().size());
}

// The same from Open (Ctrl+O), which reads the file as a class table first
// and counts it as a pupils' list only once it is none the program is sure
// of; a table to place is never asked for here.
struct NothingPlaced : app::TableReadingDialogs {
    std::optional<entries::OpenedTable> placeTable(const QString&,
                                                   const entries::TableReading&) override
    {
        return std::nullopt;
    }
};

[[gnu::noinline]] void openGradebook()
{
    NothingPlaced nothingPlaced;
    app::openPlaced(gradebook, QStringLiteral(","), nothingPlaced,
                    [] { form->countFiles({gradebook}); });
    QApplication::processEvents();
}

void gradebookOpened(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        form->reject();
        QApplication::processEvents();
        state.ResumeTiming();
        openGradebook();
    }
    state.counters["classes"] = double(form->counting().size());
}

// liborcus's own reading of the book into its own document, as its
// documentation shows it; nothing of this program.
[[gnu::noinline]] void orcusReading()
{
    orcus::spreadsheet::document document {{1048576, 16384}};
    orcus::spreadsheet::import_factory factory {document};
    orcus::orcus_xlsx reader(&factory);
    reader.read_file(gradebook.toStdString());
    benchmark::DoNotOptimize(document.get_sheet_count());
}

void libraryReading(benchmark::State& state)
{
    for (auto _ : state)
        orcusReading();
}

// LibreOffice converting the book to CSV, a file per sheet, as a teacher
// converts it before counting by hand.
void libreOfficeConversion(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QDir(folder->filePath(QStringLiteral("csv"))).removeRecursively();
        state.ResumeTiming();
        runCalc({QStringLiteral("--convert-to"),
                 QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1,,0,false,true,false,"
                                "false,false,-1"),
                 QStringLiteral("--outdir"), folder->filePath(QStringLiteral("csv")), gradebook});
    }
}

// The window made and destroyed, which the first count of a session pays.
void windowMade(benchmark::State& state)
{
    for (auto _ : state) {
        auto window = std::make_unique<MarksForm>(*session);
        benchmark::DoNotOptimize(window.get());
    }
}

BENCHMARK(gradebookCounted)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(gradebookOpened)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(windowMade)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(libraryReading)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(libreOfficeConversion)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    const bool show = argc > 1 && QByteArray(argv[1]) == "show";
    if (!show)
        bench::prepareProcess();
    report::setArithmeticMode();
    QApplication application(argc, argv);
    app::configureApplication(application);
    const QStringList files = QCoreApplication::arguments().mid(2);
    if (soffice().isEmpty() && !(show && !files.isEmpty())) {
        std::fprintf(stderr, "soffice is needed: apt-get install libreoffice-calc-nogui\n");
        return 1;
    }
    if (!show || files.isEmpty())
        makeGradebook();
    session = std::make_unique<app::Session>(report::NumberFormat(","));
    form = std::make_unique<MarksForm>(*session);
    if (show) {
        QObject::connect(form.get(), &QDialog::finished, &application, &QApplication::quit);
        form->countFiles(files.isEmpty() ? QStringList {gradebook} : files);
        const int result = QApplication::exec();
        form.reset();
        return result;
    }
    // LibreOffice's first start makes its profile: not a teacher's every one.
    runCalc({QStringLiteral("--convert-to"), QStringLiteral("csv"), QStringLiteral("--outdir"),
             folder->filePath(QStringLiteral("csv")), gradebook});
    countGradebook();
    std::printf("gradebook: %s, %lld bytes, %lld classes\n", qPrintable(gradebook),
                QFileInfo(gradebook).size(), qint64(form->counting().size()));
    std::fflush(stdout);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    form.reset();
    session.reset();
    return 0;
}
