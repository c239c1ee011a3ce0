#include "reporttable.h"

#include <array>
#include <vector>

namespace app {

namespace {

class ReportTableSource : public TableSource {
public:
    explicit ReportTableSource(const ResultsWindow& window) : window_(window) { }

    // The header as it reads on screen, an empty field left out.
    QString name() const override
    {
        QString name = QStringLiteral("Отчет по предмету:");
        if (!window_.subject().isEmpty())
            name += u' ' + window_.subject() + u'.';
        if (!window_.teacher().isEmpty())
            name += QStringLiteral(" Учитель: ") + window_.teacher();
        return name;
    }

    int rowCount() const override { return static_cast<int>(blocks().size()); }
    int columnCount() const override { return kFigureCount; }

    QString rowHeader(int row) const override
    {
        const int slot = slotOf(row);
        if (slot == kOverall)
            return QStringLiteral("Общее");
        const QString name = window_.className(slot);
        return name.isEmpty() ? QStringLiteral("Класс %1").arg(slot) : name;
    }

    QString columnHeader(int column) const override { return figureWords(Figure(column)); }

    QString cell(int row, int column) const override
    {
        const int slot = slotOf(row);
        const auto figure = static_cast<Figure>(column);
        const QString value =
            slot == kOverall ? window_.overall(figure) : window_.figure(slot, figure);
        return QStringLiteral("%1, %2: %3")
            .arg(rowHeader(row), figureWords(figure),
                 value.isEmpty() ? QStringLiteral("пусто") : value);
    }

    QRect place(int row, int column) const override
    {
        return placeOf(slotOf(row), static_cast<Figure>(column));
    }

    QRect surroundings(int row, int) const override { return placeOf(slotOf(row), std::nullopt); }

private:
    static constexpr int kOverall = 0;

    // The slots shown, then kOverall when the overall block is shown.
    std::vector<int> blocks() const
    {
        std::vector<int> shown;
        for (int slot = 1; slot <= kSlotCount; ++slot)
            if (window_.blockShown(slot))
                shown.push_back(slot);
        if (window_.overallShown())
            shown.push_back(kOverall);
        return shown;
    }

    int slotOf(int row) const { return blocks().at(static_cast<std::size_t>(row)); }

    QRect placeOf(int slot, std::optional<Figure> figure) const
    {
        return slot == kOverall ? window_.overallPlace(figure) : window_.place(slot, figure);
    }

    const ResultsWindow& window_;
};

}  // namespace

QString figureWords(Figure figure)
{
    // "Количество", not "Кол-во": a speech synthesizer does not expand it.
    static const std::array<QString, kFigureCount> words {
        QStringLiteral("Количество учащихся"), QStringLiteral("Учащиеся на 4 и 5"),
        QStringLiteral("Учащиеся на 3"),       QStringLiteral("Неуспевающие"),
        QStringLiteral("Успеваемость (%)"),    QStringLiteral("Качество (%)")};
    return words.at(static_cast<std::size_t>(figure));
}

std::unique_ptr<TableSource> reportTableSource(const ResultsWindow& window)
{
    return std::make_unique<ReportTableSource>(window);
}

}  // namespace app
