#pragma once

#include <QLabel>

namespace app {

// A caption that sizes itself to its text and paints the window colour
// behind it. Text is always plain: user input is never markup or a mnemonic.
// A wrapping label keeps its width and grows downwards instead.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, QPoint position, const QFont& font,
          const QString& caption = {}, int wrapWidth = 0);

    void setCaption(const QString& caption);
    QString caption() const { return text(); }

    // Only setCaption() keeps the size, and with it the window's scroll range,
    // right. QLabel's text setters are not virtual and tell nothing at once
    // (at most a layout request is posted to a visible parent), so a label
    // cannot refit itself after them in step with the write: they are closed.
    void setText(const QString&) = delete;
    void setNum(int) = delete;
    void setNum(double) = delete;
    void clear() = delete;

private:
    void fitToText();

    int wrapWidth_;
};

}  // namespace app
