// The comparison's table model: sound by Qt's own model tester through every
// change of comparison, and each cell telling a screen reader its class and
// column.
#include "app/accessibility/comparisonmodel.h"
#include "report/arith.h"
#include "support/printing.h"

#include <QAbstractItemModelTester>
#include <QFont>
#include <gtest/gtest.h>

namespace {

report::Period period(std::string heading, std::vector<report::ClassEntry> classes)
{
    return {std::move(heading),
            report::makeReport({"Алгебра", "Иванова И. И.", std::move(classes)},
                               report::NumberFormat(","))};
}

// 6а in two periods: 80 % then 90 % success (16/20, 18/20), 50 then 55 %
// quality; 7а in the first alone.
document::Comparison twoPeriods()
{
    report::setArithmeticMode();
    return document::makeComparison(
        report::compare({period("1 четверть",
                                {{"6а класс", {"20", "2", "8", "6", "4"}},
                                 {"7а класс", {"24", "6", "8", "8", "2"}}}),
                         period("Сейчас", {{"6а класс", {"20", "3", "8", "7", "2"}}})},
                        report::NumberFormat(",")),
        QStringLiteral("Алгебра"), QStringLiteral("Иванова И. И."), QDate(2025, 3, 5));
}

// The tester's complaints, which it gives as warnings.
QStringList complaints;

void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        complaints << message;
}

TEST(ComparisonModel, PassesQtsModelTesterThroughEveryChange)
{
    complaints.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
    {
        app::ComparisonModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::Warning);
        model.setComparison(twoPeriods());
        EXPECT_EQ(model.rowCount(), 3);
        EXPECT_EQ(model.columnCount(), 4 * 3);
        // Wider, then empty.
        report::setArithmeticMode();
        model.setComparison(document::makeComparison(
            report::compare({period("1", {{"5а класс", {"25", "5", "10", "7", "3"}}}),
                             period("2", {{"5а класс", {"25", "5", "10", "7", "3"}}}),
                             period("Сейчас", {{"5а класс", {"25", "5", "10", "7", "3"}}})},
                            report::NumberFormat(",")),
            {}, {}, {}));
        EXPECT_EQ(model.columnCount(), 4 * 5);
        model.setComparison({});
        EXPECT_EQ(model.rowCount(), 0);
        EXPECT_EQ(model.columnCount(), 0);
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(complaints.isEmpty()) << complaints.join(u'\n').toStdString();
}

TEST(ComparisonModel, CellsSayTheirClassAndColumn)
{
    app::ComparisonModel model;
    model.setComparison(twoPeriods());
    const auto cell = [&](int row, int column, int role) {
        return model.data(model.index(row, column), role).toString();
    };
    // Success: 80, 90 and +10; quality: 50, 55 and +5.
    EXPECT_EQ(cell(0, 1, Qt::DisplayRole), QStringLiteral("90"));
    EXPECT_EQ(cell(0, 2, Qt::DisplayRole), QStringLiteral("+10"));
    EXPECT_EQ(cell(0, 1, Qt::AccessibleTextRole),
              QStringLiteral("6а класс, Успеваемость (%), Сейчас: 90"));
    // A sign, and a «—», in words: a voice may say nothing for them.
    EXPECT_EQ(cell(0, 5, Qt::DisplayRole), QStringLiteral("+5"));
    EXPECT_EQ(
        cell(0, 5, Qt::AccessibleTextRole),
        QStringLiteral("6а класс, Качество (%), изменение с «1 четверть» по «Сейчас»: плюс 5"));
    EXPECT_EQ(cell(1, 4, Qt::AccessibleTextRole),
              QStringLiteral("7а класс, Качество (%), Сейчас: нет в периоде"));
    EXPECT_EQ(cell(1, 5, Qt::DisplayRole), QStringLiteral("—"));
    EXPECT_EQ(cell(1, 5, Qt::AccessibleTextRole),
              QStringLiteral("7а класс, Качество (%), изменение с «1 четверть» по «Сейчас»: класса "
                             "нет в одном из периодов"));
    EXPECT_EQ(cell(2, 0, Qt::AccessibleTextRole),
              QStringLiteral("Общее, Успеваемость (%), 1 четверть: 86"));

    EXPECT_EQ(model.headerData(2, Qt::Vertical).toString(), QStringLiteral("Общее"));
    EXPECT_TRUE(model.headerData(2, Qt::Vertical, Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(model.data(model.index(2, 3), Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(model.data(model.index(0, 3), Qt::FontRole).isValid());
    EXPECT_EQ(model.headerData(5, Qt::Horizontal).toString(),
              QStringLiteral("Качество (%)\nизменение"));
    EXPECT_EQ(model.headerData(5, Qt::Horizontal, Qt::AccessibleTextRole).toString(),
              QStringLiteral("Качество (%), изменение с «1 четверть» по «Сейчас»"));
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
}

}  // namespace
