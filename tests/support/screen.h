#pragma once

#include "forms.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStringList>

#include <algorithm>

// What the teacher has on the welcome, data-entry and results windows, to
// show that something left it alone.
namespace testing_support {

// Every control of the three windows, in creation order: name, whether
// hidden, and what it holds; then the windows shown.
inline QStringList screen()
{
    QStringList lines;
    for (const app::FormBase* form :
         {static_cast<app::FormBase*>(Form1), static_cast<app::FormBase*>(Form2),
          static_cast<app::FormBase*>(Form3)}) {
        for (QObject* child : form->client()->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (!widget)
                continue;
            QString value;
            if (auto* edit = qobject_cast<QLineEdit*>(widget))
                value = edit->text();
            else if (auto* list = qobject_cast<QComboBox*>(widget))
                value = QStringLiteral("%1 #%2").arg(list->currentText()).arg(list->currentIndex());
            else if (auto* bar = qobject_cast<QSlider*>(widget))
                value = QStringLiteral("%1/%2").arg(bar->value()).arg(bar->sliderPosition());
            else if (auto* label = qobject_cast<QLabel*>(widget))
                value = label->text();
            lines << QStringLiteral("%1.%2 %3 «%4»")
                         .arg(form->objectName(), widget->objectName(),
                              widget->isHidden() ? QStringLiteral("hidden")
                                                 : QStringLiteral("shown"),
                              value);
        }
    }
    for (const app::FormBase* form :
         {static_cast<app::FormBase*>(Form1), static_cast<app::FormBase*>(Form2),
          static_cast<app::FormBase*>(Form3)})
        lines << form->objectName() +
                (form->isVisible() ? QStringLiteral(" visible") : QStringLiteral(" not visible"));
    return lines;
}

// The lines of `after` that differ from `before`, for a readable failure.
inline QString changes(const QStringList& before, const QStringList& after)
{
    QStringList changed;
    for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i)
        if (before.value(i) != after.value(i))
            changed << before.value(i) + QStringLiteral(" → ") + after.value(i);
    return changed.join(u'\n');
}

}  // namespace testing_support
