/*
 * Lets a handler see, replace or drop each character typed into a line edit. An event filter turns
 * the key press into a character code, runs the handler on a copy, and compares the two to decide
 * whether the field still gets the event.
 */
#include "keypress.h"

#include "app/shell/guard.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace app {

char16_t typedCharacter(const QKeyEvent& event)
{
    const int key = event.key();
    const auto modifiers = event.modifiers();
    const bool control = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Backspace:
        return control ? 127 : 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return control ? 10 : 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return 0;
    default:
        break;
    }
    // Ctrl+C gives 67 - 65 + 1 = 3. With Alt also held the event's text is used, since AltGr can
    // arrive as Ctrl+Alt.
    if (control && !(modifiers & Qt::AltModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<char16_t>(key - Qt::Key_A + 1);
    const QString text = event.text();
    return text.isEmpty() ? 0 : text.front().unicode();
}

namespace {

class KeyPressFilter : public QObject {
public:
    KeyPressFilter(QLineEdit* edit, KeyPressHandler handler)
        : QObject(edit), handler_(std::move(handler))
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const char16_t typed = typedCharacter(*static_cast<QKeyEvent*>(event));
        if (typed == 0)
            return false;
        char16_t key = typed;
        runGuarded([&] { handler_(key); });
        // Left unchanged, the event goes on to the field, so Backspace and Enter keep their usual
        // effect.
        if (key == typed)
            return false;
        // insert() replaces the selected text, as typing does.
        if (key != 0)
            static_cast<QLineEdit*>(watched)->insert(QString(QChar(key)));
        return true;
    }

private:
    KeyPressHandler handler_;
};

}  // namespace

void onKeyPress(QLineEdit* edit, KeyPressHandler handler)
{
    // The edit is the filter's parent and deletes it.
    new KeyPressFilter(edit, std::move(handler));
}

}  // namespace app
