#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// Saved PDFs read back with poppler-utils; a missing tool or a failed run
// fails the test and gives an empty text.
namespace testing_support {

// A poppler tool's output for a PDF, UTF-8.
inline QString poppler(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        ADD_FAILURE() << tool.toStdString() << " is needed: apt-get install poppler-utils";
        return {};
    }
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's text by pdftotext in a mode such as "-raw" or "-layout".
inline QString pdfText(const QString& path, const QString& mode)
{
    return poppler(
        QStringLiteral("pdftotext"),
        {mode, QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
}

}  // namespace testing_support
