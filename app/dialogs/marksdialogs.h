#pragma once

#include <QStringList>

namespace app {

// What counting marks asks the user: the pupils' lists to read, chosen
// together. The window «Подсчёт оценок» shows the standard dialog; a test
// answers in its place.
class MarksDialogs {
public:
    virtual ~MarksDialogs() = default;

    // The files, starting in the folder; none when the user cancels.
    virtual QStringList listPaths(const QString& folder) = 0;
};

}  // namespace app
