#include "filedialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace app {

namespace {

QString ask(const FileDialog& asked, const QString& start, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(asked.parent, asked.title, start, asked.filter);
    dialog.setObjectName(asked.name);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    if (!asked.suffix.isEmpty())
        dialog.setDefaultSuffix(asked.suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString askSavePath(const FileDialog& dialog, const QString& proposedPath)
{
    return ask(dialog, proposedPath, QFileDialog::AcceptSave);
}

QString askOpenPath(const FileDialog& dialog, const QString& folder)
{
    return ask(dialog, folder, QFileDialog::AcceptOpen);
}

}  // namespace app
