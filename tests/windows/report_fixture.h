#pragma once

#include "entry_fixture.h"
#include "report/numbers.h"

#include <QAbstractItemView>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <ostream>
#include <vector>

// A report made through the windows as a teacher makes it: keys on the track
// bar, classes chosen from the lists, counts typed, "Далее"; and what the
// results window then shows, read from its labels.
struct ClassRow {
    int k;               // class chosen, -1 for none
    QStringList fields;  // the five counts as typed
};

// The seven written figures of one block, as the results window shows them.
struct Block {
    QString name, count, success, failing, quality, graded45, graded3;
    bool operator==(const Block&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Block& b)
{
    return out << "{" << b.name.toStdString() << " " << b.count.toStdString() << " "
               << b.success.toStdString() << " " << b.failing.toStdString() << " "
               << b.quality.toStdString() << " " << b.graded45.toStdString() << " "
               << b.graded3.toStdString() << "}";
}

class ReportTest : public EntryTest {
protected:
    void SetUp() override
    {
        EntryTest::SetUp();
        useNumberFormat(report::NumberFormat(","));
    }

    // The subject and the name entered on the welcome window (pasted, since
    // not every character has a key), then its "Далее".
    static void header(const QString& subject, const QString& teacher)
    {
        chooseMenu(Form2, QStringLiteral("N3"));
        edit(Form1, 1)->insert(subject);
        edit(Form1, 2)->insert(teacher);
        click(button(Form1, 1));
        activate(Form2);
    }

    // The track bar set by keys, then the count "Добавить".
    static void chooseClassCount(int n)
    {
        QSlider* bar = trackBar();
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Home);
        for (int i = 1; i < n; ++i)
            QTest::keyClick(bar, Qt::Key_Right);
        click(button(Form2, design::kCountAdd));
    }

    // Class k picked from the dropped-down list.
    static void chooseClass(int slot, int k)
    {
        QComboBox* classes = list(slot);
        classes->showPopup();
        settle();
        QAbstractItemView* view = classes->view();
        QTest::keyClick(view, Qt::Key_Home);
        for (int i = 0; i < k; ++i)
            QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        settle();
    }

    static void retype(QLineEdit* field, const QString& text)
    {
        QTest::mouseClick(field, Qt::LeftButton);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        type(field, text);
    }

    // Fills slots 1 … rows.size() on the data-entry window; a slot with no
    // class gets one for typing its counts, and its list is then cleared.
    static void enter(const std::vector<ClassRow>& rows)
    {
        chooseClassCount(static_cast<int>(rows.size()));
        for (int i = 1; i <= static_cast<int>(rows.size()); ++i) {
            const ClassRow& row = rows[i - 1];
            chooseClass(i, row.k < 0 ? 0 : row.k);
            click(slotAdd(i));
            for (const report::Count f : report::kTypedCounts)
                retype(field(i, f), row.fields[static_cast<int>(f)]);
            if (row.k < 0)
                retype(list(i)->lineEdit(), QString());
        }
    }

    static QPushButton* next(int n) { return button(Form2, design::nextButton(n)); }

    // "Далее" of class count n; the error boxes it raised, by their text.
    static QStringList build(int n)
    {
        QStringList texts;
        for (const auto& box : testing_support::collectBoxes([n] { click(next(n)); }))
            texts << box.text;
        return texts;
    }

    static QString text(int number) { return testing_support::label(Form3, number)->caption(); }

    static Block block(int slot)
    {
        using app::Figure;
        const auto figure = [slot](Figure f) { return text(design::blockFigure(slot, f)); };
        return {text(design::blockTitle(slot)), figure(Figure::Count),
                figure(Figure::Success),        figure(Figure::Failing),
                figure(Figure::Quality),        figure(Figure::Graded4And5),
                figure(Figure::Graded3)};
    }

    // Count, 4-and-5, graded 3, failing, success, quality of the overall block.
    static QStringList overall()
    {
        QStringList texts;
        for (const app::Figure f : report::kFigures)
            texts << text(design::overallFigure(f));
        return texts;
    }

    template <class Labels>
    static bool allShown(const Labels& labels)
    {
        return std::none_of(labels.begin(), labels.end(), [](int number) {
            return testing_support::label(Form3, number)->isHidden();
        });
    }
    static bool blockShown(int slot) { return allShown(testing_support::blockLabels(slot)); }
    static bool overallShown() { return allShown(testing_support::overallBlockLabels()); }

    // Back from the results window to the data-entry window.
    static void backToEntry()
    {
        chooseMenu(Form3, QStringLiteral("N3"));
        click(button(Form1, 1));
        Form2->activateWindow();
        settle();
    }
};
