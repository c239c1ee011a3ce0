// The entries file: what is saved opens again as the very same entries, in
// the dialect a Russian-locale spreadsheet reads; a save that fails leaves
// nothing behind and nothing damaged.
#include "entries/csv.h"
#include "entries/file.h"
#include "entries/table.h"
#include "support.h"
#include "support/filesizelimit.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

using entries::ClassEntry;
using entries::Entries;
using entries_test::hostileTexts;
using entries_test::messageOf;
using entries_test::with;
using report::Count;

// Every hostile text somewhere: in the header, and cycled through the
// fields of 14 classes, some with no class chosen.
Entries hostileEntries()
{
    const QStringList& texts = hostileTexts();
    Entries e;
    e.subject = texts.join(QString());
    e.teacher = QStringLiteral("=cmd|' /C calc'!A0");
    qsizetype next = 0;
    for (int i = 0; i < report::kMaxClasses; ++i) {
        ClassEntry entry;
        entry.classIndex = i % 3 == 2 ? -1 : (i * 5) % 14;
        for (QString& text : entry.counts)
            text = texts[next++ % texts.size()];
        e.classes << entry;
    }
    return e;
}

// The name is a bare pointer shown in failure traces, so it has to be a literal that outlives the
// list.
struct Case {
    const char* name;
    Entries entries;
    std::optional<Entries> opened;  // when not the very same entries
};

std::vector<Case> roundTripCases()
{
    std::vector<Case> cases;
    cases.push_back({"hostile texts", hostileEntries(), {}});
    const ClassEntry fifthA {0, {"25", "5", "10", "7", "3"}};
    const ClassEntry noClass {-1, {"", "", "", "", "4"}};
    // Seven slots of which two are used: the file keeps only those two, in their order. The slot
    // without a class survives because one field is typed.
    cases.push_back({"unused slots amid and after the used ones",
                     {QString(), QString(), {{}, fifthA, {}, {}, noClass, {}, {}}},
                     Entries {QString(), QString(), {fifthA, noClass}}});
    cases.push_back({"a class chosen and nothing typed", {{}, {}, {{5, {}}}}, {}});
    // An absent subject is not the same value as an empty one, which the case with unused slots
    // has; each must come back as it was.
    cases.push_back({"no subject, no teacher", {std::nullopt, std::nullopt, {fifthA}}, {}});
    cases.push_back({"a teacher alone", {std::nullopt, QStringLiteral("Петров"), {fifthA}}, {}});
    Entries longest;
    longest.subject = QString(entries::kMaxTextLength, u'я');
    // Quotes are doubled in the file and enclosed in two more, so 32767 of them become 65536
    // characters in the cell. The length limit must therefore apply to the text as typed, not to
    // its quoted form.
    longest.teacher = QString(entries::kMaxTextLength, u'"');
    longest.classes = {{13, {QString(entries::kMaxTextLength, u';'), "", "", "", ""}}};
    cases.push_back({"texts as long as a line edit holds", longest, {}});
    for (const QString& text : hostileTexts()) {
        // A slot with no class and nothing typed is no text: see NothingToSave.
        if (text.isEmpty())
            continue;
        Entries alone;
        alone.subject = text;
        alone.teacher = text;
        alone.classes = {{-1, {text, text, text, text, text}}};
        cases.push_back({"one hostile text everywhere", alone, {}});
    }
    return cases;
}

TEST(EntriesFile, SavedEntriesOpenAsTheSameEntries)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("данные.csv"));
    for (const Case& c : roundTripCases()) {
        SCOPED_TRACE(c.name);
        const Entries expected = c.opened.value_or(c.entries);
        EXPECT_EQ(entries::readTable(entries::writeTable(c.entries)), expected);
        // All cases share one path, so each save after the first also replaces the file of the
        // case before it.
        entries::saveEntries(c.entries, path);
        EXPECT_EQ(entries::openEntries(path), expected);
    }
}

