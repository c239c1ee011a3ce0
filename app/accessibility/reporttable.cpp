/*
 * Presents the report on screen as a table of spoken texts and screen rectangles. A row number is
 * first turned by slotOf() into a block slot, and the names, cells and places are all looked up by
 * that slot, so they agree on which block a row means. Nothing is cached: each call reads the
 * shown report anew.
 */
#include "reporttable.h"

#include <utility>

namespace app {

namespace {

QString spoken(report::Figure figure) { return QString::fromUtf8(report::describe(figure).spoken); }

class ReportTableSource : public TableSource {
public:
    // The report is held by reference and must outlive this source; the place function is owned.
    ReportTableSource(const report::ShownReport& shown, BlockPlace place)
        : shown_(shown), place_(std::move(place))
    {
    }

    // The header as it reads on screen, an empty field left out; then why
    // the report stopped, which the error box said once and nothing shows.
    QString name() const override
    {
        QString name = QStringLiteral("Отчет по предмету:");
        const QString subject = QString::fromStdString(shown_.subject());
        const QString teacher = QString::fromStdString(shown_.teacher());
        if (!subject.isEmpty())
            name += u' ' + subject + u'.';
        if (!teacher.isEmpty())
            name += QStringLiteral(" Учитель: ") + teacher;
        // A subject leaves the name ending in a full stop, as may a teacher's initials, and then a
        // space is enough before the reason; otherwise a stop is added first.
        if (shown_.report())
            if (const std::string why = report::stopDescription(*shown_.report()); !why.empty())
                name += (name.endsWith(u'.') ? QStringLiteral(" ") : QStringLiteral(". ")) +
                    QString::fromStdString(why);
        return name;
    }

    int rowCount() const override
    {
        return shown_.shownClasses() + (shown_.overallShown() ? 1 : 0);
    }
    int columnCount() const override { return report::kFigureCount; }

    QString rowHeader(int row) const override
    {
        const int slot = slotOf(row);
        if (slot == kOverall)
            return QStringLiteral("Общее");
        // A class without a name is called by its slot: the third block shown becomes «Класс 3».
        const QString name = QString::fromStdString(shown_.block(slot).name);
        return name.isEmpty() ? QStringLiteral("Класс %1").arg(slot) : name;
    }

    QString columnHeader(int column) const override
    {
        // Columns are the figures' own numbers, so the cast holds for 0 up to kFigureCount - 1.
        return spoken(static_cast<report::Figure>(column));
    }

    QString cell(int row, int column) const override
    {
        const int slot = slotOf(row);
        const auto figure = static_cast<report::Figure>(column);
        const report::BlockTexts& block = slot == kOverall ? shown_.overall() : shown_.block(slot);
        // A sign in words: a count is shown as typed, and a rate of more
        // failing than pupils is negative.
        const QString value = QString::fromStdString(report::spokenNumber(block[figure]));
        // All three texts go into one arg() call, which fills the places in a single pass, so a
        // percent sign and digit in a class name is not taken for a place.
        return QStringLiteral("%1, %2: %3")
            .arg(rowHeader(row), spoken(figure), value.isEmpty() ? QStringLiteral("пусто") : value);
    }

    QRect place(int row, int column) const override
    {
        return place_(slotOf(row), static_cast<report::Figure>(column));
    }

    // No figure is given, which asks for the rectangle of the whole block; the column therefore
    // does not matter.
    QRect surroundings(int row, int) const override { return place_(slotOf(row), std::nullopt); }

private:
    static constexpr int kOverall = 0;

    // The shown slots, then «Общее».
    int slotOf(int row) const { return row < shown_.shownClasses() ? row + 1 : kOverall; }

    const report::ShownReport& shown_;
    BlockPlace place_;
};

}  // namespace

std::unique_ptr<TableSource> reportTableSource(const report::ShownReport& shown, BlockPlace place)
{
    return std::make_unique<ReportTableSource>(shown, std::move(place));
}

}  // namespace app
