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

// What fixtures/own.csv holds.
Entries ownSample()
{
    return {QStringLiteral("Алгебра; геометрия"),
            QStringLiteral("Иванова И. И."),
            {{0, {"25", "5", "10", "7", "3"}},
             {3, {"28", "4", "12", "9", "=1+2"}},
             {},
             {12, {"30", "н/д", "15", "\"8\"", "-2"}}}};
}

TEST(SpreadsheetFiles, OwnFileIsWhatTheProgramWrites)
{
    EXPECT_EQ(entries::writeTable(ownSample()), entries_test::fixtureBytes("own.csv"));
}

TEST(SpreadsheetFiles, CalcsEditedFilesOpenWithTheChange)
{
    Entries edited = ownSample();
    edited.classes[0].fields[entries::Pupils] = QStringLiteral("26");
    for (const char* name : {"calc-utf8-semicolon.csv", "calc-utf8-comma.csv", "calc-utf8-tab.csv",
                             "calc-cp1251-semicolon.csv", "calc-cp1251-comma-unquoted.csv"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(entries::openEntries(fixture(name)), edited);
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
    for (qsizetype i = 0; i < texts.size(); i += entries::kFieldCount) {
        ClassEntry entry {int(i % 14), {}};
        for (int f = 0; f < entries::kFieldCount; ++f)
            entry.fields[f] = texts.value(i + f);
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
