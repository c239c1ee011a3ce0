#pragma once

#include "app/contracts/results.h"
#include "app/kit/label.h"
#include "report/shown.h"

#include <QFont>
#include <QPoint>
#include <QRect>

#include <array>
#include <optional>

class QWidget;

// A block of the results window: a title (a class's name, or the heading
// "Общее") over six pairs of a caption and its figure, one pair for each
// app::Figure. Its labels stand on the window's client area, placed from the
// block's origin (the title's place); each sizes itself to its text, and a
// figure grows to the right with it.
class ResultBlock {
public:
    // A caption and its figure, placed from the block's origin; the caption
    // wraps onto two lines at `wrap` pixels, or is one line when it is 0.
    struct Pair {
        QPoint caption;
        int wrap = 0;
        QPoint figure;
        const char* text = "";  // UTF-8
    };

    struct Design {
        QPoint origin;
        const char16_t* title = u"";
        int titleNumber = 0;  // the title's design name, Label(titleNumber)
        std::array<Pair, app::kFigureCount> pairs {};         // by app::Figure
        std::array<int, app::kFigureCount> figureNumbers {};  // by app::Figure; captions one below
    };

    // Remembers where the block goes; its labels are made by the calls below,
    // in the order the window needs them stacked (a later one covers an
    // earlier one). Each is hidden when made.
    ResultBlock(QWidget* area, const Design& design, const QFont& font);

    void createTitle();
    void createPair(app::Figure figure);

    void setShown(bool shown) const;
    bool isShown() const;

    // Where the block stands on the area, or one of its figures with its
    // caption.
    QRect place(std::optional<app::Figure> figure) const;

    // The block's texts drawn: each label whose text differs is rewritten;
    // a title the design gave the block stays.
    void draw(const report::BlockTexts& texts) const;

    app::Label* title = nullptr;
    std::array<app::Label*, app::kFigureCount> captions {};  // by app::Figure
    std::array<app::Label*, app::kFigureCount> figures {};   // by app::Figure

private:
    QWidget* area_;
    Design design_;
    QFont font_;
};
