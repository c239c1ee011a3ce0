/*
 * Asks for files through the standard dialogs and holds the filters for opening. The askers, the
 * PDF one included, end in one helper that sets up a modal dialog, runs it and returns the chosen
 * paths, an empty list meaning cancel. Only paths come out of it; no file is read or written here.
 */
#include "filedialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace app {

namespace {

QStringList ask(const FileDialog& asked, const QString& start, QFileDialog::AcceptMode mode,
                QFileDialog::FileMode files)
{
    // For a save, start is a folder with a file name: the dialog opens in the folder with the name
    // filled in.
    QFileDialog dialog(asked.parent, asked.title, start, asked.filter);
    dialog.setObjectName(asked.name);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(files);
    if (!asked.suffix.isEmpty())
        dialog.setDefaultSuffix(asked.suffix);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

}  // namespace

QString documentsFolder()
{
    // Qt may name a documents folder that does not exist on disk, hence the isDir() test before it
    // is proposed.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString askSavePath(const FileDialog& dialog, const QString& proposedPath)
{
    // value(0) of an empty list is an empty string, which is how a cancel reaches the caller.
    return ask(dialog, proposedPath, QFileDialog::AcceptSave, QFileDialog::AnyFile).value(0);
}

QString askOpenPath(const FileDialog& dialog, const QString& folder)
{
    return ask(dialog, folder, QFileDialog::AcceptOpen, QFileDialog::ExistingFile).value(0);
}

QStringList askOpenPaths(const FileDialog& dialog, const QString& folder)
{
    return ask(dialog, folder, QFileDialog::AcceptOpen, QFileDialog::ExistingFiles);
}

QString askPdfPath(QWidget* parent, const QString& proposedPath)
{
    return askSavePath({parent, QStringLiteral("SaveDialog"), QStringLiteral("Сохранить в PDF"),
                        QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf")},
                       proposedPath);
}

QString entriesOpenFilter()
{
    // Groups are parted by ";;" and the dialog starts on the first, so that one joins the patterns
    // of the groups below it, bar "(*)".
    return QStringLiteral("Таблицы и книги (*.csv *.xlsx *.ods *.xls *.tsv *.txt);;Таблица CSV "
                          "(*.csv);;Книга электронной таблицы (*.xlsx *.ods *.xls);;Текст с "
                          "табуляциями (*.tsv *.txt);;Все файлы (*)");
}

QString openFilter()
{
    return QStringLiteral("Таблицы, книги и списки (*.csv *.xlsx *.ods *.xls *.tsv *.txt *.html "
                          "*.htm);;Таблица CSV (*.csv);;Книга электронной таблицы (*.xlsx *.ods "
                          "*.xls);;Страница журнала (*.html *.htm);;Текст с табуляциями (*.tsv "
                          "*.txt);;Все файлы (*)");
}

QString listsOpenFilter()
{
    // The same patterns as openFilter(), with workbooks and journal pages offered before CSV.
    return QStringLiteral("Списки и журналы (*.xlsx *.ods *.xls *.csv *.tsv *.txt *.html *.htm);;"
                          "Книга электронной таблицы (*.xlsx *.ods *.xls);;Страница журнала "
                          "(*.html *.htm);;Таблица CSV (*.csv);;Текст с табуляциями (*.tsv "
                          "*.txt);;Все файлы (*)");
}

}  // namespace app
