// The session with no window at all: a report made, kept and told before
// its stop is thrown, in the session's number format; the comparison of the
// report on screen with earlier files, its refusals before and after the
// files are picked, and its figures in the report's own format.
#include "app/session/periods.h"
#include "app/session/session.h"
#include "entries/file.h"
#include "report/arith.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

const report::NumberFormat kComma(",");
const report::NumberFormat kPoint(".");

report::Entries entriesOf(std::vector<report::ClassEntry> classes)
{
    return {"Алгебра", "Иванова И. И.", std::move(classes)};
}

const report::ClassEntry k5a {"5а класс", {"25", "5", "10", "7", "3"}};
const report::ClassEntry k6a {"6а класс", {"20", "2", "8", "6", "4"}};
// Counts that read with a decimal comma only.
const report::ClassEntry kFractions {"7а класс", {"4", "0,5", "1,25", "2,5", "1"}};
const report::ClassEntry kBroken {"8а класс", {"abc", "2", "8", "6", "4"}};

// A teacher's table written as a text file.
void writeTable(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// What a listener of the session saw each time it was told of a report.
struct Seen {
    int classes;
    bool finished;
};

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        report::setArithmeticMode();
        QObject::connect(&session, &app::Session::reportChanged, [this] {
            const report::ShownReport& shown = session.shown();
            seen.push_back({shown.shownClasses(), shown.report() && shown.report()->finished()});
        });
    }

    app::Session session {kComma};
    std::vector<Seen> seen;
};

TEST_F(SessionTest, AReportIsMadeKeptAndToldWithoutAnyWindow)
{
    session.makeReport(entriesOf({k5a, k6a}));

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].classes, 2);
    EXPECT_TRUE(seen[0].finished);
    const report::ShownReport& shown = session.shown();
    ASSERT_TRUE(shown.report());
    EXPECT_TRUE(shown.overallShown());
    EXPECT_EQ(shown.block(1).name, "5а класс");
    EXPECT_EQ(shown.block(1)[report::Figure::Success], "88");
    EXPECT_EQ(shown.block(2)[report::Figure::Quality], "50");
    EXPECT_EQ(shown.report()->classes[0].measures.average, "3,68");
}

// The error box comes after the report is on screen: the listener is told
// first, and the error the report stopped on is thrown after it.
TEST_F(SessionTest, AStoppedReportIsToldBeforeItsErrorIsThrown)
{
    session.makeReport(entriesOf({k5a}));
    try {
        session.makeReport(entriesOf({k5a, kBroken}));
        FAIL() << "the stop was not thrown";
    } catch (const report::ReportError& e) {
        EXPECT_EQ(e.message(), "'abc' is not a valid floating point value");
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].classes, 2);
    EXPECT_FALSE(seen[1].finished);
    // What the stopped report wrote is on screen: the first class's figures.
    EXPECT_EQ(session.shown().block(1)[report::Figure::Success], "88");
}

TEST_F(SessionTest, ReportsAreComputedInTheSessionsNumberFormat)
{
    session.makeReport(entriesOf({kFractions}));
    EXPECT_EQ(session.shown().block(1)[report::Figure::Graded4And5], "1,75");

    session.useNumberFormat(kPoint);
    EXPECT_THROW(session.makeReport(entriesOf({kFractions})), report::ReportError);
    EXPECT_FALSE(session.shown().report()->finished());
    session.makeReport(entriesOf({k5a}));
    EXPECT_EQ(session.shown().report()->classes[0].measures.average, "3.68");
}

TEST_F(SessionTest, TheHeaderIsToldAsGivenAndHeadsTheDocument)
{
    QStringList told;
    QObject::connect(
        &session, &app::Session::headerChanged,
        [&told](const QString& subject, const QString& teacher) { told << subject << teacher; });
    EXPECT_TRUE(session.reportDocument(QDate(2025, 3, 5)).isEmpty());

    session.setHeader(QStringLiteral("Физика"), QStringLiteral("Петров П. П."));
    session.makeReport(entriesOf({k5a}));

    EXPECT_EQ(told, (QStringList {"Физика", "Петров П. П."}));
    EXPECT_EQ(session.shown().subject(), "Физика");
    const document::Report document = session.reportDocument(QDate(2025, 3, 5));
    EXPECT_FALSE(document.isEmpty());
    EXPECT_EQ(document.subject, QStringLiteral("Физика"));
    EXPECT_EQ(document.date, QDate(2025, 3, 5));
}

class SessionComparisonTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        session.setHeader(QStringLiteral("Алгебра"), QStringLiteral("Иванова И. И."));
    }

    // A period's entries kept as the program keeps them.
    QString save(const QString& name, const QList<entries::ClassEntry>& classes) const
    {
        const QString file = dir.filePath(name + QStringLiteral(".csv"));
        entries::saveEntries({QStringLiteral("Алгебра"), QStringLiteral("Иванова И. И."), classes},
                             file);
        return file;
    }

    // Compared with the files given, counting the times they were asked for.
    std::optional<app::ComparedPeriods> compare(const QStringList& files)
    {
        return session.compareWithEarlier(
            [this, files] {
                ++asked;
                return files;
            },
            QDate(2025, 3, 5));
    }

    QTemporaryDir dir;
    int asked = 0;
};

// The first quarter against the report on screen: 5а 88 % then 88 %, 60 %
// then 60 %; 6а, gone from the report on screen, 80 % in the first.
TEST_F(SessionComparisonTest, TheReportOnScreenIsSetBesideTheFilesPicked)
{
    session.makeReport(entriesOf({k5a}));
    const QString first = save(QStringLiteral("1 четверть"),
                               {{0, {"25", "5", "10", "7", "3"}}, {2, {"20", "2", "8", "6", "4"}}});

    const std::optional<app::ComparedPeriods> compared = compare({first});

    ASSERT_TRUE(compared);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(compared->problems.isEmpty());
    const document::Comparison& c = compared->comparison;
    EXPECT_EQ(c.periods, (QStringList {"1 четверть", "Сейчас"}));
    EXPECT_EQ(c.rows, (QStringList {"5а класс", "6а класс", "Общее"}));
    EXPECT_EQ(c.subject, QStringLiteral("Алгебра"));
    EXPECT_EQ(c.teacher, QStringLiteral("Иванова И. И."));
    EXPECT_EQ(c.date, QDate(2025, 3, 5));
    EXPECT_EQ(c.cells[0].mid(0, 3), (QStringList {"88", "88", "0"}));
    EXPECT_EQ(c.cells[1].mid(0, 3), (QStringList {"80", "нет в периоде", "—"}));
}

// Each period is computed by the rules of the report on screen, whatever
// format the session has taken on since.
TEST_F(SessionComparisonTest, PeriodsAreComputedInTheFormatOfTheReportOnScreen)
{
    session.makeReport(entriesOf({kFractions}));
    session.useNumberFormat(kPoint);
    const QString first =
        save(QStringLiteral("1 четверть"), {{4, {"4", "0,5", "1,25", "2,5", "1"}}});

    const std::optional<app::ComparedPeriods> compared = compare({first});

    ASSERT_TRUE(compared);
    EXPECT_TRUE(compared->problems.isEmpty());
    EXPECT_EQ(compared->comparison.cells[0].mid(0, 3), (QStringList {"75", "75", "0"}));
}

TEST_F(SessionComparisonTest, AFileLeftOutIsNamedAndTheRestCompared)
{
    session.makeReport(entriesOf({k5a}));
    const QString good = save(QStringLiteral("1 четверть"), {{0, {"25", "5", "10", "7", "3"}}});
    const QString stopping =
        save(QStringLiteral("2 четверть"), {{0, {"25", "abc", "10", "7", "3"}}});

    const std::optional<app::ComparedPeriods> compared = compare({good, stopping});

    ASSERT_TRUE(compared);
    EXPECT_EQ(compared->comparison.periods, (QStringList {"1 четверть", "Сейчас"}));
    EXPECT_EQ(compared->problems,
              QStringList {QStringLiteral("Файл «%1» не сравнивается. Отчет остановлен ошибкой в "
                                          "классе 1 («5а класс»), поле «учащихся на 5»: 'abc' is "
                                          "not a valid floating point value.")
                               .arg(QDir::toNativeSeparators(stopping))});
}

