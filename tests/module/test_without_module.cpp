// The windows when the program's modules are missing or are not the
// program's: printing and saving show why in the error box and ask the user
// nothing, and copying needs no module; opening a workbook says why, and a
// text table still opens. This program lies where the modules are looked for
// in vain (tests/CMakeLists.txt), and puts broken ones there.
#include "app/dialogs/entriesdialogs.h"
#include "document/module.h"
#include "entries/bookmodule.h"
#include "support/forms.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTemporaryDir>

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

// Opens the path set.
class Opening : public app::EntriesDialogs {
public:
    explicit Opening(const QString& path) : path_(path) { }
    QString savePath(const QString&) override { return {}; }
    QString openPath(const QString&) override { return path_; }

private:
    QString path_;
};

// A Qt plugin of something else, to stand for a foreign module.
QString foreignPlugin()
{
    return QLibraryInfo::path(QLibraryInfo::PluginsPath) +
        QStringLiteral("/imageformats/libqgif.so");
}

// Each way a module at path can fail: its cause (the start of it), with
// what puts it there.
struct Broken {
    const char* what;
    std::function<void()> place;
    QString cause;
};

std::vector<Broken> brokenModules(const QString& at)
{
    const QString path = QDir::toNativeSeparators(at);
    return {
        {"missing", [] {}, QStringLiteral("нет модуля «%1»").arg(path)},
        {"not a library",
         [at] {
             QFile file(at);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("not a library\n");
         },
         QStringLiteral("модуль «%1» не загружается (").arg(path)},
        {"a plugin of something else", [at] { ASSERT_TRUE(QFile::copy(foreignPlugin(), at)); },
         QStringLiteral("«%1» — не модуль этой версии программы").arg(path)},
    };
}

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
    ASSERT_TRUE(QFileInfo::exists(foreignPlugin()));
    const QString prefix = QStringLiteral("Печать и сохранение в PDF недоступны: ");
    const QString suffix = QStringLiteral(". Переустановите программу.");
    for (const Broken& c : brokenModules(document::outputModulePath())) {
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

TEST_F(WithoutModule, AWorkbookSaysWhyAndATextTableStillOpens)
{
    ASSERT_TRUE(QFileInfo::exists(foreignPlugin()));
    const QString module = entries::workbook::readersModulePath();
    EXPECT_EQ(QFileInfo(module).dir(), QFileInfo(document::outputModulePath()).dir());
    EXPECT_TRUE(QFileInfo(module).fileName().startsWith(QStringLiteral("libuspevaemost-workbook")));

    QTemporaryDir dir;
    const QString book = dir.filePath(QStringLiteral("классы.xlsx"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(USP_ENTRIES_FIXTURES "/book-bare.xlsx"), book));
    const QString table = dir.filePath(QStringLiteral("классы.csv"));
    {
        QFile file(table);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Класс;Учащихся в классе;На «5»;На «4»;На «3»;На «2»\n"
                   "5а класс;25;5;10;7;3\n");
    }
    // Ctrl+O of the welcome window, the file given for the dialog.
    const auto open = [](const QString& path) {
        Form2->useDialogs(std::make_unique<Opening>(path));
        QStringList texts;
        for (const SeenBox& box : collectBoxes(
                 [] { Form1->findChild<QAction*>(QStringLiteral("OpenEntries"))->trigger(); }))
            texts << box.text;
        return texts;
    };

    const QString prefix = QStringLiteral("Книги электронных таблиц (xlsx, ods, xls) не "
                                          "открываются: ");
    const QStringList shown = visibleMainWindows();
    for (const Broken& c : brokenModules(module)) {
        SCOPED_TRACE(c.what);
        QFile::remove(module);
        c.place();
        const QStringList boxes = open(book);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Не удалось открыть файл «%1»").arg(book)))
            << boxes[0].toStdString();
        EXPECT_TRUE(boxes[0].contains(prefix + c.cause)) << boxes[0].toStdString();
        EXPECT_TRUE(boxes[0].contains(QStringLiteral(". Переустановите программу.")))
            << boxes[0].toStdString();
        EXPECT_EQ(visibleMainWindows(), shown);
    }
    QFile::remove(module);

    EXPECT_EQ(open(table), QStringList {});
    EXPECT_EQ(visibleMainWindows(), QStringList {"Form2"});
}

}  // namespace
