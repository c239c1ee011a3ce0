#include "accessibility.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QMenuBar>
#include <QScrollBar>
#include <QWidget>

namespace testing_support {

namespace {

bool isInputControl(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QAbstractButton*>(w) ||
        qobject_cast<const QAbstractSpinBox*>(w);
}

bool isPartOfAnother(const QWidget* w, const QWidget* window)
{
    if (w->focusProxy() || qobject_cast<const QScrollBar*>(w))
        return true;
    for (const QWidget* up = w->parentWidget(); up && up != window; up = up->parentWidget())
        if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractSpinBox*>(up) ||
            qobject_cast<const QMenuBar*>(up))
            return true;
    return false;
}

QString describe(const QWidget* w)
{
    return QStringLiteral("%1 (%2)").arg(w->objectName(), w->metaObject()->className());
}

QString accessibleText(QWidget* widget, QAccessible::Text kind)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QString();
}

}  // namespace

QList<QWidget*> accessibleControls(QWidget* window)
{
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || isPartOfAnother(w, window))
            continue;
        if (w->focusPolicy() != Qt::NoFocus || isInputControl(w))
            controls << w;
    }
    return controls;
}

QString accessibleName(QWidget* widget) { return accessibleText(widget, QAccessible::Name); }

QString accessibleDescription(QWidget* widget)
{
    return accessibleText(widget, QAccessible::Description);
}

QStringList accessibilityProblems(QWidget* window)
{
    QStringList problems;
    QMap<QString, QStringList> byName;
    for (QWidget* w : accessibleControls(window)) {
        const QString name = accessibleName(w);
        // Qt on Linux names a list after the item it shows, even a list
        // given a name of its own.
        const auto* list = qobject_cast<const QComboBox*>(w);
        if (name.trimmed().isEmpty())
            problems << describe(w) + QStringLiteral(": no accessible name");
        else if (list && name == list->currentText())
            problems << describe(w) + QStringLiteral(": named only by the item it shows");
        else
            byName[name] << describe(w);
    }
    for (auto it = byName.cbegin(); it != byName.cend(); ++it)
        if (it->size() > 1)
            problems
                << QStringLiteral("\"%1\" names %2").arg(it.key(), it->join(QStringLiteral(", ")));
    return problems;
}

}  // namespace testing_support
