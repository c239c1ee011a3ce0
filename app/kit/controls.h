#pragma once

#include "label.h"

#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>

namespace app {

// "MS Sans Serif" at a pixel height; Liberation Sans, of the same metrics,
// stands in for it where it is not installed.
QFont designFont(int pixelHeight, bool bold = false);

QPushButton* addButton(QWidget* parent, const QString& name, const QRect& geometry,
                       const QString& text, const QFont& font, bool visible = true);

QLineEdit* addEdit(QWidget* parent, const QString& name, const QRect& geometry, const QFont& font,
                   bool visible = true);

}  // namespace app
