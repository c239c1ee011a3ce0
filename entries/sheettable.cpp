// Which sheet of a workbook holds the class table.

#include "table.h"
#include "tableparse.h"

#include <algorithm>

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

namespace parsing {

// Reads every sheet that holds anything, even after one has succeeded, because a second candidate
// makes the choice unsure. Returns with sheet set for exactly one clean table, or with sheet null
// and why filled; throws Error when there is no candidate. The pointers in the result point into
// sheets.
SheetChoice chooseSheet(const QList<Sheet>& sheets, const QStringList& names)
{
    QList<const Sheet*> held;
    for (const Sheet& sheet : sheets) {
        if (sheet.holdsAnything())
            held << &sheet;
    }
    if (held.isEmpty())
        fail(QStringLiteral("В книге нет ни одного листа с данными: все листы пусты."));

    SheetChoice choice;
    qsizetype tables = 0;
    QStringList unsure;
    QStringList faults;
    for (const Sheet* sheet : held) {
        try {
            choice.outcome = readRows({rowsOf(*sheet), sheet->merges}, names, Mode::Refuse);
            choice.sheet = sheet;
            choice.candidates << sheet;
            ++tables;
        } catch (const Unsure& e) {
            // An unsure sheet is a candidate as much as a readable one, so one of each is still
            // refused as several tables. Any other Error only rules its sheet out.
            choice.candidates << sheet;
            unsure << sheetAt(*sheet) + QString::fromStdString(e.message());
        } catch (const Error& e) {
            faults << sheetAt(*sheet) + QString::fromStdString(e.message());
        }
    }
    // Which of them the teacher meant is not guessed.
    if (choice.candidates.size() > 1) {
        // Clears what a successful reading set above; callers tell the cases apart by this pointer
        // alone.
        choice.sheet = nullptr;
        choice.why = QStringLiteral("Таблица классов есть на нескольких листах книги: %1. "
                                    "Оставьте ее на одном листе (другие перенесите в отдельную "
                                    "книгу) и откройте снова.")
                         .arg(quotedNames(choice.candidates));
        return choice;
    }
    if (tables == 1)
        return choice;
    // At most one candidate is left here and it was not read, so there is one reason at most.
    if (!unsure.isEmpty()) {
        choice.why = unsure.front();
        return choice;
    }
    // With no candidates, each held sheet has left one fault, so front() exists.
    if (held.size() == 1)
        fail(faults.front());
    // Seven faulty sheets give five messages and then a count of 2.
    constexpr qsizetype kMostNamed = 5;
    QString message = QStringLiteral("Ни на одном листе книги нет таблицы классов.\n") +
        faults.mid(0, kMostNamed).join(u'\n');
    if (faults.size() > kMostNamed)
        message += QStringLiteral("\nИ еще листов: %1.").arg(faults.size() - kMostNamed);
    fail(message);
}

}  // namespace parsing

Entries readSheets(const QList<Sheet>& sheets, const QStringList& names)
{
    // For callers with no way to ask the teacher: an undecided choice becomes an Unsure exception.
    parsing::SheetChoice choice = parsing::chooseSheet(sheets, names);
    if (!choice.sheet)
        throw Unsure(choice.why.toStdString());
    return std::move(choice.outcome.entries);
}

}  // namespace entries
