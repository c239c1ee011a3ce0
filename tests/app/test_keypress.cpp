#include "app/kit/keypress.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(KeyPress, TypedCharacterIsWhatAClassicEditControlReceives)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        char16_t typed;
    };
    const Case cases[] = {
        {Qt::Key_7, Qt::NoModifier, "7", u'7'},
        {Qt::Key_A, Qt::ShiftModifier, "A", u'A'},
        {Qt::Key(0x0411), Qt::NoModifier, "б", u'б'},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", 8},
        {Qt::Key_Backspace, Qt::ControlModifier, "", 127},
        {Qt::Key_Return, Qt::NoModifier, "\r", 13},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", 13},
        {Qt::Key_Return, Qt::ControlModifier, "\r", 10},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", 27},
        // Ctrl with a letter, whether the text is the control code (X11) or
        // the letter (QTest).
        {Qt::Key_A, Qt::ControlModifier, "\x01", 1},
        {Qt::Key_A, Qt::ControlModifier, "a", 1},
        {Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier, "V", 22},
        {Qt::Key_Tab, Qt::NoModifier, "\t", 0},
        {Qt::Key_Delete, Qt::NoModifier, "", 0},
        {Qt::Key_Left, Qt::NoModifier, "", 0},
        {Qt::Key_Shift, Qt::ShiftModifier, "", 0},
    };
    for (const Case& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        EXPECT_EQ(int(app::typedCharacter(event)), int(c.typed))
            << "key " << c.key << " modifiers " << int(c.modifiers);
    }
}

TEST(KeyPress, HandlerDropsOrReplacesTheCharacter)
{
    QLineEdit edit;
    std::vector<int> seen;
    app::onKeyPress(&edit, [&](char16_t& key) {
        seen.push_back(key);
        if (key == u'x')
            key = 0;
        else if (key == u'a')
            key = u'b';
    });
    QTest::keyClicks(&edit, "axc");
    QTest::keyClick(&edit, Qt::Key_Left);  // types nothing: the handler never sees it
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "c");
    EXPECT_EQ(seen, (std::vector<int> {'a', 'x', 'c', 8}));
}

}  // namespace
