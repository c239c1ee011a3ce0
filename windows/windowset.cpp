#include "windowset.h"

#include "app/shell/navigation.h"
#include "app/shell/startup.h"
#include "tablereading.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>

#include <utility>

WindowSet::WindowSet()
    : session_(std::make_unique<app::Session>(app::numberFormatOf(QLocale::system())))
{
    // Before any window: an application's filters see an event before the
    // object it is sent to, so whatever follows the locale in a window reads
    // the new format.
    QCoreApplication::instance()->installEventFilter(this);
    welcome_ = std::make_unique<TForm1>(*this);
}

WindowSet::~WindowSet()
{
    marks_.reset();
    comparison_.reset();
    about_.reset();
    instruction_.reset();
    results_.reset();
    entry_.reset();
    welcome_.reset();
}

namespace {

// A screen reader told nothing while a window is made. What Qt tells of its
// controls as they are made (each name, description and parent set) is of a
// window no one sees yet, and Orca, busy with hundreds of such events, let
// the dialog or the notification that followed them pass unsaid (Ctrl+O on
// the welcome window, which makes the data-entry window for its dialog); a
// reader asks what the window offers once it is shown.
class UntoldWhileMade {
public:
    UntoldWhileMade() : previous_(QAccessible::installUpdateHandler(&untold)) { }
    ~UntoldWhileMade() { QAccessible::installUpdateHandler(previous_); }
    UntoldWhileMade(const UntoldWhileMade&) = delete;
    UntoldWhileMade& operator=(const UntoldWhileMade&) = delete;

private:
    static void untold(QAccessibleEvent*) { }

    QAccessible::UpdateHandler previous_;
};

// The window kept in `window`, made of `args` the first time it is asked for.
template <class Form, class... Args>
Form& madeOnce(std::unique_ptr<Form>& window, Args&&... args)
{
    if (!window) {
        const UntoldWhileMade untold;
        window = std::make_unique<Form>(std::forward<Args>(args)...);
    }
    return *window;
}

}  // namespace

TForm2& WindowSet::entry() const
{
    if (!entry_) {
        madeOnce(entry_, *this);
        entry_->useTableReading(std::make_unique<StandardTableReading>(entry_.get()));
    }
    return *entry_;
}

TForm3& WindowSet::results() const { return madeOnce(results_, *this); }

TForm4& WindowSet::instruction() const { return madeOnce(instruction_, *this); }

TForm5& WindowSet::about() const { return madeOnce(about_, *this); }

ComparisonForm& WindowSet::comparison() const { return madeOnce(comparison_, *session_); }

MarksForm& WindowSet::marks() const
{
    if (!marks_) {
        madeOnce(marks_, *session_);
        marks_->setTransfer(
            [this](const entries::Entries& counted) { entry().enterCounted(counted); });
    }
    return *marks_;
}

void WindowSet::showInstruction() const { app::showWindow(&instruction()); }

void WindowSet::showAbout() const { app::showWindow(&about()); }

void WindowSet::backToStart(app::FormBase& from) const
{
    app::showWindow(welcome_.get());
    app::hideWindow(&from);
}

bool WindowSet::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        session_->useNumberFormat(app::numberFormatOf(QLocale::system()));
    return false;
}
