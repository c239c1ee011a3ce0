// The results window when its output module is missing or is not the
// program's: printing and saving show why in the error box and ask the user
// nothing; copying needs no module. This program lies where the module is
// looked for in vain (tests/CMakeLists.txt), and puts broken ones there.
#include "document/module.h"
#include "support/forms.h"
#include "windows/Unit3.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>

namespace {

using namespace testing_support;

// Counts what it is asked and declines it all.
class DecliningDialogs : public app::ExportDialogs {
public:
    explicit DecliningDialogs(int& asked) : asked_(asked) { }
    QString pdfPath(const QString&) override
    {
        ++asked_;
        return {};
    }
    bool setUpPrinter(QPrinter&) override
    {
        ++asked_;
        return false;
    }

private:
    int& asked_;
};

class WithoutModule : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        windows().session().setHeader(QStringLiteral("Алгебра"), QStringLiteral("Иванова И. И."));
        windows().session().showReport(report::makeReport(
            {"Алгебра", "Иванова И. И.", {{"5а класс", {"25", "5", "10", "7", "3"}}}},
            report::NumberFormat(",")));
        Form3->useDialogs(std::make_unique<DecliningDialogs>(asked));
        QDir().mkpath(QFileInfo(document::outputModulePath()).path());
    }

    void TearDown() override
    {
        QFile::remove(document::outputModulePath());
        FormsTest::TearDown();
    }

    // The texts of the boxes that the menu item raised.
    static QStringList boxesOf(const char* item)
    {
        QStringList texts;
        for (const SeenBox& box :
             collectBoxes([item] { Form3->findChild<QAction*>(item)->trigger(); })) {
            EXPECT_EQ(box.icon, QMessageBox::Critical);
            texts << box.text;
        }
        return texts;
    }

    int asked = 0;
};

TEST_F(WithoutModule, IsLookedForBesideTheProgramOnly)
{
    const QFileInfo module(document::outputModulePath());
    EXPECT_EQ(module.dir().canonicalPath(),
              QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../" USP_MODULE_DIR))
                  .canonicalPath());
    EXPECT_TRUE(module.fileName().startsWith(QStringLiteral("libuspevaemost-output")));
    EXPECT_TRUE(module.isAbsolute());
}

TEST_F(WithoutModule, PrintAndSaveSayWhyAndCopyStillWorks)
{
    const QString path = QDir::toNativeSeparators(document::outputModulePath());
    const QString qtPlugin =
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats/libqgif.so");
    ASSERT_TRUE(QFileInfo::exists(qtPlugin)) << "a Qt plugin to stand for a foreign module";
    const QString prefix = QStringLiteral("Печать и сохранение в PDF недоступны: ");
    const QString suffix = QStringLiteral(". Переустановите программу.");
    const struct {
        const char* what;
        std::function<void()> place;
        QString cause;  // the start of it
    } cases[] = {
        {"missing", [] {}, QStringLiteral("нет модуля «%1»").arg(path)},
        {"not a library",
         [] {
             QFile file(document::outputModulePath());
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("not a library\n");
         },
         QStringLiteral("модуль «%1» не загружается (").arg(path)},
        {"a plugin of something else",
         [&] { ASSERT_TRUE(QFile::copy(qtPlugin, document::outputModulePath())); },
         QStringLiteral("«%1» — не модуль этой версии программы").arg(path)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(document::outputModulePath());
        c.place();
        for (const char* item : {"PrintReport", "SaveReport"}) {
            const QStringList boxes = boxesOf(item);
            ASSERT_EQ(boxes.size(), 1) << item;
            EXPECT_TRUE(boxes[0].startsWith(prefix + c.cause)) << boxes[0].toStdString();
            EXPECT_TRUE(boxes[0].endsWith(suffix)) << boxes[0].toStdString();
        }
        EXPECT_EQ(asked, 0) << "no dialog before the module is there";
    }

    QGuiApplication::clipboard()->clear();
    EXPECT_TRUE(boxesOf("CopyReport").isEmpty());
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains(QStringLiteral("Алгебра"))) << copied.toStdString();
    EXPECT_TRUE(copied.contains(QStringLiteral("5а класс\t25"))) << copied.toStdString();
}

}  // namespace
