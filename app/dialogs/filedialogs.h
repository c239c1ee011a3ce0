#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace app {

// The user's documents folder, else the home folder: where a first save is
// proposed.
QString documentsFolder();

// A standard file dialog, modal over parent.
struct FileDialog {
    QWidget* parent;
    QString name;  // object name
    QString title;
    QString filter;  // "Таблица CSV (*.csv);;Все файлы (*)"
    QString suffix;  // added to a saved name typed without one
};

// The path a file goes to, starting from the proposed one; empty when the
// user cancels.
QString askSavePath(const FileDialog& dialog, const QString& proposedPath);

// An existing file, starting in the folder; empty when the user cancels.
QString askOpenPath(const FileDialog& dialog, const QString& folder);

// Existing files chosen together; none when the user cancels.
QStringList askOpenPaths(const FileDialog& dialog, const QString& folder);

// Where a PDF goes: the standard save dialog, named "SaveDialog".
QString askPdfPath(QWidget* parent, const QString& proposedPath);

// The files the entries are opened from: this program's and a spreadsheet's.
QString entriesOpenFilter();

// The files Open reads: the entries' and a class table's, and a pupils'
// list's, a journal's saved page too.
QString openFilter();

// The files pupils' lists are read from: a spreadsheet's, a journal's
// export or saved page.
QString listsOpenFilter();

}  // namespace app
