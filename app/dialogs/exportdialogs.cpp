/*
 * Asks where a PDF goes, has the caller's function write it, and returns the chosen file's folder.
 */
#include "exportdialogs.h"

#include "app/accessibility/announce.h"

#include <QDir>
#include <QFileInfo>

namespace app {

std::optional<QString> savePdfAs(QWidget* window, ExportDialogs& dialogs, const QString& folder,
                                 const QString& name,
                                 const std::function<void(const QString& path)>& write)
{
    const QString path = dialogs.pdfPath(QDir(folder).filePath(name));
    if (path.isEmpty())
        return std::nullopt;
    // Written before anything is told: if this throws, no success is announced and no folder
    // returned.
    write(path);
    announce(window, QStringLiteral("PDF сохранен: ") + QFileInfo(path).fileName());
    return QFileInfo(path).absolutePath();
}

}  // namespace app
