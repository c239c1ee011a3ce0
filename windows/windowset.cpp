#include "windowset.h"

#include "app/shell/navigation.h"
#include "app/shell/startup.h"
#include "tablereading.h"

#include <QCoreApplication>
#include <QEvent>

WindowSet::WindowSet()
    : session_(std::make_unique<app::Session>(app::numberFormatOf(QLocale::system())))
{
    // Before any window: an application's filters see an event before the
    // object it is sent to, so whatever follows the locale in a window reads
    // the new format.
    QCoreApplication::instance()->installEventFilter(this);
    welcome_ = std::make_unique<TForm1>(*this);
    entry_ = std::make_unique<TForm2>(*this);
    entry_->useTableReading(std::make_unique<StandardTableReading>(entry_.get()));
    results_ = std::make_unique<TForm3>(*this);
    instruction_ = std::make_unique<TForm4>(*this);
    about_ = std::make_unique<TForm5>(*this);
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

ComparisonForm& WindowSet::comparison() const
{
    if (!comparison_)
        comparison_ = std::make_unique<ComparisonForm>(*session_);
    return *comparison_;
}

MarksForm& WindowSet::marks() const
{
    if (!marks_) {
        marks_ = std::make_unique<MarksForm>(*session_);
        marks_->setTransfer(
            [this](const entries::Entries& counted) { entry_->enterCounted(counted); });
    }
    return *marks_;
}

void WindowSet::showInstruction() const { app::showWindow(instruction_.get()); }

void WindowSet::showAbout() const { app::showWindow(about_.get()); }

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