// Slots where nothing is chosen or typed make no file; a blank typed, or a
// class chosen alone, is something to keep.
TEST(EntriesFile, NothingToSave)
{
    const QString nothing = QStringLiteral("Сохранять нечего: ни в одном классе не выбран класс и "
                                           "не заполнено ни одно поле.");
    // A subject and a teacher are filled in, yet only the class slots decide whether there is
    // something to save.
    const Entries unused {QStringLiteral("Химия"), QStringLiteral("Петров"), {{}, {}, {}}};
    EXPECT_EQ(messageOf([&] { entries::checkSomethingToSave(unused); }), nothing);
    EXPECT_EQ(messageOf([&] { entries::writeTable(unused); }), nothing);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("данные.csv"));
    // Saving gives the same cause, but behind the file's name and with a small first letter, as it
    // continues a sentence.
    EXPECT_EQ(messageOf([&] { entries::saveEntries(unused, path); }),
              QStringLiteral("Не удалось сохранить файл «%1»: сохранять нечего: ни в одном классе "
                             "не выбран класс и не заполнено ни одно поле.")
                  .arg(path));
    EXPECT_FALSE(QFileInfo::exists(path));

    for (const ClassEntry& something : {ClassEntry {-1, {"", "", " ", "", ""}}, ClassEntry {0, {}}})
        EXPECT_EQ(messageOf([&] {
                      // The used slot comes second, so the check has to look past an unused one.
                      entries::checkSomethingToSave({{}, {}, {{}, something}});
                  }),
                  "no error");
}

TEST(EntriesFile, IsUtf8WithAMarkSemicolonsAndCrlf)
{
    // The second slot is unused and gets no row. The third holds two blanks, which are written
    // behind an apostrophe. In the last, «=1+2», «'» and «-2» each gain an apostrophe, the quotes
    // are doubled inside a quoted cell, and the line break stays a bare LF although rows end in
    // CRLF. The header rows are padded to the six columns.
    Entries e;
    e.subject = QStringLiteral("Алгебра; геометрия");
    e.teacher = QStringLiteral("Иванова И. И.");
    e.classes = {{0, {"25", "5", "10", "7", "3"}},
                 {-1, {"", "", "", "", ""}},
                 {-1, {"", "  ", "", "", ""}},
                 {13, {"=1+2", "'", "\"8\"", "две\nстроки", "-2"}}};
    const QByteArray expected = "\xEF\xBB\xBF"
                                "Предмет;\"Алгебра; геометрия\";;;;\r\n"
                                "Учитель;Иванова И. И.;;;;\r\n"
                                "Класс;Количество человек в классе;Учащихся на 5;Учащихся на 4;"
                                "Учащихся на 3;Неуспевающих\r\n"
                                "5а класс;25;5;10;7;3\r\n"
                                ";;'  ;;;\r\n"
                                "11б класс;'=1+2;'';\"\"\"8\"\"\";\"две\nстроки\";'-2\r\n";
    EXPECT_EQ(entries::writeTable(e), expected);
}

