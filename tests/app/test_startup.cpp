#include "app/shell/startup.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <vector>

namespace {

const QString appId = QStringLiteral("org.uspevaemost.Uspevaemost");

// Clears the variables that name a window system, restoring them afterwards.
class DisplayCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : names)
            saved.push_back(qgetenv(name));
        for (const char* name : names)
            qunsetenv(name);
    }
    void TearDown() override
    {
        for (std::size_t i = 0; i < std::size(names); ++i)
            if (!saved[i].isNull())
                qputenv(names[i], saved[i]);
    }

    static bool available(std::vector<const char*> arguments)
    {
        arguments.insert(arguments.begin(), "uspevaemost");
        std::string whyNot;
        const bool result =
            app::displayAvailable(static_cast<int>(arguments.size()), arguments.data(), whyNot);
        EXPECT_EQ(whyNot.empty(), result);
        return result;
    }

    static constexpr const char* names[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
    std::vector<QByteArray> saved;
};

TEST_F(DisplayCheckTest, QtOptionsThatNameAWindowSystemAreEnough)
{
    const std::pair<std::vector<const char*>, bool> cases[] = {
        {{}, false},
        {{"-platform", "offscreen"}, true},
        {{"--platform", "offscreen"}, true},
        {{"-display", ":1"}, true},
        {{"--display", ":1"}, true},
        {{"-reverse", "-platform", "xcb:nomitshm"}, true},
        {{"-platform"}, false},
        {{"-display"}, false},
        {{"-platformtheme", "gtk3"}, false},
        {{"-platformpluginpath", "/tmp"}, false},
        {{"---platform", "offscreen"}, false},
        {{"-platform=offscreen"}, false},  // Qt itself ignores this form
        {{"platform", "offscreen"}, false},
        {{"-reverse"}, false},
    };
    for (const auto& [arguments, expected] : cases) {
        std::string shown;
        for (const char* argument : arguments)
            shown += std::string(argument) + " ";
        EXPECT_EQ(available(arguments), expected) << shown;
    }
}

TEST_F(DisplayCheckTest, AnyVariableThatNamesAWindowSystemIsEnough)
{
    for (const char* name : names) {
        qputenv(name, ":0");
        EXPECT_TRUE(available({})) << name;
        qputenv(name, "");
        EXPECT_FALSE(available({})) << name << " set but empty";
        qunsetenv(name);
    }
}

// Whether a shared library whose file name holds the text is loaded.
bool libraryLoaded(const QByteArray& name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

TEST(ApplicationIdentityTest, DesktopEntryNameAndAnIconThatRenders)
{
    EXPECT_EQ(QGuiApplication::desktopFileName(), appId);
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    // The sizes an X11 window carries, each drawn for its size.
    EXPECT_EQ(icon.availableSizes(), (QList<QSize> {{16, 16}, {32, 32}, {64, 64}, {128, 128}}));
    for (const int size : {16, 32, 64, 128}) {
        const QPixmap pixmap = icon.pixmap(size);
        ASSERT_FALSE(pixmap.isNull()) << size;
        EXPECT_EQ(pixmap.size(), QSize(size, size));
        // The drawing, not a blank square: opaque within, clear at the corner.
        const QImage image = pixmap.toImage();
        EXPECT_EQ(image.pixelColor(size / 2, size / 2).alpha(), 255) << size;
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << size;
    }
    QWidget window;
    EXPECT_EQ(window.windowIcon().cacheKey(), icon.cacheKey());
    // Pictures: the SVG icon engine was not loaded for them. (Qt's image
    // readers load every image format plugin, SVG's too, for any picture,
    // the widgets' own included.)
    EXPECT_FALSE(libraryLoaded("libqsvgicon"));
}

// Qt's own texts follow the locale; each case switches it and restores it.
class QtTextsTest : public ::testing::Test {
protected:
    void TearDown() override { switchTo(QLocale::system()); }

    static void switchTo(const QLocale& locale)
    {
        QLocale::setDefault(locale);
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
    }

    // The entries of a line edit's context menu, without accelerators and shortcuts.
    static QStringList contextMenuTexts()
    {
        QLineEdit edit;
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
        return texts;
    }
};

TEST_F(QtTextsTest, LineEditContextMenuInTheLocaleLanguage)
{
    const std::pair<QLocale, std::pair<const char*, const char*>> cases[] = {
        {QLocale(QLocale::Russian, QLocale::Russia), {"Копировать", "Вставить"}},
        {QLocale(QLocale::German, QLocale::Germany), {"Kopieren", "Einfügen"}},
        {QLocale::c(), {"Copy", "Paste"}},
        {QLocale(QLocale::Russian, QLocale::Russia), {"Копировать", "Вставить"}},
    };
    for (const auto& [locale, words] : cases) {
        switchTo(locale);
        const QStringList texts = contextMenuTexts();
        EXPECT_TRUE(texts.contains(QString::fromUtf8(words.first)))
            << texts.join(',').toStdString();
        EXPECT_TRUE(texts.contains(QString::fromUtf8(words.second)))
            << texts.join(',').toStdString();
    }
}

}  // namespace