// A teacher's table the program is unsure of is placed through Open, not in
// the comparison: it is left out, saying how to bring it in; one that opens
// at once, its totals passed over, is compared.
TEST_F(SessionComparisonTest, ATableThePlacingWindowWouldShowIsLeftOutSayingWhatToDo)
{
    session.makeReport(entriesOf({k5a}));
    const QString unsure = dir.filePath(QStringLiteral("2 четверть.csv"));
    const QString sure = dir.filePath(QStringLiteral("1 четверть.csv"));
    writeTable(unsure, "Класс;Всего;5;Хорошисты;3;2\n5а;25;5;10;7;3\n");
    writeTable(sure,
               "Класс;Учащихся в классе;Оценки;;;\n;;5;4;3;2\n5а;25;5;10;7;3\n"
               "6а;20;2;8;6;4\nИтого;45;7;18;13;7\n");

    const std::optional<app::ComparedPeriods> compared = compare({sure, unsure});

    ASSERT_TRUE(compared);
    EXPECT_EQ(compared->comparison.periods, (QStringList {"1 четверть", "Сейчас"}));
    EXPECT_EQ(compared->comparison.rows, (QStringList {"5а класс", "6а класс", "Общее"}));
    EXPECT_EQ(compared->problems,
              QStringList {QStringLiteral("Не удалось открыть файл «%1».\nСтрока 1: в заголовке "
                                          "нет столбца «Учащихся на 4» (подойдет заголовок "
                                          "«Учащихся на 4», «4», «На 4»). Заголовки, которых "
                                          "программа не знает: ячейка 4 «Хорошисты».\nКак читать "
                                          "эту таблицу, программа не уверена. Откройте ее "
                                          "командой «Открыть данные…», укажите, что в каком "
                                          "столбце, сохраните командой «Сохранить данные…» и "
                                          "сравните с сохраненным файлом.")
                               .arg(QDir::toNativeSeparators(unsure))});
}

// Nothing is asked before there is a finished report to compare; a choice
// of nothing compares nothing; a choice of which nothing can be computed is
// refused with every file's reason.
TEST_F(SessionComparisonTest, WhatCannotBeComparedComparesNothing)
{
    const QString stopping =
        save(QStringLiteral("2 четверть"), {{0, {"25", "abc", "10", "7", "3"}}});
    const std::string refusedStopped =
        "Сравнить нельзя: отчет на экране остановлен ошибкой. Исправьте данные, составьте "
        "отчет снова кнопкой «Далее» и тогда сравните.";
    const std::string nothingComputed =
        "Сравнивать не с чем: ни один выбранный файл не удалось рассчитать.\n\nФайл «" +
        QDir::toNativeSeparators(stopping).toStdString() + "» не сравнивается.";

    const struct {
        const char* what;
        std::vector<report::ClassEntry> onScreen;  // none: no report made
        QStringList picked;
        int asked;
        std::string refusal;  // empty: nothing compared, nothing refused
    } cases[] = {
        {"no report yet", {}, {stopping}, 0, {}},
        {"the report on screen stopped", {k5a, kBroken}, {stopping}, 0, refusedStopped},
        {"no file picked", {k5a}, {}, 1, {}},
        {"no file could be computed", {k5a}, {stopping}, 1, nothingComputed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        app::Session fresh(kComma);
        if (!c.onScreen.empty())
            try {
                fresh.makeReport(entriesOf(c.onScreen));
            } catch (const report::ReportError&) {
            }
        int asked = 0;
        const auto compareFresh = [&] {
            return fresh.compareWithEarlier(
                [&] {
                    ++asked;
                    return c.picked;
                },
                QDate(2025, 3, 5));
        };
        if (c.refusal.empty()) {
            EXPECT_FALSE(compareFresh());
        } else {
            try {
                compareFresh();
                ADD_FAILURE() << "not refused";
            } catch (const app::ComparisonError& e) {
                EXPECT_EQ(e.message().substr(0, c.refusal.size()), c.refusal);
            }
        }
        EXPECT_EQ(asked, c.asked);
    }
}

}  // namespace
