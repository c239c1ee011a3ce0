/*
 * Builds the labels of one results block, then shows, measures and rewrites them. createTitle()
 * and createPair() fill the pointers that the other methods dereference without a null check, so
 * the title and every pair must be made before setShown(), isShown() or draw() runs. place() with
 * a figure needs only that figure's pair.
 */
#include "resultblock.h"

#include "designnames.h"

#include <algorithm>

using app::Figure;
using app::Label;

namespace {

// A figure's numeric value is its index in the per-figure arrays; operator[] checks no bounds, so
// it must stay below app::kFigureCount.
constexpr std::size_t at(Figure figure) { return static_cast<std::size_t>(figure); }

}  // namespace

ResultBlock::ResultBlock(QWidget* area, const Design& design, const QFont& font)
    : area_(area), design_(design), font_(font)
{
}

void ResultBlock::createTitle()
{
    title = new Label(area_, design::labelName(design_.titleNumber), design_.origin, font_,
                      QString::fromUtf16(design_.title));
    title->hide();
}

void ResultBlock::createPair(Figure figure)
{
    const Pair& pair = design_.pairs[at(figure)];
    const int number = design_.figureNumbers[at(figure)];
    // The caption takes the number just before its figure's: a figure numbered 12 has its caption
    // named from 11.
    Label* caption = new Label(area_, design::labelName(number - 1), design_.origin + pair.caption,
                               font_, QString::fromUtf8(pair.text), pair.wrap);
    caption->hide();
    Label* value = new Label(area_, design::labelName(number), design_.origin + pair.figure, font_);
    value->hide();
    captions[at(figure)] = caption;
    figures[at(figure)] = value;
}

void ResultBlock::setShown(bool shown) const
{
    title->setVisible(shown);
    for (std::size_t f = 0; f < figures.size(); ++f) {
        captions[f]->setVisible(shown);
        figures[f]->setVisible(shown);
    }
}

bool ResultBlock::isShown() const
{
    // isHidden() reads the label's own state, so a shown block still counts as shown while its
    // window is hidden; isVisible() would then be false.
    const auto shown = [](const Label* label) { return !label->isHidden(); };
    return shown(title) && std::all_of(captions.begin(), captions.end(), shown) &&
        std::all_of(figures.begin(), figures.end(), shown);
}

QRect ResultBlock::place(std::optional<Figure> figure) const
{
    if (figure)
        return captions[at(*figure)]->geometry() | figures[at(*figure)]->geometry();
    // Hidden labels count too, since hiding leaves geometry unchanged.
    QRect place = title->geometry();
    for (std::size_t f = 0; f < figures.size(); ++f)
        place |= captions[f]->geometry() | figures[f]->geometry();
    return place;
}

void ResultBlock::draw(const report::BlockTexts& texts) const
{
    const auto write = [](Label* label, const std::string& text) {
        const QString caption = QString::fromStdString(text);
        // Unchanged text skips setCaption().
        if (label->caption() != caption)
            label->setCaption(caption);
    };
    // A heading of the block's own («Общее») is no report's to write.
    if (QStringView(design_.title).isEmpty())
        write(title, texts.name);
    for (std::size_t f = 0; f < figures.size(); ++f)
        write(figures[f], texts.figures[f]);
}
