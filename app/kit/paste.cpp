#include "paste.h"

#include "app/shell/guard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace app {

namespace {

class PasteFilter : public QObject {
public:
    PasteFilter(QLineEdit* edit, PasteHandler handler) : QObject(edit), handler_(std::move(handler))
    {
        // The last filter installed sees an event first.
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress ||
            !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) ||
            static_cast<QLineEdit*>(watched)->isReadOnly())
            return false;
        auto* edit = static_cast<QLineEdit*>(watched);
        bool taken = true;
        runGuarded([&] { taken = handler_(QGuiApplication::clipboard()->text()); });
        // Pasted here, so that no key filter behind this one drops the keys.
        if (!taken)
            edit->paste();
        return true;
    }

private:
    PasteHandler handler_;
};

}  // namespace

void onPaste(QLineEdit* edit, PasteHandler handler) { new PasteFilter(edit, std::move(handler)); }

}  // namespace app
