#include "module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace document {

namespace {

// Why the export cannot go on, and what helps.
[[noreturn]] void fail(const QString& why)
{
    throw ModuleError(QStringLiteral("Печать и сохранение в PDF недоступны: %1. Переустановите "
                                     "программу.")
                          .arg(why)
                          .toStdString());
}

}  // namespace

QString outputModulePath()
{
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                               .filePath(QStringLiteral(USP_OUTPUT_MODULE_PATH)));
}

OutputModule& outputModule()
{
    static OutputModule* loaded = nullptr;
    if (loaded)
        return *loaded;
    const QString path = outputModulePath();
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo(path).isFile())
        fail(QStringLiteral("нет модуля «%1»").arg(shown));
    // The loader may go: a plugin stays loaded until it is unloaded by name.
    QPluginLoader loader(path);
    QObject* root = loader.instance();
    if (!root)
        fail(QStringLiteral("модуль «%1» не загружается (%2)").arg(shown, loader.errorString()));
    loaded = qobject_cast<OutputModule*>(root);
    if (!loaded)
        fail(QStringLiteral("«%1» — не модуль этой версии программы").arg(shown));
    return *loaded;
}

}  // namespace document
