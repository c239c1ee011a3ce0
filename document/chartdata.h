#pragma once

#include "document.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace document {

// What the chart shows: the success and quality rates of the classes whose
// two rates read as numbers, in table order, and the overall rates that do.
// Plain data: the program reads it, the output module draws it.
struct ChartData {
    QString successName, qualityName;  // the table's headings
    QStringList classes;
    QList<qreal> success, quality;
    QString overallName;
    std::optional<qreal> overallSuccess, overallQuality;

    // One class is better read from the table alone.
    bool worthDrawing() const { return classes.size() >= 2; }
};

// Reads the figures with the report's number rules and the program's decimal
// separator; so it runs in the program, never in the output module, which
// has a copy of the number rules but not the separator the program set.
ChartData chartData(const Report& report);

}  // namespace document
