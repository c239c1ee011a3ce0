#include "controls.h"

#include <QFontDatabase>

#include <limits>

namespace app {

namespace {

// The face the design names, or where it is not installed (nearly always)
// the one that stands in for it, asked for by name: Qt would look for an
// absent family's fallbacks in fontconfig for every size and weight, a few
// milliseconds of start-up, before taking the stand-in all the same.
const QString& designFamily()
{
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))
        ? QStringLiteral("MS Sans Serif")
        : QStringLiteral("Liberation Sans");
    return family;
}

}  // namespace

QFont designFont(int pixelHeight, bool bold)
{
    QFont font(designFamily());
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

QPushButton* addButton(QWidget* parent, const QString& name, const QRect& geometry,
                       const QString& text, const QFont& font, bool visible)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFont(font);
    button->setGeometry(geometry);
    // Enter presses a button only while it has the focus; no default button.
    button->setAutoDefault(true);
    button->setDefault(false);
    button->setVisible(visible);
    return button;
}

QLineEdit* addEdit(QWidget* parent, const QString& name, const QRect& geometry, const QFont& font,
                   bool visible)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setFont(font);
    edit->setGeometry(geometry);
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setVisible(visible);
    return edit;
}

}  // namespace app
