#pragma once

#include "app/contracts/formbase.h"
#include "controls.h"
#include "modal.h"
#include "report/numbers.h"
#include "windows/windowset.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace testing_support {

// The set a test runs on; null between tests.
WindowSet* currentSet();

// A window of that set, reached as the program reaches it: made the first
// time a test names it, so that every test also runs on windows made late.
template <class Form, Form& (WindowSet::*reach)() const>
class LateForm {
public:
    Form* get() const
    {
        WindowSet* set = currentSet();
        return set ? &(set->*reach)() : nullptr;
    }
    operator Form*() const { return get(); }
    Form* operator->() const { return get(); }
    Form& operator*() const { return *get(); }
};

}  // namespace testing_support

// The windows of the set a test made (FormsTest), by their design names;
// null between tests.
inline TForm1* Form1 = nullptr;
inline testing_support::LateForm<TForm2, &WindowSet::entry> Form2;
inline testing_support::LateForm<TForm3, &WindowSet::results> Form3;
inline testing_support::LateForm<TForm4, &WindowSet::instruction> Form4;
inline testing_support::LateForm<TForm5, &WindowSet::about> Form5;

namespace testing_support {

// Creates the windows' set and shows the welcome window, as the program
// does; a fresh set for every test.
class FormsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The set the test runs on; numbers read and written as `format` says.
    static WindowSet& windows();
    static void useNumberFormat(const report::NumberFormat& format);
    // A new set in place of the one there was, as at a restart.
    static void recreateWindows();

    // By the design's numbers: Button(number), Edit(number).
    static QPushButton* button(app::FormBase* form, int number);
    static QLineEdit* edit(app::FormBase* form, int number);

    // A user's click on a visible button, or on a menu item of the bar.
    static void click(QPushButton* button);
    static void chooseMenu(app::FormBase* form, const QString& item);
    // Types text as key presses, Cyrillic included.
    static void type(QWidget* widget, const QString& text);

    // The welcome, data-entry and results windows, and the names of those
    // now visible.
    static std::array<app::FormBase*, 3> mainWindows();
    static QStringList visibleMainWindows();

private:
    std::unique_ptr<ModalGuard> guard_;
    static inline std::unique_ptr<WindowSet> set_;
};

}  // namespace testing_support
