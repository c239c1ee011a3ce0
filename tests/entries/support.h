#pragma once

// What the entries tests share: readable failures, the message an action
// fails with, the fixtures' folder, and texts that try to break a table.

#include "entries/entries.h"
#include "support/printing.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <ostream>

namespace entries {

inline void PrintTo(const ClassEntry& entry, std::ostream* out)
{
    *out << "{" << entry.classIndex;
    for (const QString& text : entry.counts) {
        *out << ", ";
        ::PrintTo(text, out);
    }
    *out << "}";
}

inline void PrintTo(const Entries& entries, std::ostream* out)
{
    const auto print = [out](const std::optional<QString>& text) {
        if (text)
            ::PrintTo(*text, out);
        else
            *out << "none";
    };
    *out << "{";
    print(entries.subject);
    *out << ", ";
    print(entries.teacher);
    for (const ClassEntry& entry : entries.classes) {
        *out << ", ";
        PrintTo(entry, out);
    }
    *out << "}";
}

}  // namespace entries

namespace entries_test {

// The message of the entries::Error an action throws; "no error" when it
// throws none.
template <typename Action>
QString messageOf(Action&& action)
{
    try {
        action();
    } catch (const entries::Error& e) {
        return QString::fromStdString(e.message());
    }
    return QStringLiteral("no error");
}

// A class with the texts of counts the slots have no field for, by count.
inline entries::ClassEntry with(entries::ClassEntry entry,
                                std::initializer_list<std::pair<report::Count, QString>> counts)
{
    for (const auto& [count, text] : counts)
        entry.counts[count] = text;
    return entry;
}

// The classes of the fixtures' teachers' tables (fixtures/regenerate), as
// each of them opens.
inline const entries::ClassEntry kFifthA {0, {"25", "6", "10", "7", "2"}};
inline const entries::ClassEntry kSixthB {3, {"28", "4", "12", "9", "3"}};
inline const entries::ClassEntry kEleventhA {12, {"30", "10", "12", "6", "2"}};

inline QString fixture(const QString& name)
{
    return QDir(QStringLiteral(USP_ENTRIES_FIXTURES)).filePath(name);
}

inline QByteArray fixtureBytes(const QString& name)
{
    QFile file(fixture(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Texts a teacher could type or paste into a field that a table must keep
// as they are: separators, quotes, line breaks, what a spreadsheet would run
// as a formula, the guard's apostrophe itself, markup, bidirectional marks,
// and text that is no number.
inline const QStringList& hostileTexts()
{
    static const QStringList texts {
        QString(),
        QStringLiteral(" "),
        QStringLiteral("25"),
        QStringLiteral("025"),
        QStringLiteral("12,5"),
        QStringLiteral("-3"),
        QStringLiteral("+7"),
        QStringLiteral("abc"),
        QStringLiteral("н/д"),
        QStringLiteral("=1+2"),
        QStringLiteral("=HYPERLINK(\"http://example.org\";\"x\")"),
        QStringLiteral("+1+2"),
        QStringLiteral("-1+2"),
        QStringLiteral("@SUM(A1:A2)"),
        QStringLiteral("\t=1+2"),
        QStringLiteral("\r=1+2"),
        QStringLiteral("'"),
        QStringLiteral("''"),
        QStringLiteral("'=1+2"),
        QStringLiteral("'abc"),
        QStringLiteral("\""),
        QStringLiteral("\"\""),
        QStringLiteral("a\"b"),
        QStringLiteral("\"25\""),
        QStringLiteral(";"),
        QStringLiteral(","),
        QStringLiteral("\t"),
        QStringLiteral("a;b,c\td"),
        QStringLiteral("две\nстроки"),
        QStringLiteral("две\r\nстроки"),
        QStringLiteral("cr\ronly"),
        QStringLiteral("\n"),
        QStringLiteral("в конце\n"),
        QStringLiteral("<b>жирный</b>"),
        QStringLiteral("&amp; &lt;"),
        QStringLiteral("<script>alert(1)</script>"),
        QStringLiteral("\u200Fабв\u200F"),
        QStringLiteral("\u202Eвд\u202C"),
        QStringLiteral("\u2067изол\u2069"),
        QStringLiteral("\uFEFFметка"),
        QStringLiteral("\U0001F600 смайлик"),
        QStringLiteral("Предмет"),
        QStringLiteral("Класс"),
        QStringLiteral("5а класс"),
        QStringLiteral("  пробелы  "),
    };
    return texts;
}

}  // namespace entries_test
