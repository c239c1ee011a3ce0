#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QMimeData;

namespace document {

// The six figures of a row, in the order of the results window's blocks.
enum Column { Pupils, Graded4And5, Graded3, Failing, Success, Quality };
constexpr int kFigureCount = 6;

// The five counts typed for a class, as they stood when the report computed
// its figures.
struct Counts {
    QString pupils;
    QString graded5;
    QString graded4;
    QString graded3;
    QString failing;
};

// One class block, or the overall block, as the results window shows it: each
// figure is the very text of its label, a number or not.
struct Row {
    QString name;
    std::array<QString, kFigureCount> figures;
    // A class's counts, for the measures; none for a class the report did not
    // finish, and for the overall block, whose measures pool the classes'.
    std::optional<Counts> counts {};
};

// What the results window shows at one moment; nothing in it is recomputed.
struct Report {
    QString subject;
    QString teacher;
    QDate date;  // the day the document is made
    QString nameHeading = QStringLiteral("Класс");
    // The window's own captions ("Кол-во учащихся:" …), in the order of Column.
    std::array<QString, kFigureCount> headings;
    std::vector<Row> classes;  // the shown class blocks in slot order
    std::optional<Row> overall;

    // Nothing has been computed yet: there is no document to make.
    bool isEmpty() const { return classes.empty() && !overall; }
};

// A caption used as a column heading: without its trailing colon, which
// introduces a value beside a caption but not below a heading.
QString columnHeading(const QString& caption);

// "Отчет по предмету: <subject>": the document's heading, and a name for a
// print job or a PDF's title.
QString title(const Report& report);

// The date in the user's locale, long form.
QString dateText(const QDate& date);

// Header lines, one heading row, one row per class, the overall row; then the
// measures table with its own headings and its footnote. Cells separated by
// tabs. Tabs and line breaks in user text become spaces, since tab-separated
// text has no way to quote them.
QString tabSeparated(const Report& report);

// A whole HTML document: header, the table, the measures table and its
// footnote. Every text is escaped.
QString html(const Report& report);

// The clipboard's two forms: tabSeparated() as text/plain, html() as text/html.
std::unique_ptr<QMimeData> clipboardData(const Report& report);

}  // namespace document
