#include "filedialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace app {

namespace {

QString ask(const FileDialog& spec, const QString& start, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(spec.parent, spec.title, start, spec.filter);
    dialog.setObjectName(spec.name);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    if (!spec.suffix.isEmpty())
        dialog.setDefaultSuffix(spec.suffix);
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
