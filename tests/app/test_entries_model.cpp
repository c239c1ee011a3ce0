// The entries as one value, without any window: the table model of the
// class slots as Qt's item views expect it, what it tells and what it does
// not, the header beside it, and what Open, a paste and «Далее» take from
// and put into it through the session.
#include "app/session/entriesmodel.h"
#include "app/session/session.h"
#include "entries/file.h"
#include "report/arith.h"
#include "support/entryrows.h"

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using app::EntriesModel;
using report::Count;
using testing_support::classEntry;

// Every change the model tells, as (row, first column, last column).
struct Told {
    int row, first, last;
    bool operator==(const Told&) const = default;
};

std::vector<Told> told(const QSignalSpy& spy)
{
    std::vector<Told> all;
    for (const QList<QVariant>& signal : spy) {
        const auto from = signal[0].value<QModelIndex>();
        const auto to = signal[1].value<QModelIndex>();
        EXPECT_EQ(from.row(), to.row()) << "a change spans slots";
        all.push_back({from.row(), from.column(), to.column()});
    }
    return all;
}

class EntriesModelTest : public ::testing::Test {
protected:
    EntriesModel model;
    // Fails the test on anything a view could not rely on, checked after
    // every change the model makes.
    QAbstractItemModelTester tester {&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(EntriesModelTest, ATableOfTheSlotsWithTheClassAndEveryCount)
{
    EXPECT_EQ(model.rowCount(), report::kMaxClasses);
    EXPECT_EQ(model.columnCount(), 1 + int(report::kCountsPerClass));
    EXPECT_EQ(model.headerData(0, Qt::Vertical).toString(), "Класс 1");
    EXPECT_EQ(model.headerData(13, Qt::Vertical).toString(), "Класс 14");
    EXPECT_EQ(model.headerData(EntriesModel::kClassColumn, Qt::Horizontal).toString(), "Класс");
    for (const Count count : report::kCounts)
        EXPECT_EQ(model.headerData(EntriesModel::column(count), Qt::Horizontal).toString(),
                  QString::fromUtf8(report::describe(count).fileHeading));
    EXPECT_FALSE(model.headerData(model.columnCount(), Qt::Horizontal).isValid());
    // No child has children; every cell can be edited.
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
    EXPECT_TRUE(model.flags(model.index(3, 2)) & Qt::ItemIsEditable);
    EXPECT_EQ(model.flags(QModelIndex()), Qt::NoItemFlags);
}

TEST_F(EntriesModelTest, EditsAreKeptAsTypedAndToldCellByCell)
{
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    const struct {
        int row, column;
        QVariant value;
        QString shown;   // the cell's text afterwards
        int classIndex;  // the slot's class afterwards
    } edits[] = {
        // A count's text exactly as typed, numbers or not.
        {1, EntriesModel::column(Count::Pupils), QStringLiteral(" 025 "), " 025 ", -1},
        {1, EntriesModel::column(Count::NotGraded), QStringLiteral("два"), "два", -1},
        // A class by its name, as a list's text names it, case aside.
        {1, EntriesModel::kClassColumn, QStringLiteral("6А КЛАСС"), "6а класс", 2},
        {1, EntriesModel::kClassColumn, QStringLiteral("6а"), "", -1},
        // Or by its index.
        {1, EntriesModel::kClassColumn, 13, "11б класс", 13},
        {1, EntriesModel::kClassColumn, 14, "", -1},
    };
    for (const auto& e : edits) {
        EXPECT_TRUE(model.setData(model.index(e.row, e.column), e.value)) << e.shown.toStdString();
        EXPECT_EQ(model.data(model.index(e.row, e.column)).toString(), e.shown);
        EXPECT_EQ(model.slot(e.row + 1).classIndex, e.classIndex);
        EXPECT_EQ(model.data(model.index(e.row, 0), EntriesModel::kClassIndexRole).toInt(),
                  e.classIndex);
    }
    EXPECT_EQ(model.slot(2).counts[Count::Pupils], " 025 ");
    EXPECT_EQ(
        told(changes),
        (std::vector<Told> {{1, 1, 1}, {1, 6, 6}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}}));

    // The same text again tells nothing: a control's own edit comes back
    // to it as nothing.
    changes.clear();
    model.setText(2, Count::Pupils, QStringLiteral(" 025 "));
    model.setClass(2, -1);
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_FALSE(model.setData(model.index(1, 1), QStringLiteral("1"), Qt::DisplayRole));
    EXPECT_FALSE(model.setData(QModelIndex(), QStringLiteral("1")));
    EXPECT_TRUE(changes.isEmpty());
}

TEST_F(EntriesModelTest, TheHeaderTextsBesideTellOnlyAChange)
{
    QSignalSpy subjects(&model, &EntriesModel::subjectChanged);
    QSignalSpy teachers(&model, &EntriesModel::teacherChanged);
    model.setSubject(QStringLiteral(" Физика "));
    model.setSubject(QStringLiteral(" Физика "));
    model.setProperty("teacher", QStringLiteral("Иванова И. И."));
    EXPECT_EQ(subjects.count(), 1);
    EXPECT_EQ(teachers.count(), 1);
    EXPECT_EQ(model.property("subject").toString(), " Физика ");
    const entries::Entries none = model.entries(0);
    EXPECT_EQ(none.subject, QStringLiteral(" Физика "));
    EXPECT_EQ(none.teacher, QStringLiteral("Иванова И. И."));
    EXPECT_TRUE(none.classes.isEmpty());
}

TEST_F(EntriesModelTest, EnteredClassesReplaceEverySlotAndApplyTheirCount)
{
    for (int slot = 1; slot <= 4; ++slot)
        model.setText(slot, Count::Pupils, QString::number(20 + slot));
    model.setClass(4, 3);
    model.applyClassCount(4);
    model.setSubject(QStringLiteral("Физика"));

    QSignalSpy applied(&model, &EntriesModel::classCountApplied);
    QSignalSpy entered(&model, &EntriesModel::classesEntered);
    const QList<entries::ClassEntry> two {testing_support::notGradedClass(0),
                                          classEntry(-1, {{Count::Failing, " "}})};
    // Slots 1 … 4 were shown: all four changed.
    EXPECT_EQ(model.enter(two), 4);
    EXPECT_EQ(model.classCount(), 2);
    EXPECT_EQ(applied.count(), 1);
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered[0][0].toInt(), 2);
    // Every count, those no field shows too.
    EXPECT_EQ(model.slot(1), testing_support::notGradedClass(0));
    EXPECT_EQ(model.slot(2).counts[Count::Failing], " ");
    // The rest emptied, a slot beyond the earlier count too.
    for (int slot = 3; slot <= report::kMaxClasses; ++slot)
        EXPECT_EQ(model.slot(slot), entries::ClassEntry {}) << slot;
    EXPECT_EQ(model.entries(2).classes, two);
    EXPECT_EQ(model.shownEntries().classes, two);
    // A table brings no header; a file may.
    EXPECT_EQ(model.subject(), "Физика");
    EXPECT_EQ(model.enter(entries::Entries {std::nullopt, QStringLiteral("Петров"), {two[1]}}), 2);
    EXPECT_EQ(model.subject(), "Физика");
    EXPECT_EQ(model.teacher(), "Петров");
    EXPECT_EQ(model.slot(2), entries::ClassEntry {});

