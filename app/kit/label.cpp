/*
 * Keeps a plain-text caption's size in step with its text: the constructor and later changes both
 * go through setCaption(), which writes the text and refits the label at once.
 */
#include "label.h"

namespace app {

Label::Label(QWidget* parent, const QString& name, QPoint position, const QFont& font,
             const QString& caption, int wrapWidth)
    : QLabel(parent), wrapWidth_(wrapWidth)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setFont(font);
    setWordWrap(wrapWidth > 0);
    move(position);
    // Comes last, since the fit measures with the font and wrapping set above.
    setCaption(caption);
}

void Label::setCaption(const QString& caption)
{
    // Named through QLabel because Label deletes its own setText().
    QLabel::setText(caption);
    fitToText();
}

void Label::fitToText()
{
    if (wrapWidth_ > 0) {
        resize(wrapWidth_, heightForWidth(wrapWidth_));
        return;
    }
    // An empty caption keeps the size of one blank, as the designer left it.
    if (text().isEmpty()) {
        // A blank is measured because the text itself is empty.
        const QFontMetrics metrics(font());
        resize(metrics.boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, QStringLiteral(" "))
                   .size());
        return;
    }
    resize(sizeHint());
}

}  // namespace app
