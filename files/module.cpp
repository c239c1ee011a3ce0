#include "module.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPluginLoader>

namespace files {

QString besideProgram(const QString& fromProgram)
{
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(fromProgram));
}

QObject* loadPlugin(const QString& path, QString& why)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo(path).isFile()) {
        why = QStringLiteral("нет модуля «%1»").arg(shown);
        return nullptr;
    }
    // The loader may go: a plugin stays loaded until it is unloaded by name.
    QPluginLoader loader(path);
    QObject* root = loader.instance();
    if (!root)
        why = QStringLiteral("модуль «%1» не загружается (%2)").arg(shown, loader.errorString());
    return root;
}

}  // namespace files
