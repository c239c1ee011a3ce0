#pragma once

// What the program's modules (the output module, the workbook readers)
// share: where one is looked for and how it is loaded, with the cause of a
// failure in the user's words.

#include <QDir>
#include <QObject>
#include <QString>

namespace files {

// fromProgram taken from the folder of the program's own file as the system
// reports it, never the current folder or the environment.
QString besideProgram(const QString& fromProgram);

// The module's one object, loaded on the first call and kept loaded; null
// with why set ("нет модуля «…»", "модуль «…» не загружается (…)") when the
// file is missing or does not load.
QObject* loadPlugin(const QString& path, QString& why);

// The same as Interface, once loaded kept for every later call: null with
// why set also for a plugin of something else or built for another
// interface, and a later call tries again.
template <class Interface>
Interface* loadModule(const QString& path, QString& why)
{
    static Interface* loaded = nullptr;
    if (loaded)
        return loaded;
    QObject* root = loadPlugin(path, why);
    if (!root)
        return nullptr;
    loaded = qobject_cast<Interface*>(root);
    if (!loaded)
        why = QStringLiteral("«%1» — не модуль этой версии программы")
                  .arg(QDir::toNativeSeparators(path));
    return loaded;
}

}  // namespace files
