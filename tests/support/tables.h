#pragma once

#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <vector>

namespace testing_support {

// The cells of an HTML text's tables, row by row, as a word processor reads
// them.
inline std::vector<QStringList> htmlTable(const QString& html)
{
    QTextDocument text;
    text.setHtml(html);
    std::vector<QStringList> rows;
    for (QTextFrame* frame : text.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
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
    return rows;
}

}  // namespace testing_support
