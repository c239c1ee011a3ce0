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

private:
    void fitToText();

    int wrapWidth_;
};

}  // namespace app
