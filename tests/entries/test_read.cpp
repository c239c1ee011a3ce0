// Reading a table: the encodings, separators, quoting and line ends it
// takes, and for each bad input the exact message, which names the row and
// cell. Opening a file: the faults of the file itself.
#include "entries/file.h"
#include "entries/table.h"
#include "support.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using entries::ClassEntry;
using entries::Entries;
using entries_test::messageOf;

const QByteArray kHeader = "Предмет;Химия\r\nУчитель;Петров П. П.\r\n"
                           "Класс;Всего;На 5;На 4;На 3;Неуспевающих\r\n";

// Bytes with NULs in them, as written.
template <std::size_t N>
QByteArray raw(const char (&bytes)[N])
{
    return QByteArray(bytes, N - 1);
}

Entries chemistry(QList<ClassEntry> classes)
{
    return {QStringLiteral("Химия"), QStringLiteral("Петров П. П."), classes};
}

QByteArray windows1251(const QString& text)
{
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

TEST(ReadTable, TakesTheEncodingsSeparatorsQuotesAndLineEndsOfSpreadsheets)
{
    const Entries expected =
        chemistry({{0, {"25", "5", "10", "7", "3"}}, {13, {"30", "12,5", "a;b", "", "x\ny"}}});
    const QString table = QStringLiteral("Предмет%1Химия%1%1%1%1\n"
                                         "Учитель%1Петров П. П.%1%1%1%1\n"
                                         "Класс%1Всего%1На 5%1На 4%1На 3%1Неуспевающих\n"
                                         "5а класс%125%15%110%17%13\n"
                                         "\"11б класс\"%130%1\"12,5\"%1\"a;b\"%1%1\"x\ny\"\n");
    for (const QString separator : {";", ",", "\t"}) {
        const QString text = QString(table).replace(QStringLiteral("%1"), separator);
        QString crlf = text;
        crlf.replace(u'\n', QStringLiteral("\r\n")).replace(QStringLiteral("x\r\ny"), "x\ny");
        const struct {
            const char* name;
            QByteArray bytes;
        } forms[] = {
            {"UTF-8", text.toUtf8()},
            {"UTF-8 with its mark", "\xEF\xBB\xBF" + text.toUtf8()},
            {"UTF-8, CRLF", crlf.toUtf8()},
            {"Windows-1251", windows1251(text)},
            {"Windows-1251, CRLF", windows1251(crlf)},
        };
        for (const auto& form : forms) {
            SCOPED_TRACE(separator.toStdString() + " " + form.name);
            EXPECT_EQ(entries::readTable(form.bytes), expected);
        }
    }
}

TEST(ReadTable, MatchesLabelsAndClassNamesWithBlanksAndCaseIgnored)
{
    const QByteArray table = "  ПРЕДМЕТ ;Химия\nучитель;Петров П. П.\nКЛАССЫ;;;;;\n"
                             "5А  КЛАСС;1;2;3;4;5\n\"11б\nкласс\";;;;;\n";
    EXPECT_EQ(entries::readTable(table),
              chemistry({{0, {"1", "2", "3", "4", "5"}}, {13, {"", "", "", "", ""}}}));
}

TEST(ReadTable, TheHeadingRowMayBeMissingAndTheListIsAParameter)
{
    EXPECT_EQ(entries::readTable("Предмет;Химия\nУчитель;Петров П. П.\n5б класс;1;2;3;4;5\n"),
              chemistry({{1, {"1", "2", "3", "4", "5"}}}));
    const QStringList names {QStringLiteral("1 курс"), QStringLiteral("2 курс")};
    EXPECT_EQ(entries::readTable(kHeader + "2 курс;1;2;3;4;5\r\n", names),
              chemistry({{1, {"1", "2", "3", "4", "5"}}}));
}

TEST(ReadTable, EmptyRowsAreSlotsWithNothingChosenAndBlankLinesAreNothing)
{
    const QByteArray table = kHeader +
        "\r\n;;;;;\r\n5а класс;1;2;3;4;5\r\n\r\n;;;;;\r\n"
        ";;;\r\n";
    EXPECT_EQ(entries::readTable(table), chemistry({{}, {0, {"1", "2", "3", "4", "5"}}, {}, {}}));
    // Past the fourteenth slot, empty rows are what a spreadsheet leaves.
    QByteArray fourteen = kHeader;
    for (int i = 0; i < 14; ++i)
        fourteen += "5а класс;1;2;3;4;5\r\n";
    EXPECT_EQ(entries::readTable(fourteen + ";;;;;\r\n;;;;;\r\n").classes.size(), 14);
}

QByteArray classRows(int count)
{
    QByteArray rows;
    for (int i = 0; i < count; ++i)
        rows += "5а класс;1;2;3;4;5\r\n";
    return rows;
}

TEST(ReadTable, EachBadInputGetsItsMessage)
{
    const QByteArray good = "5а класс;25;5;10;7;3\r\n";
    const struct {
        const char* name;
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"nothing", "", QStringLiteral("Таблица пуста.")},
        {"only blank lines and empty cells", "\r\n\n;;;;\r\n", QStringLiteral("Таблица пуста.")},
        {"another table", "Имя;Возраст\r\nИван;12\r\n",
         QStringLiteral("Строка 1: это не таблица классов этой программы: первой должна идти "
                        "строка «Предмет».")},
        {"a table of classes without its header", good,
         QStringLiteral("Строка 1: это не таблица классов этой программы: первой должна идти "
                        "строка «Предмет».")},
        {"no teacher at all", "Предмет;Химия\r\n",
         QStringLiteral("Строка 1: после строки «Предмет» нет строки «Учитель».")},
        {"no teacher row", "Предмет;Химия\r\n" + good,
         QStringLiteral("Строка 2: здесь должна быть строка «Учитель» (после «Предмет»).")},
        {"no class rows", kHeader, QStringLiteral("В таблице нет ни одной строки класса.")},
        {"fifteen classes", kHeader + classRows(15),
         QStringLiteral("Строка 18: в таблице больше 14 классов.")},
        {"a class not in the list", kHeader + good + "5з класс;25;5;10;7;3\r\n",
         QStringLiteral("Строка 5: класса «5з класс» нет в списке.")},
        {"a class name with Latin letters", kHeader + "5a класс;25;5;10;7;3\r\n",
         QStringLiteral("Строка 4: класса «5a класс» нет в списке.")},
        {"a long class name, shown cut", kHeader + QByteArray(100, 'x') + ";1;2;3;4;5\r\n",
         QStringLiteral("Строка 4: класса «%1…» нет в списке.").arg(QString(40, u'x'))},
        {"too few cells", kHeader + "5а класс;25;5;10;7\r\n",
         QStringLiteral("Строка 4: не хватает ячеек: есть 5 из 6 (класс и пять полей).")},
        {"too many cells", kHeader + "5а класс;25;5;10;7;3;;1\r\n",
         QStringLiteral("Строка 4, ячейка 8: лишняя ячейка, в этой строке их 6 (класс и пять "
                        "полей).")},
        {"a header row too short", "Предмет\r\nУчитель;Петров\r\n",
         QStringLiteral("Строка 1: не хватает ячеек: есть 1 из 2 (название и текст).")},
        {"a header row too long", "Предмет;Химия;Физика\r\n",
         QStringLiteral("Строка 1, ячейка 3: лишняя ячейка, в этой строке их 2 (название и "
                        "текст).")},
        {"a quote left open", kHeader + "5а класс;\"25;5;10;7;3\r\n",
         QStringLiteral("Строка 4, ячейка 2: кавычка в начале ячейки так и не закрыта.")},
        {"text after a closing quote", kHeader + "5а класс;\"25\"5;5;10;7;3\r\n",
         QStringLiteral("Строка 4, ячейка 2: после закрывающей кавычки идет текст, а не "
                        "разделитель.")},
        {"rows counted as a spreadsheet shows them",
         kHeader + "5а класс;\"2\n5\";5;10;7;3\r\n5з класс;25;5;10;7;3\r\n",
         QStringLiteral("Строка 5: класса «5з класс» нет в списке.")},
        {"a control character", kHeader + "5а класс;25;\x01;10;7;3\r\n",
         QStringLiteral("Строка 4, ячейка 3: в ячейке управляющий символ U+0001.")},
        {"a DEL character", kHeader + "5а класс;25;5;10;7\x7f;3\r\n",
         QStringLiteral("Строка 4, ячейка 5: в ячейке управляющий символ U+007F.")},
        {"a C1 control character in UTF-8", kHeader + "5а класс;25;5;10;7;3\xC2\x85\r\n",
         QStringLiteral("Строка 4, ячейка 6: в ячейке управляющий символ U+0085.")},
        {"a NUL byte",
         kHeader +
             raw("5а класс;25;5;1\x00"
                 "0;7;3\r\n"),
         QStringLiteral("Строка 4: двоичные данные (нулевой байт), это не текст таблицы.")},
        {"a picture", raw("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR"),
         QStringLiteral("Строка 3: двоичные данные (нулевой байт), это не текст таблицы.")},
        {"an xlsx or ods book", raw("PK\x03\x04\x14\x00\x06\x00"),
         QStringLiteral("Это книга электронной таблицы (xlsx, xls или ods), а не текст CSV: "
                        "сохраните ее в электронной таблице как «Текст CSV» и откройте снова.")},
        {"an xls book", raw("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\x00\x00"),
         QStringLiteral("Это книга электронной таблицы (xlsx, xls или ods), а не текст CSV: "
                        "сохраните ее в электронной таблице как «Текст CSV» и откройте снова.")},
        {"UTF-16", raw("\xFF\xFE\x1F\x04"),
         QStringLiteral("Текст в кодировке UTF-16: сохраните таблицу как CSV в кодировке UTF-8 "
                        "или Windows-1251.")},
        {"marked as UTF-8, yet Windows-1251",
         "\xEF\xBB\xBF" + kHeader + windows1251(QStringLiteral("5а класс;25;5;10;7;3\r\n")),
         QStringLiteral("Строка 4, ячейка 1: текст отмечен как UTF-8, но эти байты — не UTF-8.")},
        {"marked as UTF-8, a character cut off at the end",
         "\xEF\xBB\xBF" + kHeader + "5а класс;25;5;10;7;3\xD0",
         QStringLiteral("Строка 4, ячейка 6: текст отмечен как UTF-8, но эти байты — не UTF-8.")},
        {"neither UTF-8 nor Windows-1251",
         windows1251(QString::fromUtf8(kHeader)) + "5\xE0 \xEA\xEB\xE0\xF1\xF1;2\x98;5;10;7;3\r\n",
         QStringLiteral("Строка 4, ячейка 2: байты не в UTF-8 и не в Windows-1251.")},
        {"a cell longer than a line edit holds",
         kHeader + "5а класс;" + QByteArray(32768, '1') + ";5;10;7;3\r\n",
         QStringLiteral("Строка 4, ячейка 2: в ячейке больше 32767 знаков.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(messageOf([&] { entries::readTable(c.bytes); }), c.message);
    }
}

class OpenEntries : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    static QString failure(const QString& path, const QString& cause)
    {
        return QStringLiteral("Не удалось открыть файл «%1»: %2.").arg(path, cause);
    }
    QTemporaryDir dir;
};

TEST_F(OpenEntries, FaultsOfTheFileItselfNameTheFileAndTheCause)
{
    QDir(dir.path()).mkdir(QStringLiteral("папка.csv"));
    entries_test::writeFile(path(QStringLiteral("пустой.csv")), {});
    ASSERT_EQ(mkfifo(path(QStringLiteral("канал.csv")).toLocal8Bit().constData(), 0600), 0);
    entries_test::writeFile(path(QStringLiteral("большой.csv")),
                            QByteArray(entries::kMaxFileBytes + 1, ';'));
    const struct {
        QString name, cause;
    } cases[] = {
        {QStringLiteral("папка.csv"), QStringLiteral("это папка, а не файл")},
        {QStringLiteral("нет.csv"),
         QStringLiteral("файла нет: его переместили, переименовали или удалили")},
        {QStringLiteral("канал.csv"), QStringLiteral("это не обычный файл")},
        {QStringLiteral("большой.csv"), QStringLiteral("файл больше 1 МБ")},
        {QStringLiteral("пустой.csv"), QStringLiteral("файл пуст")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(messageOf([&] { entries::openEntries(path(c.name)); }),
                  failure(path(c.name), c.cause));
    }
}

// A file the system lists but cannot read (root may read any file on a
// disk, so the test takes one that no one can).
TEST_F(OpenEntries, AFileThatCannotBeReadSaysSo)
{
    const QString unreadable = QStringLiteral("/proc/self/mem");
    const QString message = messageOf([&] { entries::openEntries(unreadable); });
    EXPECT_TRUE(message.startsWith(
        QStringLiteral("Не удалось открыть файл «%1»: файл не удалось прочитать (")
            .arg(unreadable)))
        << message.toStdString();
}

TEST_F(OpenEntries, AFileOfTheLimitOpensAndOneByteMoreIsRefusedUnread)
{
    const QByteArray table = kHeader + classRows(3);
    // Blank lines at the end read as nothing.
    QByteArray atLimit = table + QByteArray(entries::kMaxFileBytes - table.size(), '\n');
    const QString file = path(QStringLiteral("данные.csv"));
    entries_test::writeFile(file, atLimit);
    EXPECT_EQ(entries::openEntries(file).classes.size(), 3);
    entries_test::writeFile(file, atLimit + '\n');
    EXPECT_EQ(messageOf([&] { entries::openEntries(file); }),
              failure(file, QStringLiteral("файл больше 1 МБ")));
}

TEST_F(OpenEntries, FaultsInsideTheFileFollowTheFileName)
{
    const QString file = path(QStringLiteral("данные.csv"));
    entries_test::writeFile(file, kHeader + classRows(1) + "5з класс;25;5;10;7;3\r\n");
    EXPECT_EQ(messageOf([&] { entries::openEntries(file); }),
              QStringLiteral("Не удалось открыть файл «%1».\nСтрока 5: класса «5з класс» нет в "
                             "списке.")
                  .arg(file));
}

}  // namespace
