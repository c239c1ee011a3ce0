#pragma once

#include "document/document.h"
#include "document/fromreport.h"
#include "report/arith.h"
#include "report/report.h"
#include "report/shown.h"
#include "support/printing.h"

#include <QStringList>

#include <ostream>

// Reports as the results window would give them after a teacher's work.
namespace samples {

// Fourteen classes with figures worked out by hand by the report's rules, and
// the counts typed for them: pupils, graded 5, 4, 3, failing.
struct Sample {
    QString name;
    std::array<QString, document::kFigureCount> figures;
    report::CountTexts counts;
};

inline const std::array<Sample, 14> kClasses = {{
    {QStringLiteral("5а класс"),
     {"23", "9", "13", "1", "96", "39"},
     report::CountTexts {"23", "4", "5", "13", "1"}},
    {QStringLiteral("5б класс"),
     {"19", "11", "4", "4", "79", "58"},
     report::CountTexts {"19", "5", "6", "4", "4"}},
    {QStringLiteral("6а класс"),
     {"27", "13", "14", "0", "100", "48"},
     report::CountTexts {"27", "6", "7", "14", "0"}},
    {QStringLiteral("6б класс"),
     {"18", "15", "3", "0", "100", "83"},
     report::CountTexts {"18", "7", "8", "3", "0"}},
    {QStringLiteral("7а класс"),
     {"19", "14", "4", "1", "95", "74"},
     report::CountTexts {"19", "6", "8", "4", "1"}},
    {QStringLiteral("7б класс"),
     {"24", "13", "11", "0", "100", "54"},
     report::CountTexts {"24", "5", "8", "11", "0"}},
    {QStringLiteral("8а класс"),
     {"21", "12", "5", "4", "81", "57"},
     report::CountTexts {"21", "4", "8", "5", "4"}},
    {QStringLiteral("8б класс"),
     {"18", "14", "3", "1", "94", "78"},
     report::CountTexts {"18", "6", "8", "3", "1"}},
    {QStringLiteral("9а класс"),
     {"31", "14", "16", "1", "97", "45"},
     report::CountTexts {"31", "5", "9", "16", "1"}},
    {QStringLiteral("9б класс"),
     {"20", "10", "6", "4", "80", "50"},
     report::CountTexts {"20", "3", "7", "6", "4"}},
    {QStringLiteral("10а класс"),
     {"26", "9", "16", "1", "96", "35"},
     report::CountTexts {"26", "2", "7", "16", "1"}},
    {QStringLiteral("10б класс"),
     {"23", "11", "12", "0", "100", "48"},
     report::CountTexts {"23", "4", "7", "12", "0"}},
    {QStringLiteral("11а класс"),
     {"27", "13", "14", "0", "100", "48"},
     report::CountTexts {"27", "6", "7", "14", "0"}},
    {QStringLiteral("11б класс"),
     {"25", "14", "7", "4", "84", "56"},
     report::CountTexts {"25", "5", "9", "7", "4"}},
}};

inline const std::array<QString, document::kFigureCount> kOverall3 = {"69", "33", "31",
                                                                      "5",  "92", "48"};
inline const std::array<QString, document::kFigureCount> kOverall14 = {"321", "172", "128",
                                                                       "21",  "93",  "55"};

// The measures of the fourteen classes, worked out from their counts. For
// 5а: 4·5 + 5·4 + 13·3 + 1·2 = 81, 8100 / 23 = 352 r 4 → 3,52;
// 4·100 + 5·64 + 13·36 + 1·16 = 1204, 1204 / 23 = 52 r 8 → 52. For 5б:
// 69, 6900 / 19 = 363 r 3 → 3,63; 1092 / 19 = 57 r 9 → 57. For 6а: 100,
// 10000 / 27 = 370 r 10 → 3,70; 1552 / 27 = 57 r 13 → 57.
inline const std::array<std::pair<QString, QString>, 14> kMeasures = {{
    {"3,52", "52"},
    {"3,63", "57"},
    {"3,70", "57"},
    {"4,22", "73"},
    {"4,00", "67"},
    {"3,75", "59"},
    {"3,57", "55"},
    {"4,06", "69"},
    {"3,58", "54"},
    {"3,45", "51"},
    {"3,38", "48"},
    {"3,65", "56"},
    {"3,70", "57"},
    {"3,60", "56"},
}};
// The first three pooled: 69 pupils, 81 + 69 + 100 = 250, 25000 / 69 = 362
// r 22 → 3,62; 1204 + 1092 + 1552 = 3848, 3848 / 69 = 55 r 53 → 56. All
// fourteen: 321 pupils, 68, 104, 128 and 21 graded 5, 4, 3 and failing.
inline const std::pair<QString, QString> kOverallMeasures3 = {"3,62", "56"};
// The first two: 42 pupils, 45 + 44 + 51 + 10 = 150, 15000 / 42 = 357 r 6 →
// 3,57; 900 + 704 + 612 + 80 = 2296, 2296 / 42 = 54 r 28 → 55.
inline const std::pair<QString, QString> kOverallMeasures2 = {"3,57", "55"};
inline const std::pair<QString, QString> kOverallMeasures14 = {"3,68", "57"};

inline const QString kMeasuresTitle = QStringLiteral("Дополнительные показатели");
inline const QStringList kMeasuresHeadings = {
    QStringLiteral("Класс"), QStringLiteral("Средний балл"), QStringLiteral("СОУ (%)"),
    QStringLiteral("Проверка")};

inline const QDate kDate(2025, 3, 5);

inline report::ClassEntry entry(const Sample& sample)
{
    return {sample.name.toStdString(), sample.counts};
}

// The document of what a results window shows once these reports were made
// one after another, as a teacher makes them.
inline document::Report shownAfter(const std::vector<std::vector<report::ClassEntry>>& reports)
{
    report::setArithmeticMode();
    report::ShownReport shown;
    shown.setHeader("Алгебра", "Иванова И. И.");
    for (const auto& classes : reports)
        shown.show(
            report::makeReport({"Алгебра", "Иванова И. И.", classes}, report::NumberFormat(",")));
    return document::makeDocument(shown, kDate);
}

inline std::vector<report::ClassEntry> firstClasses(int n)
{
    std::vector<report::ClassEntry> classes;
    for (int i = 0; i < n; ++i)
        classes.push_back(entry(kClasses[static_cast<std::size_t>(i)]));
    return classes;
}

// The first n classes, with the overall block for two or more.
inline document::Report report(int n) { return shownAfter({firstClasses(n)}); }

// Three classes, the second stopped at a count that is no number, made over
// a finished report of the same classes: the document has the first class,
// the second's count, and nothing of what the earlier report left on screen.
inline document::Report failedReport()
{
    std::vector<report::ClassEntry> stopped = firstClasses(3);
    stopped[1].counts[report::Count::Pupils] = "abc";
    return shownAfter({firstClasses(3), stopped});
}

// Three classes, the last with one pupil too many: 5 + 10 + 8 + 3 = 26 of 25.
inline document::Report offByOneReport()
{
    return shownAfter({{{"5а класс", {"25", "5", "10", "7", "3"}},
                        {"6а класс", {"20", "2", "8", "6", "4"}},
                        {"7а класс", {"25", "5", "10", "8", "3"}}}});
}

// The first three classes with pupils not graded and exempt: 5а's one
// failing pupil not graded, two of 5б's exempt, none in 6а. For 5а:
// 20 + 20 + 39 = 79, 7900 / 22 = 359 r 2 → 3,59; 400 + 320 + 468 + 7 = 1195,
// 1195 / 23 = 51 r 22 → 52. Together: 250 − 2 = 248, 24800 / 68 = 364 r 48 →
// 3,65; 3848 − 16 + 7 = 3839, 3839 / 69 = 55 r 44 → 56.
inline std::vector<report::ClassEntry> countedClasses(const char* notGraded = "1",
                                                      const char* exempt = "2")
{
    std::vector<report::ClassEntry> classes = firstClasses(3);
    classes[0].counts[report::Count::NotGraded] = notGraded;
    classes[1].counts[report::Count::Exempt] = exempt;
    return classes;
}

inline const QStringList kCountedHeadings = {
    QStringLiteral("Класс"),          QStringLiteral("Средний балл"), QStringLiteral("СОУ (%)"),
    QStringLiteral("Не аттестовано"), QStringLiteral("Освобождено"),  QStringLiteral("Проверка")};
inline const std::vector<QStringList> kCountedRows = {{"5а класс", "3,59", "52", "1", "0", ""},
                                                      {"5б класс", "3,63", "57", "0", "2", ""},
                                                      {"6а класс", "3,70", "57", "0", "0", ""},
                                                      {"Общее", "3,65", "56", "1", "2", ""}};

// The rows of the measures table the first n classes of report(n) give.
inline std::vector<QStringList> measuresRows(int n)
{
    std::vector<QStringList> rows;
    for (int i = 0; i < n; ++i)
        rows.push_back({kClasses[i].name, kMeasures[i].first, kMeasures[i].second, QString()});
    const auto overall = n == 2 ? kOverallMeasures2
        : n == 3                ? kOverallMeasures3
                                : kOverallMeasures14;
    if (n == 2 || n == 3 || n == 14)
        rows.push_back({QStringLiteral("Общее"), overall.first, overall.second, QString()});
    return rows;
}

// A row's cells as one line of a table: name, then the six figures.
inline QStringList cells(const document::Row& row)
{
    QStringList result {row.name};
    for (const QString& figure : row.figures)
        result << figure;
    return result;
}

}  // namespace samples
