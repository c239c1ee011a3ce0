#include "app/shell/startup.h"
#include "app/shell/title.h"
#include "report/numbers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(TitleTest, BaseNameCutAtFirstFullStopRestLowerCase)
{
    const std::pair<const char*, const char*> cases[] = {
        {"C:/PROGRAMS/RESULTS.V2.EXE", "Results"},
        {"/usr/local/bin/uspevaemost", "uspevaemost"},
        {"/opt/Uspevaemost", "Uspevaemost"},
        {"/opt/ОТЧЁТ.exe", "Отчёт"},
        {"/opt/x", "x"},
        {"/opt/.hidden", ""},
    };
    for (const auto& [path, title] : cases)
        EXPECT_EQ(app::titleFromExecutable(QString::fromUtf8(path)), QString::fromUtf8(title))
            << path;
}

TEST(DecimalSeparatorTest, FirstCharacterOfTheLocaleDecimalPoint)
{
    const auto separator = [](const QLocale& locale) {
        return app::numberFormatOf(locale).decimalSeparator();
    };
    EXPECT_EQ(separator(QLocale(QLocale::Russian, QLocale::Russia)), ",");
    EXPECT_EQ(separator(QLocale::c()), ".");
    EXPECT_EQ(separator(QLocale(QLocale::English, QLocale::UnitedStates)), ".");
    EXPECT_EQ(separator(QLocale(QLocale::German, QLocale::Germany)), ",");
}

}  // namespace
