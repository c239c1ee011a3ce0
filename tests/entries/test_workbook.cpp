// Workbooks: books LibreOffice Calc wrote as .xlsx, .ods and .xls from the
// text fixtures (fixtures/regenerate), read cell by cell and opened as
// entries; books made by hand (fixtures/craft) for what no spreadsheet
// writes: the bounds, damage, passwords, other kinds of document.
#include "entries/bookreaders.h"
#include "entries/file.h"
#include "entries/table.h"
#include "entries/workbook.h"
#include "support.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace entries {

inline void PrintTo(const SheetCell& cell, std::ostream* out)
{
    *out << "{" << cell.column << ", " << int(cell.kind) << ", ";
    ::PrintTo(cell.text, out);
    *out << "}";
}

}  // namespace entries

namespace {

using entries::ClassEntry;
using entries::Entries;
using entries::Sheet;
using entries::SheetCell;
using entries::SheetRow;
using entries_test::fixture;
using entries_test::messageOf;
using Kind = SheetCell::Kind;

const char* const kFormats[] = {"xlsx", "ods", "xls"};

QString book(const char* name, const char* format)
{
    return fixture(QStringLiteral("%1.%2").arg(QLatin1StringView(name), QLatin1StringView(format)));
}

entries::workbook::Workbook readBook(const QString& path, const QString& separator = ",")
{
    return entries::workbook::read(entries_test::fixtureBytes(QFileInfo(path).fileName()),
                                   separator);
}

SheetCell text(int column, const char* text)
{
    return {column, Kind::Text, QString::fromUtf8(text)};
}
SheetCell number(int column, const char* text)
{
    return {column, Kind::Number, QString::fromUtf8(text)};
}

// What each book gives, in all three formats alike.
TEST(Workbooks, CalcsBooksOpenAsTheirTables)
{
    const ClassEntry& fifthA = entries_test::kFifthA;
    const ClassEntry& sixthB = entries_test::kSixthB;
    const ClassEntry& eleventhA = entries_test::kEleventhA;
    const struct {
        const char* name;
        Entries entries;
    } cases[] = {
        {"book-lowest-first", {{}, {}, {fifthA, sixthB, eleventhA}}},
        {"book-numbered",
         {QStringLiteral("Химия"), QStringLiteral("Петрова А. А."), {fifthA, sixthB, eleventhA}}},
        {"book-bare", {{}, {}, {fifthA, sixthB}}},
        // The class table on the third of three sheets; a class with no name
        // under the cell merged over two rows.
        {"book-sheets", {{}, {}, {fifthA, {-1, {"28", "4", "12", "9", "3"}}}}},
        // The subject in a title cell merged across the table, a heading
        // of two rows («Оценки» merged over «5», «4», «3», «2»), totals of
        // sums passed over.
        {"book-merged-heading", {QStringLiteral("Химия"), {}, {fifthA, sixthB, eleventhA}}},
        // Counts worked out by formulas, as their saved results; numbers as
        // a spreadsheet shows them.
        {"book-formulas",
         {{},
          {},
          {fifthA,
           sixthB,
           {4, {"30", "0,5", "100000000000000000000", "0,333333333333333", "0,3"}}}}},
    };
    for (const auto& c : cases) {
        for (const char* format : kFormats) {
            if (QByteArrayView(c.name) == "book-formulas" && QByteArrayView(format) == "xls")
                continue;  // see TextFormulasOfCalcsXlsAreNotTakenForZero
            SCOPED_TRACE(book(c.name, format).toStdString());
            EXPECT_EQ(entries::openEntries(book(c.name, format)), c.entries);
        }
    }
    // Totals with a slip of one are no class and no total: a table for the
    // teacher to look at, which the other readers refuse, saying where.
    for (const char* format : kFormats) {
        SCOPED_TRACE(format);
        EXPECT_THROW(entries::openEntries(book("book-merged-heading-slip", format)),
                     entries::Unsure);
        EXPECT_TRUE(
            messageOf([&] { entries::openEntries(book("book-merged-heading-slip", format)); })
                .endsWith(QStringLiteral("\nЛист «Лист1». Строка 7: итоги «Итого» не "
                                         "сходятся с классами выше: количество человек в "
                                         "классе — 84, а у классов вместе 83.")));
    }
    // Texts as other programs write them: inline, rich-text runs, a
    // formula's text.
    EXPECT_EQ(entries::openEntries(fixture(QStringLiteral("book-texts.xlsx"))),
              (Entries {{}, {}, {fifthA}}));
}

// Cell by cell: numbers stored as numbers, texts as texts, rows numbered as
// the spreadsheet numbers them, empty ones absent, in all three formats.
TEST(Workbooks, SheetsReadCellByCell)
{
    const QList<SheetRow> numbered {
        {1, {text(1, "Успеваемость по химии, 1 четверть")}},
        {2, {text(1, "Предмет:"), text(2, "Химия")}},
        {3, {text(1, "Учитель:"), text(2, "Петрова А. А.")}},
        {5,
         {text(1, "№"), text(2, "Класс"), text(3, "Всего учащихся"), text(4, "Отлично"),
          text(5, "Хорошо"), text(6, "Удовлетворительно"), text(7, "Неуспевающие"),
          text(8, "Успеваемость, %")}},
        {6,
         {number(1, "1"), text(2, "5 А"), number(3, "25"), number(4, "6"), number(5, "10"),
          number(6, "7"), number(7, "2"), number(8, "92")}},
        {7,
         {number(1, "2"), text(2, "6-б класс"), number(3, "28"), number(4, "4"), number(5, "12"),
          number(6, "9"), number(7, "3"), number(8, "89.3")}},
        {9,
         {number(1, "3"), text(2, "11a"), number(3, "30"), number(4, "10"), number(5, "12"),
          number(6, "6"), number(7, "2"), number(8, "93.3")}},
        {10, {number(1, "4")}},
        {11, {number(1, "5")}},
    };
    const QList<SheetRow> classes {
        {1, {text(1, "Успеваемость\nпо химии")}},
        {2,
         {text(1, "Класс"), text(2, "Всего"), text(3, "На 5"), text(4, "На 4"), text(5, "На 3"),
          text(6, "Неуспевающих")}},
        {3,
         {text(1, "5а класс"), number(2, "25"), number(3, "6"), number(4, "10"), number(5, "7"),
          number(6, "2")}},
        {4, {number(2, "28"), number(3, "4"), number(4, "12"), number(5, "9"), number(6, "3")}},
    };
    for (const char* format : kFormats) {
        SCOPED_TRACE(format);
        // The decimal separator is the caller's.
        const auto one = readBook(book("book-numbered", format), QStringLiteral("."));
        ASSERT_EQ(one.sheets.size(), 1);
        EXPECT_EQ(one.sheets[0].name, QStringLiteral("book-numbered"));
        EXPECT_EQ(one.sheets[0].rows, numbered);
        EXPECT_TRUE(one.sheets[0].merges.isEmpty());

        const auto three = readBook(book("book-sheets", format));
        ASSERT_EQ(three.sheets.size(), 3);
        EXPECT_EQ(three.sheets[0].name, QStringLiteral("Сведения"));
        EXPECT_EQ(
            three.sheets[0].rows,
            (QList<SheetRow> {{1, {text(1, "Школа № 5")}}, {2, {text(1, "Отчет за 1 четверть")}}}));
        EXPECT_EQ(three.sheets[1].name, QStringLiteral("Пустой"));
        EXPECT_FALSE(three.sheets[1].holdsAnything());
        EXPECT_EQ(three.sheets[2].name, QStringLiteral("Классы"));
        EXPECT_EQ(three.sheets[2].rows, classes);
        // The title over three columns, the first class over two rows.
        EXPECT_EQ(three.sheets[2].merges, (QList<entries::CellRange> {{1, 1, 1, 3}, {3, 1, 4, 1}}));
    }
    const auto texts = readBook(fixture(QStringLiteral("book-texts.xlsx")));
    EXPECT_EQ(texts.sheets[0].rows.front(),
              (SheetRow {1,
                         {text(1, "Класс"),
                          text(2, "Всего учащихся"),
                          text(3, "На 5"),
                          text(4, "На 4"),
                          text(5, "На 3"),
                          text(6, "Неуспевающих"),
                          {7, Kind::Boolean, QStringLiteral("ИСТИНА")}}}));
}

// LibreOffice 7.4 saves a text formula's result in an .xls as the number 0:
// such a cell is one whose value the book does not hold, not a 0.
TEST(Workbooks, TextFormulasOfCalcsXlsAreNotTakenForZero)
{
    const auto xls = readBook(book("book-formulas", "xls"));
    EXPECT_EQ(xls.sheets[0].rows[0].cells[0], (SheetCell {1, Kind::Uncomputed, {}}));
    // The numbers formulas worked out are their saved results, 0 among them.
    EXPECT_EQ(xls.sheets[0].rows[3].cells[1], number(2, "30"));
    EXPECT_EQ(xls.sheets[0].rows[3].cells[5], number(6, "0,3"));
}

TEST(Workbooks, NumbersAreWrittenAsASpreadsheetShowsThem)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        const char* comma;
    } cases[] = {
        {25, "25"},
        {2.5e1, "25"},
        {(0.1 + 0.2) * 100, "30"},  // 30.000000000000004
        {0.1 + 0.2, "0,3"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {12.5, "12,5"},
        {-3, "-3"},
        {-0.0, "0"},
        {1e20, "100000000000000000000"},
        {123456789012345678.0, "123456789012346000"},
        {1e-7, "0,0000001"},
        {nan, "nan"},
        {inf, "inf"},
        {-inf, "-inf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.comma);
        EXPECT_EQ(entries::numberText(c.value, QStringLiteral(",")), QString::fromUtf8(c.comma));
    }
    // The smallest of all, every digit of it.
    EXPECT_EQ(entries::numberText(4.9e-324, QStringLiteral(",")),
              QStringLiteral("0,") + QString(323, u'0') + u'5');
    EXPECT_EQ(entries::numberText(12.5, QStringLiteral(".")), QStringLiteral("12.5"));
    EXPECT_EQ(entries::numberText(12.5, QStringLiteral("٫")), QStringLiteral("12٫5"));
}

TEST(Workbooks, ColumnsAreNamedAsASpreadsheetNamesThem)
{
    const struct {
        int column;
        const char* name;
    } cases[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {703, "AAA"}, {1024, "AMJ"}};
    for (const auto& c : cases)
        EXPECT_EQ(entries::columnName(c.column), QLatin1StringView(c.name));
}

// A sheet walked as a table reader takes it: every row as wide as the
// widest, empty cells between, no apostrophe taken for a guard.
TEST(Workbooks, ASheetIsWalkedRowByRow)
{
    const Sheet sheet {
        QStringLiteral("Лист1"), {{2, {text(1, "'5а"), number(3, "25")}}, {7, {text(4, " ")}}}, {}};
    const entries::RowSource next = entries::rowsOf(sheet);
    entries::csv::Row row;
    ASSERT_TRUE(next(row));
    EXPECT_EQ(row.number, 2);
    EXPECT_EQ(row.cells, (QStringList {"'5а", "", "25", ""}));
    EXPECT_FALSE(row.guarded.contains(true));
    ASSERT_TRUE(next(row));
    EXPECT_EQ(row.number, 7);
    EXPECT_EQ(row.cells, (QStringList {"", "", "", " "}));
    EXPECT_TRUE(row.isEmpty());
    EXPECT_FALSE(next(row));

    const Sheet uncomputed {QStringLiteral("Лист1"), {{3, {{2, Kind::Uncomputed, {}}}}}, {}};
    EXPECT_EQ(messageOf([&] {
                  entries::csv::Row row;
                  entries::rowsOf(uncomputed)(row);
              }),
              QStringLiteral("Строка 3, ячейка 2: в ячейке формула, значение которой книга не "
                             "хранит (программа, записавшая ее, формулу не вычислила). Откройте "
                             "книгу в электронной таблице, сохраните ее и откройте снова."));
}

// What cannot be read is refused with the file named and why, whatever the
// file is named: a workbook named .csv is a workbook.
TEST(Workbooks, WhatCannotBeReadSaysWhy)
{
    const QString damaged =
        QStringLiteral("Книга %1 повреждена, прочитать ее не удалось. Если электронная таблица ее "
                       "открывает, сохраните ее там заново и откройте снова.");
    const QString encrypted =
        QStringLiteral("Книга защищена паролем, и прочитать ее нельзя. Откройте ее в электронной "
                       "таблице, сохраните без пароля и откройте снова.");
    const QString other = QStringLiteral("Это %1, а не таблица: выберите книгу электронной таблицы "
                                         "(xlsx, ods или xls) или таблицу CSV.");
    const struct {
        const char* name;
        QString message;
    } cases[] = {
        {"book-damaged.xlsx", damaged.arg(QStringLiteral("xlsx или ods"))},
        {"book-damaged.xls", damaged.arg(QStringLiteral("xls"))},
        // Its sheet says it unpacks to 3 GB, which deflate cannot make of it.
        {"book-lying.xlsx", damaged.arg(QStringLiteral("xlsx или ods"))},
        {"book-encrypted.xlsx", encrypted},
        {"book-encrypted.xls", encrypted},
        // Its parts ciphered, the manifest saying so: no damage to re-save away.
        {"book-encrypted.ods", encrypted},
        {"not-a-book.docx", other.arg(QStringLiteral("текстовый документ (docx)"))},
        {"not-a-book.odt", other.arg(QStringLiteral("текстовый документ (odt)"))},
        {"not-a-book.pptx", other.arg(QStringLiteral("презентация (pptx)"))},
        {"not-a-book.odp", other.arg(QStringLiteral("презентация (odp)"))},
        {"not-a-book.xlsx", other.arg(QStringLiteral("архив ZIP"))},
        {"book-uncomputed.xlsx",
         QStringLiteral("Лист «Лист1». Строка 1, ячейка 6: в ячейке формула, значение которой "
                        "книга не хранит (программа, записавшая ее, формулу не вычислила). "
                        "Откройте книгу в электронной таблице, сохраните ее и откройте снова.")},
        {"book-empty.ods",
         QStringLiteral("В книге нет ни одного листа с данными: все листы пусты.")},
        {"book-bomb.xlsx",
         QStringLiteral("Книга при распаковке займет больше 16 МБ, а таблица классов или журнал "
                        "намного меньше.")},
        {"book-repeated-million.ods",
         QStringLiteral(
             "В книге больше 200\u00A0000 заполненных ячеек, а таблица классов или журнал "
             "намного меньше.")},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString named = dir.filePath(QStringLiteral("таблица.csv"));
        QFile::remove(named);
        ASSERT_TRUE(QFile::copy(fixture(QString::fromUtf8(c.name)), named));
        for (const QString& path : {fixture(QString::fromUtf8(c.name)), named})
            EXPECT_EQ(messageOf([&] { entries::openEntries(path); }),
                      QStringLiteral("Не удалось открыть файл «%1».\n%2").arg(path, c.message));
    }
    const QString named = dir.filePath(QStringLiteral("таблица.csv"));
    QFile::remove(named);
    ASSERT_TRUE(QFile::copy(book("book-bare", "xls"), named));
    EXPECT_EQ(entries::openEntries(named).classes.size(), 2);
}

// Of several sheets, the one that reads as a class table; several are not
// guessed between, and when none does, each says why.
TEST(Workbooks, TheSheetOfTheClassTable)
{
    for (const char* format : kFormats) {
        SCOPED_TRACE(format);
        EXPECT_EQ(messageOf([&] { entries::openEntries(book("book-two-tables", format)); }),
                  QStringLiteral("Не удалось открыть файл «%1».\nТаблица классов есть на "
                                 "нескольких листах книги: «1 четверть», «2 четверть». Оставьте "
                                 "ее на одном листе (другие перенесите в отдельную книгу) и "
                                 "откройте снова.")
                      .arg(book("book-two-tables", format)));
    }
    const Sheet title {QStringLiteral("Титул"), {{1, {text(1, "Школа № 5")}}}, {}};
    const Sheet wrong {QStringLiteral("Классы"),
                       {{1,
                         {text(1, "5з класс"), number(2, "25"), number(3, "6"), number(4, "10"),
                          number(5, "7"), number(6, "2")}}},
                       {}};
    const Sheet empty {QStringLiteral("Пустой"), {}, {}};
    EXPECT_TRUE(messageOf([&] {
                    entries::readSheets({title, empty, wrong});
                })
                    .startsWith(QStringLiteral("Ни на одном листе книги нет таблицы классов.\n"
                                               "Лист «Титул». В таблице нет ни одной строки "
                                               "класса.\nЛист «Классы». Строка 1: класса «5з "
                                               "класс» нет в списке.")));
    // One sheet that holds anything speaks for itself.
    EXPECT_TRUE(messageOf([&] {
                    entries::readSheets({empty, wrong});
                })
                    .startsWith(QStringLiteral("Лист «Классы». Строка 1: класса «5з класс» нет в "
                                               "списке.")));
}

// Repeated rows and cells take as many places as they say, and stop at the
// bound.
TEST(Workbooks, RepeatedRowsAndCellsAreExpanded)
{
    const ClassEntry fifthA {0, {"25", "6", "10", "7", "2"}};
    EXPECT_EQ(entries::openEntries(fixture(QStringLiteral("book-repeated.ods"))),
              (Entries {{}, {}, {fifthA, fifthA, {3, {"21", "7", "7", "7", ""}}}}));
}

// Each bound refuses what lies beyond it, naming it, at once; large numbers
// grouped as a Russian text groups them, by a no-break space.
TEST(Workbooks, TheBoundsRefuseWhatLiesBeyond)
{
    using entries::workbook::detail::BookBuilder;
    namespace workbook = entries::workbook;
    const auto beyond = [](void (*fill)(BookBuilder&)) {
        return messageOf([fill] {
            BookBuilder book(QStringLiteral(","));
            book.addSheet(QStringLiteral("Журнал"));
            fill(book);
        });
    };
    EXPECT_EQ(beyond([](BookBuilder& book) {
                  book.setCell(0, workbook::kMaxRows - 1, 0, Kind::Text, "последняя");
                  book.setCell(0, 0, workbook::kMaxColumns - 1, Kind::Text, "последний");
              }),
              QStringLiteral("no error"));
    EXPECT_EQ(
        beyond([](BookBuilder& book) { book.setCell(0, workbook::kMaxRows, 0, Kind::Text, "x"); }),
        QStringLiteral("На листе «Журнал» заполнена строка 65\u00A0537, а таблица классов или "
                       "журнал кончается намного выше (книга читается до строки 65\u00A0536)."));
    EXPECT_EQ(beyond([](BookBuilder& book) { book.setNumber(0, 0, workbook::kMaxColumns, 5); }),
              QStringLiteral("На листе «Журнал» заполнен столбец 1\u00A0025, а таблица классов или "
                             "журнал намного уже (книга читается до столбца AMJ)."));
    EXPECT_EQ(beyond([](BookBuilder& book) {
                  for (int i = 0; i <= workbook::kMaxCells; ++i)
                      book.setNumber(0, i / 100, i % 100, i);
              }),
              QStringLiteral("В книге больше 200\u00A0000 заполненных ячеек, а таблица классов или "
                             "журнал намного меньше."));
    EXPECT_EQ(beyond([](BookBuilder& book) {
                  for (int i = 0; i <= workbook::kMaxStrings; ++i)
                      book.countString();
              }),
              QStringLiteral("В книге больше 200\u00A0000 текстов, а таблица классов или журнал "
                             "намного меньше."));
    EXPECT_EQ(beyond([](BookBuilder& book) {
                  for (int i = 1; i <= workbook::kMaxSheets; ++i)
                      book.addSheet(QString::number(i));
              }),
              QStringLiteral("В книге больше 256 листов, а таблица классов или журнал намного "
                             "меньше."));
    // Texts with nothing in them take no place; the last of one place wins.
    BookBuilder book(QStringLiteral(","));
    book.addSheet(QStringLiteral("Лист1"));
    book.setCell(0, 4, 2, Kind::Text, {});
    book.setNumber(0, 1, 1, 1);
    book.setNumber(0, 1, 1, 2);
    EXPECT_EQ(book.finish().front().rows, (QList<SheetRow> {{2, {number(2, "2")}}}));
}

TEST(Workbooks, AWorkbookOverItsBoundIsRefusedUnread)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("книга.xlsx"));
    entries_test::writeFile(path,
                            "PK\x03\x04" + QByteArray(entries::workbook::kMaxFileBytes, '\0'));
    EXPECT_EQ(messageOf([&] { entries::openEntries(path); }),
              QStringLiteral("Не удалось открыть файл «%1»: файл больше 4 МБ.").arg(path));
    EXPECT_EQ(messageOf([&] {
                  entries::workbook::read(QByteArray(entries::workbook::kMaxFileBytes + 1, 'P'),
                                          QStringLiteral(","));
              }),
              QStringLiteral("Файл больше 4 МБ, а книга с таблицей классов или журналом намного "
                             "меньше."));
}

}  // namespace
