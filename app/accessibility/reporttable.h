#pragma once

#include "accessibletable.h"
#include "report/figures.h"
#include "report/shown.h"

#include <QRect>

#include <functional>
#include <memory>
#include <optional>

namespace app {

// Where a block stands on the results window, or one of its figures with its
// caption: slot 1 … 14, or 0 for «Общее».
using BlockPlace = std::function<QRect(int slot, std::optional<report::Figure> figure)>;

// The report a results window shows, as a screen reader gets it: a row for
// each class block shown, then one for «Общее» when it is shown, and a column
// for each figure, in the order of report::Figure; the rows and columns of
// the printed report. The table's name is the header, and for a report that
// stopped, why it stopped; the class names head the rows and the figures'
// spoken captions the columns; each cell says its class, its caption and its
// figure as shown, a sign in words ("6а класс, Успеваемость (%): 93";
// "минус 20" for "-20"), since a reader that speaks a whole row speaks no
// headers. A block without a class name is named after its slot, as the
// data-entry window names it.
std::unique_ptr<TableSource> reportTableSource(const report::ShownReport& shown, BlockPlace place);

}  // namespace app