// The counts a slot has no field for have a column each only where some
// class has one (a text that is not empty and not a zero): a file of none of
// them is byte for byte the file written before they were kept, and every
// file opens with the texts it holds.
TEST(EntriesFile, CountsBeyondTheFieldsHaveAColumnWhereAClassHasOne)
{
    const ClassEntry a {0, {"25", "5", "10", "6", "4"}};
    const ClassEntry b {2, {"20", "2", "8", "6", "4"}};
    const QByteArray five = "Класс;Количество человек в классе;Учащихся на 5;Учащихся на 4;"
                            "Учащихся на 3;Неуспевающих";
    const struct {
        const char* name;
        QList<ClassEntry> classes;
        QByteArray written;  // after the mark and the subject's row
        std::optional<QList<ClassEntry>> opened;
    } cases[] = {
        {"none", {a, b}, five + "\r\n5а класс;25;5;10;6;4\r\n6а класс;20;2;8;6;4\r\n", {}},
        {"zeros and nothing",
         {with(a, {{Count::NotGraded, "0"}, {Count::Exempt, " 00 "}}),
          with(b, {{Count::Exempt, "0,0"}})},
         five + "\r\n5а класс;25;5;10;6;4\r\n6а класс;20;2;8;6;4\r\n",
         QList<ClassEntry> {a, b}},
        {"not graded in one class",
         {with(a, {{Count::NotGraded, "2"}}), with(b, {{Count::Exempt, "0"}})},
         five + ";Не аттестовано\r\n5а класс;25;5;10;6;4;2\r\n6а класс;20;2;8;6;4;\r\n",
         QList<ClassEntry> {with(a, {{Count::NotGraded, "2"}}), b}},
        {"exempt, a zero kept beside",
         {with(a, {{Count::Exempt, "0"}}), with(b, {{Count::Exempt, "1"}})},
         five + ";Освобождено\r\n5а класс;25;5;10;6;4;0\r\n6а класс;20;2;8;6;4;1\r\n",
         {}},
        {"both, as typed",
         {with(a, {{Count::NotGraded, "2"}, {Count::Exempt, "-1"}}),
          with(b, {{Count::NotGraded, "abc"}, {Count::Exempt, " "}})},
         five +
             ";Не аттестовано;Освобождено\r\n5а класс;25;5;10;6;4;2;'-1\r\n"
             "6а класс;20;2;8;6;4;abc;' \r\n",
         {}},
        // This program's own file reads as written, counts that add up only
        // with the pupils not graded among them too.
        {"not graded beside the failing",
         {with({0, {"25", "5", "10", "6", "2"}}, {{Count::NotGraded, "2"}})},
         five + ";Не аттестовано\r\n5а класс;25;5;10;6;2;2\r\n",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Entries e {QStringLiteral("Химия"), std::nullopt, c.classes};
        const QByteArray bytes = entries::writeTable(e);
        const qsizetype cells = c.written.left(c.written.indexOf('\r')).count(';') + 1;
        EXPECT_EQ(bytes,
                  "\xEF\xBB\xBF"
                  "Предмет;Химия" +
                      QByteArray(cells - 2, ';') + "\r\n" + c.written);
        EXPECT_EQ(entries::readTable(bytes).classes, c.opened.value_or(c.classes));
    }
}

// The entries as a report is made from them: the class named from the list
// (none for no class chosen), every count's text as it is.
TEST(EntriesFile, ReportEntriesNameTheClassesFromTheList)
{
    const Entries e {std::nullopt,
                     QStringLiteral("Петров"),
                     {with({13, {"25", "5", "10", "6", "4"}}, {{Count::NotGraded, "2"}}),
                      {-1, {"", "x"}},
                      {1, {}}}};
    const report::Entries r = entries::reportEntries(e);
    EXPECT_EQ(r.subject, "");
    EXPECT_EQ(r.teacher, "Петров");
    ASSERT_EQ(r.classes.size(), 3u);
    EXPECT_EQ(r.classes[0].name, "11б класс");
    report::CountTexts first = {"25", "5", "10", "6", "4"};
    first[Count::NotGraded] = "2";
    EXPECT_EQ(r.classes[0].counts, first);
    EXPECT_EQ(r.classes[1].name, std::nullopt);
    EXPECT_EQ(r.classes[1].counts, (report::CountTexts {"", "x"}));
    const QStringList courses {QStringLiteral("1 курс"), QStringLiteral("2 курс")};
    EXPECT_EQ(entries::reportEntries(e, courses).classes[2].name, "2 курс");
    EXPECT_EQ(entries::reportEntries(e, courses).classes[0].name, std::nullopt);
}

// The guard is what keeps a saved cell from running as a formula, or a text
// of blanks from reading as an empty cell; that it comes off again exactly is
// what lets it open as typed.
TEST(EntriesFile, TheFormulaGuardComesOffExactly)
{
    QStringList texts = hostileTexts();
    texts << QStringLiteral("\u00A0") << QStringLiteral(" \n ");
    // Each starting character is tried alone, before other text and behind an apostrophe. The last
    // matters because a typed «'=» must stay distinct from a guarded «=», or one of them would
    // open changed.
    for (const QString start : {"=", "+", "-", "@", "\t", "\r", "'"})
        texts << start << start + QStringLiteral("x") << QStringLiteral("'") + start;
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const QString guarded = entries::csv::guard(text);
        EXPECT_EQ(entries::csv::unguard(guarded), text);
        // The emptiness test comes first because an empty string has no first character to look
        // at.
        EXPECT_FALSE(!guarded.isEmpty() && QStringView(u"=+-@\t\r").contains(guarded.front()));
        // Nor is a text of blanks, saved, taken for an empty cell.
        entries::csv::Row row;
        row.append(guarded);
        EXPECT_EQ(row.holds(0), !text.isEmpty());
    }
}

