#pragma once

#include <QString>

#include <ostream>

// Readable failures: gtest shows a QString as its text, and a QStringList or
// any container of them as a list of texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
