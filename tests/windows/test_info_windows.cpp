/*
 * Checks the fixed texts of two windows, Form4 and Form5, against a table with one row per label.
 * A single loop looks up each row's label by form and number, then compares its caption, place,
 * font and size. The checks after the loop cover what a row cannot express: a label that must be
 * absent, and two labels' places relative to each other.
 */
#include "support/forms.h"

#include <QFontInfo>
#include <QFontMetrics>

using testing_support::FormsTest;

namespace {

struct InfoLabel {
    app::FormBase* form;
    int number;
    QPoint at;
    int wrapWidth;  // 0: one line sized to its text
    bool bold;
    // Lines the text fills once laid out, compared with the label's height rather than with line
    // breaks in the text.
    int lines;
    const char* text;
};

class InfoWindowsTest : public FormsTest { };

TEST_F(InfoWindowsTest, InstructionAndAboutTextsStandAsDesigned)
{
    // clang-format off
    const InfoLabel labels[] = {
        {Form4, 2, {16, 8},   448, true,  3, "1.Для начала работы вам необходимо ввести свой предмет, фамилию и инициалы в "
                                             "соответствующие поля и нажать кнопку далее."},
        {Form4, 3, {16, 88},  487, true,  4, "2.После того как вы нажали далее, в появившемся окне вам нужно выбрать сколько классов "
                                             "вы обучаите и нажать добавить. После этого вам нужно заполнить все появившееся поля и "
                                             "нажать далее."},
        {Form4, 4, {16, 184}, 373, true,  2, "3.После этого перед вами появится окно с результатами вашей работы."},
        {Form5, 1, {8, 8},    0,   true,  1, "Программа для создания отчета по успеваемости."},
        {Form5, 2, {16, 40},  0,   true,  1, "Автор: Uspevaemost."},
        {Form5, 3, {224, 40}, 0,   false, 1, "uspevaemost@example.org"},
    };
    // clang-format on
    for (const InfoLabel& l : labels) {
        const app::Label* label = testing_support::label(l.form, l.number);
        const std::string name = label->objectName().toStdString();
        EXPECT_EQ(label->caption(), QString::fromUtf8(l.text)) << name;
        EXPECT_EQ(label->pos(), l.at) << name;
        // pixelSize() gives -1 for a font set in points, so this also requires a size set in
        // pixels.
        EXPECT_EQ(label->font().pixelSize(), 16) << name;
        EXPECT_EQ(label->font().bold(), l.bold) << name;
        // isHidden() reports the label's own state; isVisible() would also need its window to be
        // on screen.
        EXPECT_FALSE(label->isHidden()) << name;
        const int lineHeight = QFontMetrics(label->font()).lineSpacing();
        // Adding half a line makes the integer division round to the nearest line: with a spacing
        // of 19, a height of 60 gives (60 + 9) / 19 = 3.
        EXPECT_EQ((label->height() + lineHeight / 2) / lineHeight, l.lines) << name;
        // An unwrapped label's width depends on the font's metrics, so no number is fixed for it.
        if (l.wrapWidth > 0) {
            EXPECT_EQ(label->width(), l.wrapWidth) << name;
        }
    }
    EXPECT_EQ(Form4->findChild<app::Label*>(QStringLiteral("Label1")), nullptr);
    // The author's name and address stand side by side without overlapping.
    EXPECT_LT(testing_support::label(Form5, 2)->geometry().right(),
              testing_support::label(Form5, 3)->x());
}

}  // namespace