    // The count applied by the window's button is told even when it stays.
    model.applyClassCount(1);
    EXPECT_EQ(applied.count(), 3);
    EXPECT_EQ(entered.count(), 2);
}

class SessionEntriesTest : public ::testing::Test {
protected:
    void SetUp() override { report::setArithmeticMode(); }

    app::Session session {report::NumberFormat(",")};
    QTemporaryDir dir;
};

// The class the e-journals' rule was worked out for by hand: its pupils not
// graded reach the measures, and Save and Open keep them.
TEST_F(SessionEntriesTest, PupilsNotGradedAndExemptGoFromTheValueToTheMeasuresAndTheFile)
{
    EntriesModel& entries = session.entries();
    entries.setSubject(QStringLiteral("Физика"));
    entries.enter({testing_support::notGradedClass(4), testing_support::notGradedClass(5)});
    entries.setText(2, Count::NotGraded, QString());
    entries.setText(2, Count::Exempt, QString());
    session.makeReport(1);
    ASSERT_TRUE(session.shown().report());
    const report::MeasureRow& measures = session.shown().report()->classes.at(0).measures;
    EXPECT_EQ(measures.degree, "56");
    EXPECT_EQ(measures.average, "3,78");
    // With none not graded, every failing pupil counts as graded 2.
    session.makeReport(2);
    EXPECT_EQ(session.shown().report()->classes.at(1).measures.average, "3,64");

    const QString file = dir.filePath(QStringLiteral("данные.csv"));
    QStringList proposed;
    EXPECT_EQ(session.saveEntries(
                  [&](const QString& name) {
                      proposed << name;
                      return file;
                  },
                  QDate(2025, 3, 5)),
              file);
    EXPECT_EQ(proposed, QStringList {QStringLiteral("Физика 2025-03-05.csv")});
    const entries::Entries kept = entries::openEntries(file);
    EXPECT_EQ(kept.classes, entries.shownEntries().classes);

    app::Session next {report::NumberFormat(",")};
    const app::EnteredClasses opened = next.enterOpened(kept);
    EXPECT_EQ(opened.classes, 2);
    EXPECT_EQ(next.entries().slot(1), testing_support::notGradedClass(4));
    EXPECT_EQ(next.entries().classCount(), 2);
}

TEST_F(SessionEntriesTest, APastedTableBringsItsCountsByHeadingAndKeepsTheHeader)
{
    session.entries().setSubject(QStringLiteral("Химия"));
    QMimeData clipboard;
    clipboard.setText(QStringLiteral("Класс\tВсего\t5\t4\t3\t2\tН/а\tОсв.\n"
                                     "7а\t25\t5\t10\t6\t2\t2\t1\n"));
    const app::EnteredClasses pasted = session.pasteTable(&clipboard);
    EXPECT_EQ(pasted.classes, 1);
    EXPECT_EQ(pasted.touched, 1);
    // «2» beside «Н/а» makes the pupils only with them: they are added to the failing.
    EXPECT_EQ(session.entries().slot(1), testing_support::notGradedClass(4));
    EXPECT_EQ(session.entries().subject(), "Химия");
}

TEST_F(SessionEntriesTest, NothingToSaveIsSaidBeforeAnythingIsAsked)
{
    session.entries().applyClassCount(2);
    bool asked = false;
    EXPECT_THROW(session.saveEntries(
                     [&](const QString&) {
                         asked = true;
                         return QString();
                     },
                     QDate(2025, 3, 5)),
                 entries::Error);
    EXPECT_FALSE(asked);
    session.entries().setText(2, Count::Graded5, QStringLiteral("1"));
    EXPECT_EQ(session.saveEntries([](const QString&) { return QString(); }, QDate(2025, 3, 5)),
              QString());
}

}  // namespace
