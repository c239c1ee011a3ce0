#pragma once

#include "app/formbase.h"
#include "app/forms.h"
#include "controls.h"
#include "modal.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace testing_support {

// Creates the five windows in start-up order and shows the welcome window,
// as the program does; a fresh set for every test.
class FormsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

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
};

}  // namespace testing_support
