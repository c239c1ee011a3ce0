// The model of a table the program is unsure of: sound by Qt's own model
// tester through every choice of the teacher's, what stops it after each,
// the rows marked, and each cell telling a screen reader its row and column.
#include "app/session/readingmodel.h"
#include "entries/reading.h"
#include "support/printing.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using entries::ColumnUse;
using Kind = app::TableReadingModel::RowKind;

// A function that returns a value cannot use a fatal assertion. If the bytes are read as anything
// but an unsure table, the failure is noted and an empty reading is returned, so std::get does not
// throw.
entries::TableReading unsure(const QByteArray& bytes)
{
    auto read = entries::readForOpening(bytes);
    EXPECT_TRUE(std::holds_alternative<entries::TableReading>(read));
    return std::holds_alternative<entries::TableReading>(read)
        ? std::get<entries::TableReading>(std::move(read))
        : entries::TableReading {};
}

// «Хорошисты» for the graded 4, the classes' totals below with a slip in
// the graded 5.
const QByteArray kTable = "Предмет: Химия\nКласс;Всего;5;Хорошисты;3;2\n5а;25;6;10;7;2\n"
                          "6б;28;4;12;9;3\nИтого;53;11;22;16;5\n";

// Static storage is needed because the handler below is a plain function. The anonymous namespace
// keeps this list apart from one of the same name in another test file.
QStringList complaints;

void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        complaints << message;
}

// Puts every test of the fixture under the message handler, so a Qt warning fails the test even if
// its own expectations hold.
class ReadingModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        complaints.clear();
        previous = qInstallMessageHandler(keepWarnings);
    }
    void TearDown() override
    {
        // The handler goes back first, then the list is judged. The models and testers are locals
        // of the test body, so they are already destroyed here and warnings from their end are
        // counted as well. This also runs after a failed assertion.
        qInstallMessageHandler(previous);
        EXPECT_TRUE(complaints.isEmpty()) << complaints.join(u'\n').toStdString();
    }
    QtMessageHandler previous = nullptr;
};

TEST_F(ReadingModelTest, EachChoiceReadsTheTableAgainAndSaysWhatStopsIt)
{
    // Declared before the tester and the spy, so it is destroyed after both of them.
    app::TableReadingModel model(unsure(kTable));
    QAbstractItemModelTester tester(&model,
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    QSignalSpy changed(&model, &app::TableReadingModel::readingChanged);
    // The model shows the whole source, the subject line, the heading and the totals included: 5
    // rows, of which only 2 are classes.
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.columnCount(), 6);
    // With a single table there is nothing to choose from, so the sheet list is empty, yet sheet 0
    // already counts as chosen.
    EXPECT_EQ(model.sheets(), QStringList());
    EXPECT_EQ(model.sheet(), 0);
    EXPECT_EQ(model.use(3), ColumnUse::None);
    // The totals are checked where they can be, a column missing or not.
    EXPECT_EQ(model.stops().join(u'\n'),
              QStringLiteral("Нет столбца «Учащихся на 4»: выберите его в списке над столбцом.\n"
                             "Столбец D «Хорошисты»: так называют и учащихся на 4, и учащихся на 4 "
                             "и 5 вместе; что в нем, программа не угадывает.\n"
                             "Строка 5: итоги «Итого» не сходятся с классами выше: учащихся на 5 "
                             "— 11, а у классов вместе 10."));
    // While any stop is left the model gives no opened table, so the result has to be tested
    // before it is used.
    EXPECT_FALSE(model.opened());

    model.setUse(3, entries::useOf(report::Count::Graded4));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(model.stops().join(u'\n'),
              QStringLiteral("Строка 5: итоги «Итого» не сходятся с классами выше: учащихся на 5 "
                             "— 11, а у классов вместе 10."));
    // The classes have 6 and 4 in this column, together 10, while the totals row says 11. The sum
    // is given just for such a mismatch: for the pupils 25 + 28 = 53 agrees, and the next line
    // gets nothing.
    EXPECT_EQ(model.classesSum(model.index(4, 2)), 10u);
    EXPECT_EQ(model.classesSum(model.index(4, 1)), std::nullopt);
    EXPECT_EQ(model.classCount(), 2);
    EXPECT_FALSE(model.opened());

    // The same choice twice changes nothing.
    model.setUse(3, entries::useOf(report::Count::Graded4));
    EXPECT_EQ(changed.size(), 1);
    // Out of the table, nothing.
    model.setUse(6, ColumnUse::Class);
    model.setUse(-1, ColumnUse::Class);
    // Column 6 is one past the last and -1 one before the first. Both are ignored without a
    // signal, so the count stays at 1.
    EXPECT_EQ(changed.size(), 1);

    // The totals' column of the graded 5 not used: what is left matches.
    model.setUse(2, ColumnUse::None);
    EXPECT_EQ(model.stops().join(u'\n'),
              QStringLiteral("Нет столбца «Учащихся на 5»: выберите его в списке над столбцом."));
    model.setUse(2, entries::useOf(report::Count::Graded5));
    // Column B held the number of pupils until now, so this choice also leaves the table without
    // that column. Only the first stop, the one about the two columns, is compared.
    model.setUse(1, entries::useOf(report::Count::Graded5));
    EXPECT_EQ(model.stops().value(0),
              QStringLiteral("«Учащихся на 5» — два столбца, B и C: оставьте «Учащихся на 5» "
                             "одному из них."));
    // One signal for the graded 4, then one for each of the three changes since: column C off,
    // column C on again, column B changed. The repeated choice and the two outside the table add
    // none.
    EXPECT_EQ(changed.size(), 4);
}

