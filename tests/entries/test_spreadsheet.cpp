// Files as a spreadsheet writes them: fixtures that LibreOffice Calc saved
// from a file of ours after a count was changed in it (fixtures/regenerate
// makes them), and a live check that Calc, with formulas evaluated, opens a
// saved file with every formula-like text as text.
#include "entries/file.h"
#include "entries/table.h"
#include "support.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using entries::ClassEntry;
using entries::Entries;
using entries_test::fixture;

// What fixtures/own.csv was written from: an unused slot amid the classes,
// and one with no class and only a blank typed.
Entries ownSample()
{
    return {QStringLiteral("Алгебра; геометрия"),
            QStringLiteral("Иванова И. И."),
            {{0, {"25", "5", "10", "7", "3"}},
             {3, {"28", "4", "12", "9", "=1+2"}},
             {},
             {-1, {"", "", " ", "", ""}},
             {12, {"30", "н/д", "15", "\"8\"", "-2"}}}};
}

// What it opens as: the unused slot left out, the classes after it closed up.
Entries ownSampleOpened()
{
    Entries opened = ownSample();
    opened.classes.removeAt(2);
    return opened;
}

TEST(SpreadsheetFiles, OwnFileIsWhatTheProgramWrites)
{
    EXPECT_EQ(entries::writeTable(ownSample()), entries_test::fixtureBytes("own.csv"));
    EXPECT_EQ(entries::openEntries(fixture("own.csv")), ownSampleOpened());
}

TEST(SpreadsheetFiles, CalcsEditedFilesOpenWithTheChange)
{
    Entries edited = ownSampleOpened();
    edited.classes[0].counts[report::Count::Pupils] = QStringLiteral("26");
    for (const char* name : {"calc-utf8-semicolon.csv", "calc-utf8-comma.csv", "calc-utf8-tab.csv",
                             "calc-cp1251-semicolon.csv", "calc-cp1251-comma-unquoted.csv"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(entries::openEntries(fixture(name)), edited);
    }
}

// Class tables as teachers lay them out, which Calc wrote in its dialects,
// code pages and UTF-16 (fixtures/regenerate): each opens as the counts
// mean, or is refused with a message that says why.
TEST(SpreadsheetFiles, TeachersLayoutsOpenByTheirMeaningOrAreRefused)
{
    const ClassEntry& fifthA = entries_test::kFifthA;
    const ClassEntry& sixthB = entries_test::kSixthB;
    const ClassEntry& eleventhA = entries_test::kEleventhA;
    const struct {
        const char* name;
        Entries entries;
        QString message;
    } cases[] = {
        {"layout-lowest-first-cp1251.csv", {{}, {}, {fifthA, sixthB, eleventhA}}, {}},
        {"layout-numbered-utf8.csv",
         {QStringLiteral("Химия"), QStringLiteral("Петрова А. А."), {fifthA, sixthB, eleventhA}},
         {}},
        {"layout-quotes-cp1251.txt", {{}, {}, {fifthA, sixthB}}, {}},
        {"layout-bare-utf8.csv", {{}, {}, {fifthA, sixthB}}, {}},
        {"layout-lowest-first-mac.csv", {{}, {}, {fifthA, sixthB, eleventhA}}, {}},
        {"layout-lowest-first-dos866.csv", {{}, {}, {fifthA, sixthB, eleventhA}}, {}},
        {"layout-lowest-first-iso8859-5.csv", {{}, {}, {fifthA, sixthB, eleventhA}}, {}},
        {"layout-lowest-first-utf16.txt", {{}, {}, {fifthA, sixthB, eleventhA}}, {}},
        {"layout-numbered-koi8r.csv",
         {QStringLiteral("Химия"), QStringLiteral("Петрова А. А."), {fifthA, sixthB, eleventhA}},
         {}},
        {"layout-twice-cp1251.csv",
         {},
         QStringLiteral("Строка 1, ячейка 4: заголовок «Отлично» — снова столбец «Учащихся на 5», "
                        "а он уже есть в ячейке 3.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.message.isEmpty()) {
            EXPECT_EQ(entries::openEntries(fixture(c.name)), c.entries);
        } else {
            EXPECT_EQ(entries_test::messageOf([&] { entries::openEntries(fixture(c.name)); }),
                      QStringLiteral("Не удалось открыть файл «%1».\n%2")
                          .arg(fixture(c.name), c.message));
        }
    }
}

// LibreOffice headless in a profile of its own, so that it runs beside any
// other; false (with the failure reported) when it cannot.
bool calc(const QString& profile, const QStringList& arguments)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        ADD_FAILURE() << "soffice is needed: apt-get install libreoffice-calc-nogui";
        return false;
    }
    QProcess process;
    process.start(soffice,
                  QStringList {QStringLiteral("-env:UserInstallation=file://") + profile,
                               QStringLiteral("--headless")} +
                      arguments);
    if (!process.waitForFinished(180000) || process.exitCode() != 0) {
        process.kill();
        ADD_FAILURE() << "soffice failed: " << process.readAllStandardError().toStdString();
        return false;
    }
    return true;
}

// Calc imports with "Evaluate formulas" on (the 13th option), so any cell
// that reached it as a formula would come back computed. It saves the
// values as shown; a text stays the text it showed. Calc makes a CR inside
// a cell a LF, and turns texts that look like numbers into numbers, so the
// texts here are those it keeps.
TEST(SpreadsheetFiles, CalcShowsFormulaLikeTextsAsTextNotComputed)
{
    const QStringList texts {
        QStringLiteral("=1+2"),      QStringLiteral("=HYPERLINK(\"http://example.org\";\"x\")"),
        QStringLiteral("=A1"),       QStringLiteral("+1+2"),
        QStringLiteral("-1+2"),      QStringLiteral("@SUM(1;2)"),
        QStringLiteral("\t=1+2"),    QStringLiteral("'=1+2"),
        QStringLiteral("'"),         QStringLiteral("''"),
        QStringLiteral("=\"a\nb\""), QStringLiteral("a\"b;c,d"),
        QStringLiteral("<b>x</b>"),  QStringLiteral("\u200Fабв"),
        QStringLiteral("25"),
    };
    Entries e;
    e.subject = QStringLiteral("=cmd|' /C calc'!A0");
    e.teacher = QStringLiteral("-2+3");
    for (qsizetype i = 0; i < texts.size();) {
        ClassEntry entry {int(i % 14), {}};
        for (QString& text : entry.counts)
            text = texts.value(i++);
        e.classes << entry;
    }

    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("saved.csv"));
    entries::saveEntries(e, saved);
    QDir(dir.path()).mkdir(QStringLiteral("out"));
    ASSERT_TRUE(
        calc(dir.filePath(QStringLiteral("profile")),
             {QStringLiteral("--infilter=Text - txt - csv (StarCalc):59,34,76,1,,1049,false,"
                             "false,false,false,false,-1,true"),
              QStringLiteral("--convert-to"),
              QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1,,1049,false,"
                             "false,true,false"),
              QStringLiteral("--outdir"), dir.filePath(QStringLiteral("out")), saved}));
    EXPECT_EQ(entries::openEntries(dir.filePath(QStringLiteral("out/saved.csv"))), e);
}

}  // namespace
