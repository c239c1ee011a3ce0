// A long seeded run of random user actions across all windows. After every
// action the program must still be sound: one main window visible, every
// error box one of the four known errors, no figure that the number rules
// could not have written.
#include "app/shell/title.h"
#include "report/numbers.h"
#include "support/forms.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSlider>
#include <QTest>

#include <random>

using testing_support::FormsTest;

namespace {

// Drives the program's main windows through 5000 pseudo-random user steps and checks it after each
// one. The test takes the visible main window, hands it to act() inside collectBoxes(), then
// examines the boxes gathered and the computed labels on Form3. Every choice comes from one
// generator through below(), so an added, removed or reordered draw changes the whole run after
// it. The helpers find the widgets afresh at each step, because an action may switch windows or
// hide controls.
class StormTest : public FormsTest {
protected:
    std::mt19937 random_ {20261214};

    // Gives 0 to n - 1, so below(5) == 0 is a one in five chance. n must be positive: zero would
    // divide by zero.
    int below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

    template <class T>
    T* pick(const QList<T*>& items)
    {
        // An empty list gives null without drawing a number; callers treat null as a step that
        // does nothing.
        return items.isEmpty() ? nullptr : items[below(static_cast<int>(items.size()))];
    }

    static app::FormBase* activeMainWindow()
    {
        // The first visible window is enough, since the test asserts after each action that
        // exactly one is showing.
        for (app::FormBase* form : mainWindows())
            if (form->isVisible())
                return form;
        return nullptr;
    }

    template <class T>
    static QList<T*> visible(app::FormBase* form)
    {
        QList<T*> found;
        // Direct children only, so the line edit inside a combo box isn't mistaken for a field of
        // the form. isHidden() leaves out widgets hidden themselves, not those merely scrolled out
        // of view.
        for (T* widget : form->client()->findChildren<T*>(Qt::FindDirectChildrenOnly))
            if (!widget->isHidden())
                found << widget;
        return found;
    }

    QString text()
    {
        // Pieces are joined without separators, so fragments can form numbers at or past the
        // limits: "5e" then "4931" gives "5e4931", while "e" then "-" gives no number at all.
        static const QStringList pieces = {"0",
                                           "1",
                                           "25",
                                           "7",
                                           "200",
                                           "141",
                                           "3",
                                           "-",
                                           "+",
                                           ",",
                                           ".",
                                           "e",
                                           "E",
                                           "5e",
                                           "e-",
                                           "4931",
                                           "4999",
                                           "500",
                                           " ",
                                           "00",
                                           "1e4931",
                                           "1e-4931",
                                           "9999999999999999999",
                                           "%s",
                                           "%n",
                                           "<b>",
                                           "&",
                                           "abc",
                                           "Физика",
                                           "ё",
                                           "αβγ",
                                           "中文",
                                           "עברית",
                                           "العربية",
                                           "😀",
                                           "\u00a0",
                                           "ﬁ",
                                           "１２"};
        QString result;
        const int count = 1 + below(4);
        for (int i = 0; i < count; ++i)
            result += pieces[below(static_cast<int>(pieces.size()))];
        return result;
    }

    void clickInView(app::FormBase* form, QWidget* widget)
    {
        // The form may be larger than its scroll area, so the widget is brought into view before
        // the click, which lands on its centre.
        form->scrollArea()->ensureWidgetVisible(widget, 0, 0);
        QTest::mouseClick(widget, Qt::LeftButton);
    }

    void typeInto(QWidget* widget, const QString& typed)
    {
        for (int i = 0; i < typed.size(); ++i) {
            QString unit(typed[i]);
            // A character outside the basic plane, such as the emoji, takes two UTF-16 units. Both
            // go in one key event, and the extra ++i keeps the low half from being sent again
            // alone.
            if (typed[i].isHighSurrogate() && i + 1 < typed.size())
                unit += typed[++i];
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, unit, Qt::NoModifier);
        }
    }