TEST_F(ReadingModelTest, RowsAreMarkedAndCellsSayTheirRowAndColumn)
{
    app::TableReadingModel model(unsure(kTable));
    // The column is given its use first, because the texts for it below speak of pupils graded 4.
    model.setUse(3, entries::useOf(report::Count::Graded4));
    // One kind for each source row in order: the subject line, the heading, two classes, the
    // totals.
    const Kind kinds[] = {Kind::Label, Kind::Heading, Kind::Class, Kind::Class, Kind::Totals};
    for (int row = 0; row < model.rowCount(); ++row)
        EXPECT_EQ(model.rowKind(row), kinds[row]) << row;

    const auto cell = [&](int row, int column, int role = Qt::DisplayRole) {
        return model.data(model.index(row, column), role);
    };
    EXPECT_EQ(cell(2, 2).toString(), QStringLiteral("6"));
    // Indexes count from zero and the spoken text from one, so the cell (2, 2) is row 3, column C.
    // The text joins the kind of row, the heading, the use of the column and then the value.
    EXPECT_EQ(cell(2, 2, Qt::AccessibleTextRole).toString(),
              QStringLiteral("Строка 3, класс; столбец C «5», учащихся на 5: 6"));
    EXPECT_EQ(
        cell(4, 2, Qt::AccessibleTextRole).toString(),
        QStringLiteral("Строка 5, итоги; столбец C «5», учащихся на 5: 11, а у классов вместе "
                       "10"));
    EXPECT_EQ(cell(4, 2, Qt::ToolTipRole).toString(), QStringLiteral("У классов вместе 10"));
    EXPECT_EQ(cell(0, 3, Qt::AccessibleTextRole).toString(),
              QStringLiteral("Строка 1, предмет или учитель; столбец D «Хорошисты», учащихся на 4: "
                             "пусто"));
    EXPECT_EQ(cell(1, 0, Qt::AccessibleTextRole).toString(),
              QStringLiteral("Строка 2, заголовок; столбец A «Класс», класс: Класс"));
    EXPECT_TRUE(cell(4, 2, Qt::BackgroundRole).isValid());
    // Three things must look different: a total that does not match, a total that does, and a
    // class row. A heading cell gets no background of its own.
    EXPECT_NE(cell(4, 2, Qt::BackgroundRole), cell(4, 1, Qt::BackgroundRole));
    EXPECT_NE(cell(2, 1, Qt::BackgroundRole), cell(4, 1, Qt::BackgroundRole));
    EXPECT_FALSE(cell(1, 1, Qt::BackgroundRole).isValid());
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);

    EXPECT_EQ(model.headerData(3, Qt::Horizontal).toString(),
              QStringLiteral("D «Хорошисты»\nУчащихся на 4"));
    EXPECT_EQ(model.headerData(3, Qt::Horizontal, Qt::AccessibleTextRole).toString(),
              QStringLiteral("Столбец D «Хорошисты», учащихся на 4"));
    EXPECT_EQ(model.headerData(2, Qt::Vertical).toString(), QStringLiteral("3 — класс"));
    EXPECT_EQ(model.headerData(4, Qt::Vertical).toString(), QStringLiteral("5 — итоги"));
    // Without a class column, the rows are classes with no name, and the
    // totals none.
    model.setUse(0, ColumnUse::None);
    EXPECT_EQ(model.headerData(2, Qt::Vertical).toString(), QStringLiteral("3 — класс"));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(),
              QStringLiteral("A «Класс»\nНе использовать"));
    EXPECT_EQ(model.stops().value(0),
              QStringLiteral("Нет столбца «Класс»: выберите его в списке над столбцом."));
}

