#include "countsmark.h"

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

constexpr std::size_t at(Count field) { return static_cast<std::size_t>(field); }

// Relative luminance and contrast ratio as WCAG defines them.
double luminance(const QColor& colour)
{
    const auto linear = [](float value) {
        return value <= 0.04045f ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
        0.0722 * linear(colour.blueF());
}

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
        const QRectF outer = sourceBoundingRect().adjusted(1, 1, -1, -1);
        QPainterPath band;
        band.addRect(outer);
        band.addRect(outer.adjusted(kBand, kBand, -kBand, -kBand));
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->fillPath(band, warningColour(field_->palette()));
        painter->restore();
    }

private:
    const QWidget* field_;
};

}  // namespace

report::CountTexts countTexts(const CountFields& fields)
{
    report::CountTexts texts;
    for (const Count field : report::kTypedCounts)
        texts[field] = fields[at(field)]->text().toStdString();
    return texts;
}

QColor warningColour(const QPalette& palette)
{
    constexpr double kHue = 35.0 / 360;  // amber
    constexpr double kLeast = 3.0;
    const QColor base = palette.color(QPalette::Base);
    // Below this luminance black stands out from the base less than white.
    const bool lightBase = luminance(base) > 0.18;
    for (int step = 0; step <= 50; ++step) {
        const double lightness = 0.5 + (lightBase ? -step : step) / 100.0;
        const QColor amber = QColor::fromHslF(kHue, 1.0, lightness);
        if (contrast(amber, base) >= kLeast)
            return amber;
    }
    return palette.color(QPalette::Text);
}

CountsMark::CountsMark(QWidget* area, int slot, const QString& slotName, const CountFields& fields,
                       Format format)
    : QObject(area), area_(area), slot_(slot), slotName_(slotName), fields_(fields),
      format_(std::move(format))
{
    for (QLineEdit* field : fields_)
        app::connectGuarded(field, &QLineEdit::textChanged, this, [this] { update(); });
    // The icon follows the fields it stands beside; the locale reaches every
    // field, and the last will do.
    fields_[at(Count::Failing)]->installEventFilter(this);
}

bool CountsMark::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::LocaleChange:
        // The number format has followed the locale by now: application-wide
        // filters see an event before the object does.
        app::runGuarded([this] { update(); });
        break;
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        if (icon_)
            icon_->setVisible(!icon_->toolTip().isEmpty() &&
                              !fields_[at(Count::Failing)]->isHidden());
        break;
    default:
        break;
    }
    return false;
}

void CountsMark::update()
{
    const std::optional<report::Mismatch> mismatch =
        report::checkCounts(countTexts(fields_), format_());
    const QString words =
        mismatch ? QString::fromStdString(report::mismatchMessage(*mismatch)) : QString();
    for (QLineEdit* field : fields_) {
        if (field->toolTip() == words)
            continue;
        field->setToolTip(words);
        field->setAccessibleDescription(words);
        if (!mismatch)
            field->setGraphicsEffect(nullptr);
        else if (!field->graphicsEffect())
            field->setGraphicsEffect(new WarningFrame(field));
    }
    if (mismatch) {
        showIcon(words);
    } else if (icon_) {
        icon_->setToolTip({});
        icon_->hide();
    }
}

void CountsMark::showIcon(const QString& words)
{
    if (!icon_) {
        icon_ = new QLabel(area_);
        icon_->setObjectName(QStringLiteral("CountsMark%1").arg(slot_));
        placeIcon();
    }
    const QIcon warning =
        area_->style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, area_);
    icon_->setPixmap(warning.pixmap(QSize(kIconSize, kIconSize), area_->devicePixelRatioF()));
    icon_->setToolTip(words);
    icon_->setAccessibleName(slotName_ + QStringLiteral(": ") + words);
    icon_->setVisible(!fields_[at(Count::Failing)]->isHidden());
}

void CountsMark::placeIcon()
{
    const QRect field = fields_[at(Count::Failing)]->geometry();
    icon_->setGeometry(field.right() + 1 + kIconGap, field.top() + (field.height() - kIconSize) / 2,
                       kIconSize, kIconSize);
}
