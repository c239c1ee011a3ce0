#pragma once

// The words of a heading or a label, as the readers of a class table and of
// a pupils' list both take them, and the labels above either: «Предмет:
// Химия», «Учитель — Иванова А. А.».

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

namespace entries {

// Quotes of every kind a keyboard or a word processor puts in.
bool quoteMark(QChar c);

// A heading's or label's words: case folded, "ё" as "е", quotes out, every
// other sign but "№", "%" and "/" a break, digits apart from letters ("1ч"),
// and single Cyrillic letters written apart joined ("Ф. И. О." is "фио").
QStringList headingWords(const QString& text);

enum class Label { Class, Subject, Teacher };

// A label by its words: «Класс», «Предмет» («Учебный предмет», «Дисциплина»),
// «Учитель» («Преподаватель», «Педагог», «ФИО учителя»).
std::optional<Label> labelOf(const QString& text);

// "Класс: 7Б", "Учитель — Иванова А. А.", "Предмет - Химия": the label and
// its text; or, the text empty, a cell of the label alone, whose text is in
// the next cell.
struct LabelCell {
    Label label;
    QString text;
};

std::optional<LabelCell> labelCell(const QString& cell);

}  // namespace entries
