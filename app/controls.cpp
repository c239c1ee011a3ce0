/*
 * Makes the window font and the buttons and text fields placed by fixed pixel rectangles; each
 * control belongs to the parent it is given.
 */
#include "controls.h"

#include <limits>

namespace app {

QFont designFont(int pixelHeight, bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    // Sized in pixels, not points, so the text keeps its proportion to the pixel geometry whatever
    // the screen's DPI.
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
    // A control hidden explicitly stays hidden when its parent is shown.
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
    // QLineEdit otherwise cuts text at 32767 characters.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setVisible(visible);
    return edit;
}

}  // namespace app