    void act(app::FormBase* form)
    {
        // Out of 100: 30 press a button, 8 trigger a menu bar action, 25 edit a field, 15 use a
        // combo box, 14 move a slider and 8 may close side windows.
        const int choice = below(100);
        if (choice < 30) {
            QList<QPushButton*> buttons = visible<QPushButton>(form);
            // "Выход" would end the run itself.
            if (form == Form1)
                buttons.removeAll(button(Form1, 2));
            if (QPushButton* target = pick(buttons))
                clickInView(form, target);
        } else if (choice < 38) {
            if (QAction* item = pick(form->menuBar()->actions()))
                item->trigger();
        } else if (choice < 63) {
            if (QLineEdit* field = pick(visible<QLineEdit>(form))) {
                clickInView(form, field);
                if (below(3) == 0)
                    field->clear();
                // One draw from 300 picks the rare long inputs: 0 inserts 100000 nines in one go,
                // 1 types 2000 sevens key by key, and 2 to 299 type a short random text.
                const int length = below(300);
                if (length == 0)  // pasted, as a long text would be
                    field->insert(QString(100000, QLatin1Char('9')));
                else
                    typeInto(field, length == 1 ? QString(2000, QLatin1Char('7')) : text());
                if (below(5) == 0)
                    QTest::keyClick(field, Qt::Key_Backspace);
            }
        } else if (choice < 78) {
            if (QComboBox* list = pick(visible<QComboBox>(form))) {
                clickInView(form, list);
                if (below(2) == 0) {
                    // Needs an editable combo box, as lineEdit() is null otherwise.
                    list->lineEdit()->clear();
                    typeInto(list->lineEdit(), below(2) ? QStringLiteral("1") : text());
                } else {
                    list->showPopup();
                    // Zero to 14 presses of Down, then Return, which accepts the current item and
                    // closes the popup before the step ends.
                    for (int i = below(15); i > 0; --i)
                        QTest::keyClick(list->view(), Qt::Key_Down);
                    QTest::keyClick(list->view(), Qt::Key_Return);
                }
            }
        } else if (choice < 92) {
            if (auto* trackBar = pick(visible<QSlider>(form))) {
                // The draw below(6) must match the number of keys here.
                static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right,  Qt::Key_Home,
                                               Qt::Key_End,  Qt::Key_PageUp, Qt::Key_PageDown};
                if (below(3) == 0)
                    QTest::mouseClick(trackBar, Qt::LeftButton, {},
                                      QPoint(below(trackBar->width()), trackBar->height() / 2));
                else
                    QTest::keyClick(trackBar, keys[below(6)]);
            }
        } else {
            // A hidden side window draws no number, as && stops before below(2).
            for (app::FormBase* side : std::initializer_list<app::FormBase*> {Form4, Form5})
                if (side->isVisible() && below(2) == 0)
                    side->close();
        }
        // Runs while collectBoxes() is still gathering, so the effects of queued events belong to
        // this step.
        QApplication::processEvents();
    }

    // The labels whose texts are computed by the number rules.
    static QList<int> computedLabels()
    {
        using app::Figure;
        using design::blockFigure;
        QList<int> numbers;
        for (int i = 1; i <= app::kSlotCount; ++i)
            numbers << blockFigure(i, Figure::Success) << blockFigure(i, Figure::Quality)
                    << blockFigure(i, Figure::Graded4And5);
        for (const Figure f : report::kFigures)
            numbers << design::overallFigure(f);
        return numbers;
    }
};

TEST_F(StormTest, ThousandsOfRandomActionsLeaveTheProgramSound)
{
    // The group makes the anchors and the final full stop apply to all four messages. The quoted
    // part is whatever the user entered, so the dot matches line breaks too.
    const QRegularExpression knownError(
        QStringLiteral("^('.*' is not a valid floating point value|Floating point division by "
                       "zero|Invalid floating point operation|Floating point overflow)\\.$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QList<int> computed = computedLabels();
    int boxes = 0;
    int reports = 0;

    for (int step = 0; step < 5000; ++step) {
        app::FormBase* form = activeMainWindow();
        ASSERT_NE(form, nullptr) << "step " << step;
        const auto seen = testing_support::collectBoxes([&] { act(form); });

        // A fatal check, unlike the EXPECTs below: the next step relies on there being one window
        // to act on.
        ASSERT_EQ(visibleMainWindows().size(), 1) << "step " << step;
        boxes += static_cast<int>(seen.size());
        for (const auto& box : seen) {
            EXPECT_TRUE(knownError.match(box.text).hasMatch())
                << "step " << step << ": " << box.text.left(200).toStdString();
            EXPECT_EQ(box.title, app::applicationTitle());
            EXPECT_EQ(box.icon, QMessageBox::Critical);
        }
        for (const int number : computed) {
            // Form3 is read at every step, whichever window is showing. Filled labels are counted
            // each time, so one report left standing adds to the count repeatedly.
            const QString shown = testing_support::label(Form3, number)->caption();
            if (shown.isEmpty())
                continue;
            ++reports;
            EXPECT_FALSE(shown.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << number;
            EXPECT_FALSE(shown.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << number;
            // Parsing the caption and formatting it again must give the same text. If either
            // throws, the message takes the place of the result, so the comparison fails and shows
            // the reason.
            std::string rewritten;
            try {
                const report::NumberFormat format = windows().numberFormat();
                rewritten =
                    report::formatNumber(report::parseNumber(shown.toStdString(), format), format);
            } catch (const std::exception& e) {
                rewritten = e.what();
            }
            EXPECT_EQ(rewritten, shown.toStdString()) << "label " << number;
        }
        // Stops at the first bad step, as later ones would build on a broken state. The minimum
        // counts below are still checked and may then fail merely because the run was short.
        if (HasFailure())
            break;
    }
    // The run must have reached the interesting places, not idled.
    EXPECT_GT(boxes, 20);
    EXPECT_GT(reports, 100);
}

}  // namespace