TEST(EntriesFile, ReplacesAnEarlierFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("данные.csv"));
    // The earlier file is longer than the new table, so writing over it without cutting it short
    // would leave x's at the end.
    entries_test::writeFile(path, QByteArray(5000, 'x'));
    const Entries e = hostileEntries();
    entries::saveEntries(e, path);
    EXPECT_EQ(entries_test::readFile(path), entries::writeTable(e));
    // The listing also shows that no temporary file remains beside the saved one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"данные.csv"}));
}

QString failure(const QString& path, const QString& cause)
{
    return QStringLiteral("Не удалось сохранить файл «%1»: %2.").arg(path, cause);
}

TEST(EntriesFile, SaveFailuresNameTheFileAndTheCause)
{
    QTemporaryDir dir;
    const QDir root(dir.path());
    root.mkdir(QStringLiteral("папка.csv"));
    const Entries e = hostileEntries();
    // The long name has only 204 characters, but each «д» takes two bytes in UTF-8, which makes
    // 404 bytes, above the 255 that common Linux file systems allow for a name.
    const struct {
        QString path, cause;
    } cases[] = {
        {root.filePath(QStringLiteral("нет/данные.csv")),
         QStringLiteral("папки «%1» нет").arg(root.filePath(QStringLiteral("нет")))},
        {root.filePath(QStringLiteral("папка.csv")),
         QStringLiteral("под этим именем уже есть папка")},
        {root.filePath(QString(200, u'д') + QStringLiteral(".csv")),
         QStringLiteral("имя файла слишком длинное")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(messageOf([&] { entries::saveEntries(e, c.path); }), failure(c.path, c.cause));
        // After each failure only the folder made above may be there: no missing folder created,
        // no partial file, and nothing put inside the existing folder.
        EXPECT_EQ(root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList({"папка.csv"}));
        EXPECT_TRUE(QDir(root.filePath(QStringLiteral("папка.csv"))).isEmpty());
    }
}

TEST(EntriesFile, AFailedSaveLeavesTheEarlierFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("данные.csv"));
    const QByteArray earlier(10000, 'x');
    entries_test::writeFile(path, earlier);

    // Cut short partway, as on a full disk.
    QString message;
    {
        const testing_support::FileSizeLimit limit(100);
        message = messageOf([&] { entries::saveEntries(hostileEntries(), path); });
    }
    EXPECT_TRUE(message.startsWith(QStringLiteral("Не удалось сохранить файл «%1»: ").arg(path)))
        << message.toStdString();
    EXPECT_EQ(entries_test::readFile(path), earlier);

    // A text no cell can hold is refused before anything is written.
    Entries e = hostileEntries();
    e.classes[1].counts[report::Count::Graded5] = QStringLiteral("5\x01");
    EXPECT_EQ(messageOf([&] { entries::saveEntries(e, path); }),
              failure(path,
                      QStringLiteral("в поле «Класс 2: учащихся на 5» управляющий символ "
                                     "U+0001")));
    EXPECT_EQ(entries_test::readFile(path), earlier);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"данные.csv"}));
}

TEST(EntriesFile, TextsNoCellCanHoldAreNamed)
{
    const auto messageFor = [](void (*change)(Entries&)) {
        Entries e {{}, {}, {ClassEntry {}, ClassEntry {}}};
        change(e);
        return messageOf([&] { entries::writeTable(e); });
    };
    EXPECT_EQ(messageFor([](Entries& e) { e.subject = QStringLiteral("a\x1b"); }),
              QStringLiteral("В поле «Предмет» управляющий символ U+001B."));
    EXPECT_EQ(messageFor([](Entries& e) { e.teacher = QString(1, QChar(0xD800)); }),
              QStringLiteral("В поле «Учитель» непарный суррогатный знак."));
    EXPECT_EQ(messageFor([](Entries& e) {
                  e.classes[0].counts[report::Count::Pupils] =
                      QString(entries::kMaxTextLength + 1, u'1');
              }),
              QStringLiteral("В поле «Класс 1: количество человек в классе» текст длиннее 32767 "
                             "знаков."));
    EXPECT_EQ(messageFor([](Entries& e) { e.classes[1].counts[report::Count::Failing] = u'\x7f'; }),
              QStringLiteral("В поле «Класс 2: неуспевающих» управляющий символ U+007F."));
}

}  // namespace
