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
#include <QSet>
#include <QTableView>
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
    // A table's corner button, which selects its cells.
    if (qobject_cast<const QAbstractButton*>(w) &&
        qobject_cast<const QTableView*>(w->parentWidget()))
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

void gatherTexts(QAccessibleInterface* face, QStringList& texts, QSet<QAccessibleInterface*>& seen)
{
    if (!face || !face->isValid() || seen.contains(face))
        return;
    seen.insert(face);
    for (const QAccessible::Text kind :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        if (const QString text = face->text(kind); !text.isEmpty() && !texts.contains(text))
            texts << text;
    if (QAccessibleTextInterface* held = face->textInterface())
        if (const QString text = held->text(0, held->characterCount());
            !text.isEmpty() && !texts.contains(text))
            texts << text;
    for (int i = 0; i < face->childCount(); ++i)
        gatherTexts(face->child(i), texts, seen);
}

bool isWord(QChar c) { return c.isLetter(); }

// A dash stands between two words: a letter, or a closing quote or bracket
// after one, before it, and a letter or an opening quote after it.
bool betweenWords(const QString& text, qsizetype at)
{
    qsizetype before = at - 1;
    while (before >= 0 && text[before].isSpace())
        --before;
    qsizetype after = at + 1;
    while (after < text.size() && text[after].isSpace())
        ++after;
    if (before < 0 || after >= text.size())
        return false;
    const QChar b = text[before];
    const QChar a = text[after];
    return (isWord(b) || b == u'»' || b == u')' || b == u'"') &&
        (isWord(a) || a == u'«' || a == u'(' || a == u'"');
}

bool holdsLoneSign(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QChar(0x2212))
            return true;
        if ((c == QChar(0x2014) || c == QChar(0x2013)) && !betweenWords(text, i))
            return true;
        const bool beforeDigit = i + 1 < text.size() && text[i + 1].isDigit();
        const bool inWord = i > 0 && text[i - 1].isLetterOrNumber();
        if ((c == u'+' || c == u'-') && beforeDigit && !inWord)
            return true;
    }
    return false;
}

}  // namespace

QStringList readerTexts(QWidget* window)
{
    QStringList texts;
    QSet<QAccessibleInterface*> seen;
    gatherTexts(QAccessible::queryAccessibleInterface(window), texts, seen);
    return texts;
}

QStringList signsWithoutWords(const QStringList& texts)
{
    QStringList found;
    for (const QString& text : texts)
        if (holdsLoneSign(text))
            found << text;
    return found;
}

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
