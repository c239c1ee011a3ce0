// Which sheet of a workbook holds the class table.

#include "table.h"

#include <optional>

namespace entries {

namespace {

[[noreturn]] void fail(const QString& message) { throw Error(message.toStdString()); }

QString sheetAt(const Sheet& sheet)
{
    return QStringLiteral("Лист «%1». ").arg(csv::shown(sheet.name));
}

QString quotedNames(const QList<const Sheet*>& sheets)
{
    QStringList names;
    for (const Sheet* sheet : sheets)
        names << u'«' + csv::shown(sheet->name) + u'»';
    return names.join(QStringLiteral(", "));
}

}  // namespace

Entries readSheets(const QList<Sheet>& sheets, const QStringList& names)
{
    QList<const Sheet*> held;
    for (const Sheet& sheet : sheets) {
        if (sheet.holdsAnything())
            held << &sheet;
    }
    if (held.isEmpty())
        fail(QStringLiteral("В книге нет ни одного листа с данными: все листы пусты."));

    QList<const Sheet*> tables;
    std::optional<Entries> found;
    QStringList faults;
    for (const Sheet* sheet : held) {
        try {
            found = readRows(rowsOf(*sheet), names);
            tables << sheet;
        } catch (const Error& e) {
            faults << sheetAt(*sheet) + QString::fromStdString(e.message());
        }
    }
    if (held.size() == 1 && !faults.isEmpty())
        fail(faults.front());
    // Which of them the teacher meant is not guessed.
    if (tables.size() > 1)
        fail(QStringLiteral("Таблица классов есть на нескольких листах книги: %1. Оставьте ее на "
                            "одном листе (другие перенесите в отдельную книгу) и откройте снова.")
                 .arg(quotedNames(tables)));
    if (tables.isEmpty()) {
        constexpr qsizetype kMostNamed = 5;
        QString message = QStringLiteral("Ни на одном листе книги нет таблицы классов.\n") +
            faults.mid(0, kMostNamed).join(u'\n');
        if (faults.size() > kMostNamed)
            message += QStringLiteral("\nИ еще листов: %1.").arg(faults.size() - kMostNamed);
        fail(message);
    }
    return *found;
}

}  // namespace entries
