#pragma once

#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <vector>

namespace testing_support {

// The cells of an HTML text's tables, each row by row, as a word processor
// reads them.
inline std::vector<std::vector<QStringList>> htmlTables(const QString& html)
{
    QTextDocument text;
    text.setHtml(html);
    std::vector<std::vector<QStringList>> tables;
    for (QTextFrame* frame : text.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        std::vector<QStringList>& rows = tables.emplace_back();
        for (int r = 0; r < table->rows(); ++r) {
            QStringList row;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                QTextCursor cursor = cell.firstCursorPosition();
                cursor.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
                row << cursor.selectedText();
            }
            rows.push_back(row);
        }
    }
    return tables;
}

// The first table: the report's own.
inline std::vector<QStringList> htmlTable(const QString& html)
{
    auto tables = htmlTables(html);
    return tables.empty() ? std::vector<QStringList> {} : tables.front();
}

}  // namespace testing_support
