#pragma once

#include <QList>
#include <QStringList>

class QWidget;

namespace testing_support {

// The controls of a window that a keyboard or screen-reader user works with:
// every widget that takes the focus, and every field, list, slider, button
// and spin box even if it does not, hidden ones included. Parts of another
// control (a list's text field, a scroll area's bars, a table's corner
// button, a menu bar's overflow button) are left out: they hand their focus
// on, or are reached through their control, which names its menu items by
// their texts.
QList<QWidget*> accessibleControls(QWidget* window);

// What a screen reader announces for a widget: its accessible name and
// description.
QString accessibleName(QWidget* widget);
QString accessibleDescription(QWidget* widget);

// One line for every control of accessibleControls() whose name is empty (or,
// for a list, the item it shows), and one for every name that two or more of
// them share; none when all is well.
QStringList accessibilityProblems(QWidget* window);

// Every text a screen reader can get from a window's accessible tree, each
// once: the name, description and value of each object, and the text of
// what holds text (a table's cell holds the whole table, to read on from).
QStringList readerTexts(QWidget* window);

// Those of `texts` that hold a sign with no word beside it, which a voice
// may leave unsaid (RHVoice says nothing for "—" and "−"): a "−" (U+2212);
// a dash that does not stand between two words ("Периоды — по порядку" is
// fine, "изменение: —" is not); a "+" or "-" before a digit that is not
// part of a word or a number ("5-А", "1E-5"). "%" is a word to a voice.
QStringList signsWithoutWords(const QStringList& texts);

}  // namespace testing_support
