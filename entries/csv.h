#pragma once

// The text layer of a table: bytes to text, text to rows of cells, and a cell
// back to text. Knows nothing of classes; errors are entries::Error whose
// message names the row and cell ("Строка 3, ячейка 2: …").

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringList>

namespace entries::csv {

// The encodings a table's text is read in: the two marked by a byte-order
// mark, UTF-8 unmarked, and the single-byte Cyrillic code pages, Windows-1251
// first.
enum class Encoding { Utf8, Utf16, Windows1251, MacCyrillic, Koi8R, Dos866, Iso8859_5 };

// "UTF-8", "KOI8-R", "DOS (CP866)": an encoding as a message names it.
QString encodingName(Encoding encoding);

struct Decoded {
    QString text;
    Encoding encoding = Encoding::Utf8;
    // Marked as UTF-8 or UTF-16 by its byte-order mark, yet not all of it
    // is: the undecodable bytes stand as U+FFFD in text.
    bool broken = false;
};

// UTF-16 (little- or big-endian) by its byte-order mark; UTF-8 when it
// carries the mark or is valid UTF-8 throughout; else Windows-1251 (which
// gives every byte but one a character), unless that reads it as nonsense
// (see misfits) and another Cyrillic code page (Mac Cyrillic, KOI8-R, DOS
// CP866, ISO-8859-5) reads it as Russian, which it is then read in. Refuses
// outright what is no text table: a spreadsheet book, NUL bytes in a text
// not marked as UTF-16, and a text that no Cyrillic code page reads.
Decoded decode(QByteArrayView bytes);

// How badly a single-byte code page reads a Russian text: of the characters
// decoded from bytes 0x80 and up (text holds one per byte), those that are
// neither a Russian letter nor a sign a Russian text uses («», №, dashes,
// quotes), and the capitals that follow a small letter. Read in the code page
// it was written in, a Russian text has next to none; Mac Cyrillic read as
// Windows-1251 turns capitals into signs and Serbian letters, KOI8-R turns
// the case of every letter over.
qsizetype misfits(QByteArrayView bytes, QStringView text);

// The first ";", "," or tab outside quotes: the first cell of a table (a
// label, a class name, a heading) holds none of them unquoted. ";" when
// there is none: every row is then one cell, whatever the separator.
QChar detectSeparator(QStringView text);

struct Row {
    int number = 0;     // 1-based, as a spreadsheet numbers its rows
    QStringList cells;  // the guard taken off
    QList<bool> guarded;

    // A cell as read: kept with its guard taken off (unguard).
    void append(const QString& cell);
    // A cell holds something when it holds more than blanks, or a text behind
    // the guard: so a saved text of blanks is not taken for an empty cell.
    bool holds(qsizetype cell) const;
    // A line with nothing on it, not even a separator.
    bool isBlankLine() const { return cells.size() == 1 && cells.front().isEmpty(); }
    bool isEmpty() const;  // no cell holds anything
};

// Throws Error, naming the row and cell, for a cell longer than a line edit
// holds or holding a character no cell may hold.
void checkCell(const QString& cell, int row, int cellNumber);

// Rows of RFC 4180 text: cells split at the separator, quoted cells with
// doubled quotes and line breaks inside, rows ended by CRLF, LF or CR. Each
// cell comes out unquoted and with the formula guard taken off (unguard).
class Reader {
public:
    Reader(const Decoded& decoded, QChar separator);

    // The next row; false at the end of the text. Throws Error for a quote
    // left open, text after a closing quote, a cell longer than a line edit
    // holds, or a character no cell may hold.
    bool next(Row& row);

private:
    QString readCell(int cellNumber, bool& rowEnds);
    void check(const QString& cell, int cellNumber) const;

    const Decoded& decoded_;
    const QChar separator_;
    qsizetype at_ = 0;
    int rowNumber_ = 0;
    bool ended_ = false;
};

// A spreadsheet runs a cell that begins with one of these as a formula
// ("=", "+", "-", "@", and tab or CR before them), or, for the apostrophe,
// takes it as the guard itself. A text of blanks alone is guarded too: bare,
// its cell would hold nothing (Row::holds), and a row of such cells none.
bool needsGuard(QStringView text);

// The apostrophe a spreadsheet shows and never computes, put before a text
// that needs it; unguard() takes one off any cell that begins with it.
// unguard(guard(t)) == t for every t: guard() adds it exactly when t begins
// with one of those characters, the apostrophe among them, so an apostrophe
// that was typed first is always kept behind the added one.
QString guard(const QString& text);
QString unguard(const QString& cell);

// One cell as written to a file: guarded, then quoted when it holds a
// separator of any of the three kinds, a quote or a line break, so that it
// reads back the same whichever separator a spreadsheet saves it with.
QString writeCell(const QString& text);

// A character that no cell may hold: a control character other than tab, CR
// and LF.
bool forbidden(QChar c);

// "U+0007": a character no one can see, as a message names it.
QString characterCode(QChar c);

// A cell's text as a message quotes it: one line, invisible characters
// shown as spaces, long texts cut.
QString shown(const QString& text);

// The first `most` of the items as a message lists them, ", " between them
// and ", …" after them when there are more.
QString firstOf(const QStringList& items, qsizetype most);

}  // namespace entries::csv