// Once nothing stops it, the table opens as placed, its totals passed over.
TEST_F(ReadingModelTest, TheTableOpensAsPlaced)
{
    QByteArray fixed = kTable;
    // Makes the total of the graded 5 equal to 6 + 4 = 10, so the column still without a use is
    // all that keeps the table from opening.
    fixed.replace("Итого;53;11", "Итого;53;10");
    app::TableReadingModel model(unsure(fixed));
    model.setUse(3, entries::useOf(report::Count::Graded4));
    ASSERT_TRUE(model.stops().isEmpty()) << model.stops().join(u'\n').toStdString();
    const std::optional<entries::OpenedTable> opened = model.opened();
    // Asserted, since the lines below read through the optional.
    ASSERT_TRUE(opened);
    // The numbers 0 and 3 are the indexes of the classes 5а and 6б, not rows of the table. The
    // teacher stays unset because the table names none, and the totals row does not appear among
    // the classes.
    EXPECT_EQ(
        opened->entries,
        (entries::Entries {QStringLiteral("Химия"),
                           {},
                           {{0, {"25", "6", "10", "7", "2"}}, {3, {"28", "4", "12", "9", "3"}}}}));
    // The totals row is remembered by its place in the source, counted from one: row 5, as in the
    // stopping texts.
    EXPECT_EQ(opened->totals, (QList<entries::parsing::TotalRow> {{5, true}}));
}

// Of several sheets, none is shown until the teacher chooses one.
TEST_F(ReadingModelTest, OfSeveralSheetsTheTeacherChoosesOne)
{
    // The macro is a string literal joined to the file name at compile time, so the build has to
    // define it as the fixtures' directory.
    QFile book(QStringLiteral(USP_ENTRIES_FIXTURES "/book-two-tables.ods"));
    ASSERT_TRUE(book.open(QIODevice::ReadOnly));
    app::TableReadingModel model(unsure(book.readAll()));
    QAbstractItemModelTester tester(&model,
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(model.sheets(),
              (QStringList {QStringLiteral("1 четверть"), QStringLiteral("2 четверть")}));
    // -1 stands for no sheet chosen. The model then has no rows and no columns, and its only stop
    // asks for the choice.
    EXPECT_EQ(model.sheet(), -1);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
    EXPECT_EQ(
        model.stops(),
        QStringList {QStringLiteral("Таблица классов есть на нескольких листах: «1 четверть», "
                                    "«2 четверть». Выберите лист, с которого открыть "
                                    "таблицу.")});
    model.chooseSheet(1);
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.columnCount(), 6);
    EXPECT_TRUE(model.stops().isEmpty());
    // The two sheets differ in the graded 5 and 3: 7 and 6 here, 6 and 7 on the first sheet. The
    // numbers thus prove which sheet was opened.
    EXPECT_EQ(model.opened()->entries.classes,
              QList<entries::ClassEntry>({{0, {"25", "7", "10", "6", "2"}}}));
    // A column changed on one sheet is not carried to the other.
    model.setUse(1, ColumnUse::None);
    model.chooseSheet(0);
    // Column 1 was switched off on the other sheet just before; here it still has the use found
    // when the table was read.
    EXPECT_EQ(model.use(1), entries::useOf(report::Count::Pupils));
    EXPECT_EQ(model.opened()->entries.classes,
              QList<entries::ClassEntry>({{0, {"25", "6", "10", "7", "2"}}}));
}

}  // namespace
