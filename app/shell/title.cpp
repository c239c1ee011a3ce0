/*
 * Keeps one title for the whole process: the one last set, or else one derived from the
 * executable's file name at the first read.
 */
#include "title.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace app {

namespace {
QString storedTitle;
}

QString titleFromExecutable(const QString& executablePath)
{
    QString name = QFileInfo(executablePath).fileName();
    name.truncate(name.indexOf(QLatin1Char('.')) < 0 ? name.size()
                                                     : name.indexOf(QLatin1Char('.')));
    return name.left(1) + name.mid(1).toLower();
}

void setApplicationTitle(const QString& title) { storedTitle = title; }

QString applicationTitle()
{
    // An empty title counts as unset, so setting one brings the executable's name back.
    if (storedTitle.isEmpty())
        storedTitle = titleFromExecutable(QCoreApplication::applicationFilePath());
    return storedTitle;
}

}  // namespace app
