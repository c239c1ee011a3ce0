#include "formbase.h"

#include "app/kit/controls.h"
#include "app/kit/screenfit.h"
#include "app/shell/navigation.h"
#include "windows.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionMenuItem>
#include <QWindow>

namespace app {

namespace {

// Alt gives the menu bar the keyboard, and the arrows move along its items;
// but the usual style marks an item only while its menu is open, and these
// items open none. So the item the keyboard is on is drawn as pressed while
// the bar has the focus, which the mouse never gives it.
class MenuBarStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && widget && widget->hasFocus() &&
            (item->state & State_Selected)) {
            QStyleOptionMenuItem chosen = *item;
            chosen.state |= State_Sunken;
            QProxyStyle::drawControl(element, &chosen, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace

FormBase::FormBase(const WindowDesign& design, const Windows* windows)
    : windows_(windows), scroll_(new ScrollArea(this)), client_(new QWidget), outer_(design.outer),
      onClose_(design.onClose)
{
    setObjectName(design.name);
    setWindowTitle(design.caption);
    setFont(designFont(11));

    buildMenu(design.menu);

    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->installEventFilter(this);
    client_->resize(0, 0);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setBackgroundRole(QPalette::Window);
    scroll_->setWidgetResizable(false);
    scroll_->setWidget(client_);
    setCentralWidget(scroll_);

    // Without a frame the outer size is the window itself; a frame, once the
    // window system reports it, is taken off in fitFrame().
    place({});

    // A control that takes the focus scrolls into view whole, not only the
    // part of it (a list's text field) that holds the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!now || !client_->isAncestorOf(now))
            return;
        while (now->parentWidget() != client_)
            now = now->parentWidget();
        // Not ensureWidgetVisible(): for a text field it shows only the cursor.
        const QWidget* view = scroll_->viewport();
        scrollToShow(scroll_->verticalScrollBar(), now->y(), now->height(), view->height());
        scrollToShow(scroll_->horizontalScrollBar(), now->x(), now->width(), view->width());
    });
}

void FormBase::readableByFocus(const QString& accessibleName)
{
    QStringList texts;
    for (const Label* label : client_->findChildren<Label*>(Qt::FindDirectChildrenOnly))
        if (!label->isHidden())
            texts << label->caption();
    scroll_->takeFocusForReading(accessibleName, texts.join(u'\n'));
}

void FormBase::buildMenu(Menu menu)
{
    if (menu == Menu::None)
        return;
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    bar->setNativeMenuBar(false);
    auto* style = new MenuBarStyle;
    style->setParent(bar);
    bar->setStyle(style);
    const auto item = [this, bar](const char* name, const QString& text, auto handler) {
        QAction* action = bar->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connectGuarded(action, &QAction::triggered, this, std::move(handler));
    };
    // A window standing alone, outside any set, has the bar but nowhere to go.
    item("N1", QStringLiteral("Инструкция"), [this] {
        if (windows_)
            windows_->showInstruction();
    });
    item("N2", QStringLiteral("О программе"), [this] {
        if (windows_)
            windows_->showAbout();
    });
    if (menu == Menu::HelpAndStart)
        item("N3", QStringLiteral("В начало"), [this] { backToStart(); });
}

void FormBase::backToStart()
{
    if (windows_)
        windows_->backToStart(*this);
}

void FormBase::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (onClose_ == OnClose::EndProgram)
        endProgram();
}

bool FormBase::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        fitFrame();
        break;
    default:
        break;
    }
    return handled;
}

void FormBase::fitFrame()
{
    // The window manager reports the frame only some time after the first
    // show; once it does, the frame is taken off the designed outer size.
    if (framed_ || !isVisible() || !windowHandle())
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return;
    framed_ = true;
    place(frame);
}

void FormBase::place(const QMargins& frame)
{
    // On a small or scaled screen the designed rectangle may reach beyond the
    // free area, hiding the scroll bars; the window is then moved and cut to
    // it, and the client area scrolls over the rest.
    const QRect outer = fitIntoArea(outer_, availableAreaFor(outer_));
    resize(outer.size().shrunkBy(frame));
    move(outer.topLeft());
}

bool FormBase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == client_) {
        if (event->type() == QEvent::ChildAdded)
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        return false;
    }
    switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::Move:
    case QEvent::Resize:
        if (watched->parent() == client_)
            updateScrollRange();
        break;
    default:
        break;
    }
    return false;
}

void FormBase::updateScrollRange()
{
    QSize extent(0, 0);
    for (QObject* child : client_->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isHidden())
            continue;
        extent = extent.expandedTo(
            QSize(widget->geometry().right() + 1, widget->geometry().bottom() + 1));
    }
    if (client_->size() != extent)
        client_->resize(extent);
}

}  // namespace app
