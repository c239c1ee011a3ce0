#pragma once

#include "accessibletable.h"
#include "results.h"

#include <memory>

namespace app {

// The report a results window shows, as a screen reader gets it: a row for
// each class block shown, then one for «Общее» when it is shown, and a column
// for each figure, in the order of Figure; the rows and columns of the
// printed report. The table's name is the header; the class names head the
// rows and the captions the columns; each cell says its class, its caption
// and its figure ("6а класс, Успеваемость (%): 93"), since a reader that
// speaks a whole row speaks no headers. Captions are spelled as meant, and a
// block without a class name is named after its slot, as the data-entry
// window names it.
std::unique_ptr<TableSource> reportTableSource(const ResultsWindow& window);

// The words that stand for a figure's caption.
QString figureWords(Figure figure);

}  // namespace app
