#pragma once

#include "entries/entries.h"
#include "report/errors.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QMimeData;

namespace app {

// Lists that could not be counted: none of the files, or the clipboard,
// held one. The message is whole Russian sentences, UTF-8, for the error
// box, naming each file; it holds no pupil's name.
class MarksError : public report::ReportError {
public:
    using ReportError::ReportError;
};

// What the window «Подсчёт оценок» offers the others: pupils' lists read,
// each class found counted by a column the teacher chooses, and the
// classes, once every one can be counted, handed on as entries, all
// together. It lives here, below the windows, so that a window opens it
// through the set of windows without including its unit.
class MarksWindow : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    // What «Перенести в отчёт» hands the counted classes to: the classes in
    // the order found, each its class and its seven counts' texts, and the
    // subject and teacher where the lists say them. Pupils' names are never
    // in it. The window closes after.
    using Transfer = std::function<void(const entries::Entries&)>;
    virtual void setTransfer(Transfer transfer) = 0;

    // The lists in the files read (any kind Open reads, and a saved journal
    // page) and the window shown with every class found, in place of what
    // it showed; a file that cannot be read is named in it with why. When
    // none can be, nothing changes and MarksError says why, file by file.
    virtual void countFiles(const QStringList& paths) = 0;
    // The same for the files the teacher picks in the open dialog, several
    // at once; nothing when none is picked.
    virtual void countPickedFiles() = 0;
    // The same for the list on the clipboard.
    virtual void countClipboard(const QMimeData* clipboard) = 0;
};

}  // namespace app
