#pragma once

#include "document/document.h"
#include "support/printing.h"

#include <QStringList>

#include <ostream>

// Reports as the results window would give them after a teacher's work.
namespace samples {

inline const std::array<QString, document::kFigureCount> kCaptions = {
    QStringLiteral("Кол-во учащихся:"),  QStringLiteral("Учащиеся на 4 и 5:"),
    QStringLiteral("Учащиеся на 3:"),    QStringLiteral("Неуспевающие:"),
    QStringLiteral("Успеваемость (%):"), QStringLiteral("Качество (%):")};

// Fourteen classes with figures worked out by the report's rules.
inline const std::array<document::Row, 14> kClasses = {{
    {QStringLiteral("5а класс"), {"23", "9", "13", "1", "96", "39"}},
    {QStringLiteral("5б класс"), {"19", "11", "4", "4", "79", "58"}},
    {QStringLiteral("6а класс"), {"27", "13", "14", "0", "100", "48"}},
    {QStringLiteral("6б класс"), {"18", "15", "3", "0", "100", "83"}},
    {QStringLiteral("7а класс"), {"19", "14", "4", "1", "95", "74"}},
    {QStringLiteral("7б класс"), {"24", "13", "11", "0", "100", "54"}},
    {QStringLiteral("8а класс"), {"21", "12", "5", "4", "81", "57"}},
    {QStringLiteral("8б класс"), {"18", "14", "3", "1", "94", "78"}},
    {QStringLiteral("9а класс"), {"31", "14", "16", "1", "97", "45"}},
    {QStringLiteral("9б класс"), {"20", "10", "6", "4", "80", "50"}},
    {QStringLiteral("10а класс"), {"26", "9", "16", "1", "96", "35"}},
    {QStringLiteral("10б класс"), {"23", "11", "12", "0", "100", "48"}},
    {QStringLiteral("11а класс"), {"27", "13", "14", "0", "100", "48"}},
    {QStringLiteral("11б класс"), {"25", "14", "7", "4", "84", "56"}},
}};

inline const document::Row kOverall3 = {QStringLiteral("Общее"),
                                        {"69", "33", "31", "5", "92", "48"}};
inline const document::Row kOverall14 = {QStringLiteral("Общее"),
                                         {"321", "172", "128", "21", "93", "55"}};

inline const QDate kDate(2025, 3, 5);

// The first n classes, with the overall block for two or more.
inline document::Report report(int n)
{
    document::Report r;
    r.subject = QStringLiteral("Алгебра");
    r.teacher = QStringLiteral("Иванова И. И.");
    r.date = kDate;
    r.headings = kCaptions;
    r.classes.assign(kClasses.begin(), kClasses.begin() + n);
    if (n == 3)
        r.overall = kOverall3;
    else if (n == 14)
        r.overall = kOverall14;
    return r;
}

// Three classes, the second stopped at a count that is no number: its other
// figures and everything after it still empty, as in a first report.
inline document::Report failedReport()
{
    document::Report r = report(3);
    r.classes[1].figures = {"abc", "", "", "", "", ""};
    r.classes[2].figures = {};
    r.overall = document::Row {QStringLiteral("Общее"), {}};
    return r;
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
