/*
 * Watches one slot of the entries and shows, around its fields, counts that do not add up and
 * counts that no field shows. A change in the model reaches each mark's update() through
 * onSlotChanged; update() turns the counts into words and hands them to the SlotWords it was given
 * and to its own SlotSign. Empty words mean there is nothing to say, and clear the description or
 * hide the sign. The marks of one slot must share one SlotWords, since it overwrites the fields'
 * whole description.
 */
#include "countsmark.h"

#include "app/session/entriesmodel.h"
#include "app/shell/guard.h"

#include <QEvent>
#include <QGraphicsEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

using report::Count;

namespace {

constexpr int kBand = 2;       // the frame's width, inside the field's border
constexpr int kIconSize = 16;  // the style's small icon
constexpr int kIconGap = 8;    // between the failing count's field and the icon

// Holds only while the values of the typed counts match their places in CountFields.
constexpr std::size_t at(Count field) { return static_cast<std::size_t>(field); }

// Relative luminance and contrast ratio as WCAG defines them.
double luminance(const QColor& colour)
{
    // Undoes the sRGB curve, a straight piece near black and a power above it. The weights below
    // add up to 1, so white gives 1 and black 0.
    const auto linear = [](float value) {
        return value <= 0.04045f ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
        0.0722 * linear(colour.blueF());
}

// The order of the colours does not matter. The result runs from 1 for equal luminances to 21 for
// black and white, 1.05 / 0.05.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Draws a field as usual, then the band of the warning colour just inside its
// border: the field keeps its place and size, and its border, which shows the
// focus, stays as the style draws it.
class WarningFrame : public QGraphicsEffect {
public:
    explicit WarningFrame(const QWidget* field) : field_(field) { }

protected:
    void draw(QPainter* painter) override
    {
        drawSource(painter);
        // One pixel in from the edge, which leaves the field's border uncovered.
        const QRectF outer = sourceBoundingRect().adjusted(1, 1, -1, -1);
        QPainterPath band;
        band.addRect(outer);
        // A path fills by the odd-even rule unless told otherwise, so the inner rectangle cuts a
        // hole in the outer one. A field of 100 by 24 gets a band between 98 by 22 and 94 by 18,
        // and its text stays clear.
        band.addRect(outer.adjusted(kBand, kBand, -kBand, -kBand));
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        // Worked out at each drawing, so the frame follows a change of the field's palette.
        painter->fillPath(band, warningColour(field_->palette()));
        painter->restore();
    }

private:
    const QWidget* field_;
};

}  // namespace

QColor warningColour(const QPalette& palette)
{
    constexpr double kHue = 35.0 / 360;  // amber
    constexpr double kLeast = 3.0;
    const QColor base = palette.color(QPalette::Base);
    // Below this luminance black stands out from the base less than white.
    const bool lightBase = luminance(base) > 0.18;
    // Goes from the full amber towards black or white in steps of 0.01 and takes the first that
    // stands out enough. On white, lightness 0.5 gives about 2.2:1, so it darkens to 0.42, about
    // 3.1:1; on black the first step already passes.
    for (int step = 0; step <= 50; ++step) {
        const double lightness = 0.5 + (lightBase ? -step : step) / 100.0;
        const QColor amber = QColor::fromHslF(kHue, 1.0, lightness);
        if (contrast(amber, base) >= kLeast)
            return amber;
    }
    return palette.color(QPalette::Text);
}

void onSlotChanged(const app::EntriesModel& entries, int slot, QObject* context,
                   std::function<void()> handler)
{
    // The connection ends with `context`, so a handler that captures its owner is not called once
    // the owner is gone.
    QObject::connect(
        &entries, &app::EntriesModel::dataChanged, context,
        [slot, handler = std::move(handler)](const QModelIndex& from, const QModelIndex& to) {
            // Slots count from 1 and rows from 0: slot 3 is row 2. A change of rows 2 to 4 passes,
            // as 2 < 3 and 3 <= 5; one of rows 3 to 4 does not.
            if (from.row() < slot && slot <= to.row() + 1)
                app::runGuarded(handler);
        });
}

void SlotWords::say(Mark mark, const QString& words)
{
    if (words_[mark] == words)
        return;
    // Kept by mark, so the description has the same order whichever mark spoke last, and a mark
    // that falls silent leaves the other's words in place.
    words_[mark] = words;
    QStringList said;
    for (const QString& w : words_)
        if (!w.isEmpty())
            said << w;
    const QString description = said.join(QStringLiteral("; "));
    for (QLineEdit* field : fields_)
        field->setAccessibleDescription(description);
}

SlotSign::SlotSign(QWidget* area, const QString& name, QStyle::StandardPixmap icon, int place,
                   const QLineEdit* beside, const QString& slotName)
    : area_(area), name_(name), icon_(icon), place_(place), beside_(beside), slotName_(slotName)
{
}

QRect SlotSign::geometry(const QRect& field, int place)
{
    // right() is the last pixel inside the rectangle, hence the 1. For a field at x 100, 50 wide,
    // the first sign starts at 158 and the second at 178, which leaves 4 pixels between them.
    return {field.right() + 1 + kIconGap + place * (kIconSize + kIconGap / 2),
            field.top() + (field.height() - kIconSize) / 2, kIconSize, kIconSize};
}

void SlotSign::say(const QString& words)
{
    if (words == words_)
        return;
    words_ = words;
    // The field must have its final place by the time there are first words, as its geometry is
    // read only here. The label belongs to the area.
    if (!words_.isEmpty() && !label_) {
        label_ = new QLabel(area_);
        label_->setObjectName(name_);
        label_->setGeometry(geometry(beside_->geometry(), place_));
        const QIcon icon = area_->style()->standardIcon(icon_, nullptr, area_);
        label_->setPixmap(icon.pixmap(QSize(kIconSize, kIconSize), area_->devicePixelRatioF()));
    }
    if (label_) {
        label_->setToolTip(words_);
        label_->setAccessibleName(words_.isEmpty() ? QString()
                                                   : slotName_ + QStringLiteral(": ") + words_);
    }
    follow();
}

// May come before there is a label: the state is kept, and say() applies it once it makes one.
void SlotSign::setRevealed(bool revealed)
{
    revealed_ = revealed;
    follow();
}

void SlotSign::follow()
{
    if (label_)
        label_->setVisible(revealed_ && !words_.isEmpty());
}

CountsMark::CountsMark(QWidget* area, const app::EntriesModel& entries, int slot,
                       const QString& slotName, const CountFields& fields, SlotWords& words,
                       Format format)
    : QObject(area), entries_(entries), slot_(slot), fields_(fields), words_(words),
      format_(std::move(format)),
      sign_(area, QStringLiteral("CountsMark%1").arg(slot), QStyle::SP_MessageBoxWarning, 0,
            fields[at(Count::Failing)], slotName)
{
    // Nothing is checked at construction, so a slot filled beforehand needs a call of update().
    onSlotChanged(entries, slot, this, [this] { update(); });
    // The locale reaches every field, and the last will do.
    fields_[at(Count::Failing)]->installEventFilter(this);
}

bool CountsMark::eventFilter(QObject*, QEvent* event)
{
    // The number format has followed the locale by now: application-wide
    // filters see an event before the object does.
    if (event->type() == QEvent::LocaleChange)
        app::runGuarded([this] { update(); });
    // False lets the field handle the event as well.
    return false;
}

void CountsMark::update()
{
    const std::optional<report::Mismatch> mismatch =
        report::checkCounts(entries_.countTexts(slot_), format_());
    const QString words =
        mismatch ? QString::fromStdString(report::mismatchMessage(*mismatch)) : QString();
    for (QLineEdit* field : fields_) {
        // The tooltip doubles as the record of a field's state: the same words mean the frame is
        // right too. This needs the fields' tooltips to be left to this mark.
        if (field->toolTip() == words)
            continue;
        field->setToolTip(words);
        // The field owns its effect, and setting null deletes it. When one mismatch gives way to
        // another, the frame stays and only the words change.
        if (!mismatch)
            field->setGraphicsEffect(nullptr);
        else if (!field->graphicsEffect())
            field->setGraphicsEffect(new WarningFrame(field));
    }
    words_.say(SlotWords::Counts, words);
    sign_.say(words);
}

// Takes no number format: the counts are quoted as their texts stand, so a change of locale calls
// for no update.
NotGradedMark::NotGradedMark(QWidget* area, const app::EntriesModel& entries, int slot,
                             const QString& slotName, const CountFields& fields, SlotWords& words)
    : QObject(area), entries_(entries), slot_(slot), words_(words),
      sign_(area, QStringLiteral("NotGradedMark%1").arg(slot), QStyle::SP_MessageBoxInformation, 1,
            fields[at(Count::Failing)], slotName)
{
    onSlotChanged(entries, slot, this, [this] { update(); });
}

QString NotGradedMark::wordsFor(const report::CountTexts& texts)
{
    QStringList parts;
    // Typed counts are passed over because their fields already show them; the rest come in the
    // table's order.
    for (const report::CountDescription& d : report::kCountTable)
        if (!d.typed && !report::countsNothing(texts[d.count]))
            parts << QString::fromUtf8(d.words) + QStringLiteral(": ") +
                    QString::fromStdString(texts[d.count]);
    return parts.isEmpty() ? QString()
                           : QStringLiteral("из них ") + parts.join(QStringLiteral("; "));
}

void NotGradedMark::update()
{
    const QString words = wordsFor(entries_.countTexts(slot_));
    words_.say(SlotWords::NotGradedAndExempt, words);
    sign_.say(words);
}
