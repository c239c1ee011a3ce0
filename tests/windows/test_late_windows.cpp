// Only the welcome window is made at start-up; each other window is made the
// first time it is shown or asked for, and comes up as it would have had it
// been made at start (every other window test runs on windows made late too:
// the fixture's Form2 … Form5 are made when a test first names them).
#include "app/kit/label.h"
#include "app/shell/navigation.h"
#include "support/forms.h"
#include "support/reader_events.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using testing_support::FormsTest;

namespace {

class LateWindowsTest : public FormsTest {
protected:
    // The design names of the windows that exist, shown or not.
    static QStringList madeWindows()
    {
        QStringList names;
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName().startsWith(QStringLiteral("Form")))
                names << w->objectName();
        names.sort();
        return names;
    }

    // Everything a user and a screen reader meet on a window's client area,
    // control by control in the order they were made.
    static QStringList snapshot(const app::FormBase& form)
    {
        QStringList lines;
        for (const QWidget* w : form.client()->findChildren<QWidget*>()) {
            QString text;
            if (const auto* label = qobject_cast<const app::Label*>(w))
                text = label->caption();
            else if (const auto* edit = qobject_cast<const QLineEdit*>(w))
                text = edit->text();
            else if (const auto* list = qobject_cast<const QComboBox*>(w))
                text = list->currentText();
            else if (const auto* button = qobject_cast<const QPushButton*>(w))
                text = button->text();
            lines << QStringLiteral("%1 %2 %3 [%4|%5] %6")
                         .arg(w->objectName(), w->isHidden() ? u"hidden" : u"shown")
                         .arg(w->geometry().x())
                         .arg(w->accessibleName(), w->accessibleDescription(), text);
        }
        return lines;
    }

    // Three classes brought in as a file brings them, a header and a report
    // of them, in a number format with a decimal comma, which one count needs.
    static void fillSession(WindowSet& set)
    {
        set.useNumberFormat(report::NumberFormat(","));
        entries::Entries entered {QStringLiteral("Физика"), QStringLiteral("Петрова А. И."), {}};
        for (int k : {0, 5, 9}) {
            entries::ClassEntry entry {k, {}};
            entry.counts[report::Count::Pupils] = QString::number(k + 19);
            entry.counts[report::Count::Graded5] = QString::number(k + 1);
            entry.counts[report::Count::Graded4] = QStringLiteral("9,0");
            entry.counts[report::Count::Graded3] = QStringLiteral("8");
            entry.counts[report::Count::Failing] = QStringLiteral("1");
            entered.classes << entry;
        }
        // A fourth whose counts do not add up and who has pupils not graded,
        // which the marks beside its fields show.
        entries::ClassEntry marked {2, {}};
        marked.counts[report::Count::Pupils] = QStringLiteral("30");
        marked.counts[report::Count::Graded5] = QStringLiteral("2");
        marked.counts[report::Count::NotGraded] = QStringLiteral("1");
        entered.classes << marked;
        set.session().enterOpened(entered);
        set.session().makeReport(3);
    }
};

TEST_F(LateWindowsTest, StartUpMakesTheWelcomeWindowAloneAndEachOtherWhenFirstReached)
{
    EXPECT_EQ(madeWindows(), QStringList {"Form1"});

    chooseMenu(Form1, QStringLiteral("N2"));
    EXPECT_EQ(madeWindows(), (QStringList {"Form1", "Form5"}));

    click(button(Form1, 1));
    EXPECT_EQ(madeWindows(), (QStringList {"Form1", "Form2", "Form5"}));

    chooseMenu(Form2, QStringLiteral("N1"));
    EXPECT_EQ(madeWindows(), (QStringList {"Form1", "Form2", "Form4", "Form5"}));

    chooseMenu(Form2, QStringLiteral("N3"));
    click(button(Form1, 1));
    EXPECT_EQ(madeWindows(), (QStringList {"Form1", "Form2", "Form4", "Form5"}));
}

TEST_F(LateWindowsTest, WindowsMadeAfterTheSessionChangedShowItAsWindowsMadeBefore)
{
    // The fixture's set: nothing but the welcome window until the session
    // holds classes, a header and a report.
    fillSession(windows());
    ASSERT_EQ(madeWindows(), QStringList {"Form1"});

    // A set whose windows were all there to follow each change.
    WindowSet early;
    const QStringList before[] = {snapshot(early.entry()), snapshot(early.results())};
    fillSession(early);
    EXPECT_NE(snapshot(early.entry()), before[0]);
    EXPECT_NE(snapshot(early.results()), before[1]);

    EXPECT_EQ(snapshot(*Form2), snapshot(early.entry()));
    EXPECT_EQ(snapshot(*Form3), snapshot(early.results()));
    EXPECT_EQ(Form3->shown().subject(), "Физика");
    // Read in the format the session was given before the window was made.
    EXPECT_EQ(
        testing_support::label(Form3, design::blockFigure(1, app::Figure::Graded4And5))->caption(),
        QStringLiteral("10"));
}

TEST_F(LateWindowsTest, AWindowBeingMadeTellsAScreenReaderNothingUntilItIsShown)
{
    // Orca, told of every control of the data-entry window as Ctrl+O made
    // it, let the open dialog that followed pass unsaid.
    testing_support::ReaderEvents reader;
    Form2.get();
    Form3.get();
    EXPECT_EQ(reader.seen().size(), 0u);

    click(button(Form1, 1));
    EXPECT_FALSE(reader.seen().empty());
    QStringList focused;
    for (const auto& seen : reader.of(QAccessible::Focus))
        focused << seen.name;
    EXPECT_TRUE(focused.contains(QStringLiteral("Количество классов")))
        << focused.join(u'|').toStdString();
}

}  // namespace
