// .xlsx through liborcus's import interfaces: a collector of its own that
// keeps each cell's text and nothing else (no styles, no formula engine),
// counting what comes against the bounds, rather than a whole document model
// of 1,048,576 × 16,384 cells.

#include "bookreaders.h"

#include <QHash>
#include <QXmlStreamReader>

#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/import_interface.hpp>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

#include <cmath>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace entries::workbook::detail {

namespace {

namespace ss = orcus::spreadsheet;

// Decodes UTF-8 into a QString of its own, so the result stays good after the bytes under s are
// gone. The length is passed along because a string_view need not end in a NUL.
QString text(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// A cell reference as the sheet's XML writes it: "B3", "$B$3".
ss::src_address_t address(std::string_view a1)
{
    // Reads the parts strictly in order: an optional dollar, letters, an optional dollar, digits.
    // at moves past what each step accepts, so whatever a step refuses (a lower-case letter, a
    // sheet's name, a space) is left over and fails the test at the end.
    std::size_t at = 0;
    const auto dollar = [&] {
        if (at < a1.size() && a1[at] == '$')
            ++at;
    };
    dollar();
    // Letters count in base 26 with A as 1, not 0, so that "A" and "AA" differ: "AA" gives 1 * 26
    // + 1 = 27, which is column 26 counted from zero. A result of 0 therefore means that there
    // were no letters.
    qint64 column = 0;
    const std::size_t letters = at;
    // Four letters at most: a fifth is not consumed, no digits follow, and the reference is
    // refused. The cap keeps column small however long the text is, but lets through columns past
    // the format's last one.
    for (; at < a1.size() && a1[at] >= 'A' && a1[at] <= 'Z' && at - letters < 4; ++at)
        column = column * 26 + (a1[at] - 'A' + 1);
    dollar();
    qint64 row = 0;
    const std::size_t digits = at;
    // Eight digits at most keep row at 99,999,999 or below, which fits row_t. A ninth digit stays
    // unread and makes the reference fail below.
    for (; at < a1.size() && a1[at] >= '0' && a1[at] <= '9' && at - digits < 8; ++at)
        row = row * 10 + (a1[at] - '0');
    // Refuses leftover characters, a reference without letters ("12"), one without digits ("B")
    // and row zero ("A0"), whose row would become -1 in the step below.
    if (at != a1.size() || column == 0 || row == 0)
        throw containers::Damaged("a cell reference that is none");
    // From one-based to zero-based: "B3" has column 2 and row 3 and becomes row 2, column 1. The
    // sheet is given as 0, since the text names none.
    return {0, ss::row_t(row - 1), ss::col_t(column - 1)};
}

class References : public ss::iface::import_reference_resolver {
public:
    ss::src_address_t resolve_address(std::string_view a1) override { return address(a1); }
    ss::src_range_t resolve_range(std::string_view range) override
    {
        // Without a colon, npos makes substr take the whole text, and the one cell serves as both
        // ends. "B2:C4" gives rows 1 to 3 and columns 1 to 2. The order of the two ends is not
        // checked here.
        const std::size_t colon = range.find(':');
        const ss::src_address_t first = address(range.substr(0, colon));
        return {first, colon == range.npos ? first : address(range.substr(colon + 1))};
    }
};

// The book's shared strings, kept in the order they come, because a cell names its string by
// position alone. Each plain or rich string must add exactly one entry, even when empty or a
// repeat; skipping one would shift the text of the cells that refer to later ones.
class Strings : public ss::iface::import_shared_strings {
public:
    explicit Strings(BookBuilder& book) : book_(book) { }

    QString at(std::size_t index) const
    {
        // The index comes from the sheet's XML, so it may point past the table; operator[] would
        // not notice.
        if (index >= texts_.size())
            throw containers::Damaged("a shared string that is not there");
        return texts_[index];
    }

    std::size_t append(std::string_view s) override
    {
        // Counted before it is stored, as in commit_segments(), so that a bound can stop the table
        // before it grows.
        book_.countString();
        texts_.push_back(text(s));
        return texts_.size() - 1;
    }
    // Does not look for an equal string first: merging repeats would break the numbering by
    // position.
    std::size_t add(std::string_view s) override { return append(s); }
    void set_segment_font(std::size_t) override { }
    void set_segment_bold(bool) override { }
    void set_segment_italic(bool) override { }
    void set_segment_font_name(std::string_view) override { }
    void set_segment_font_size(double) override { }
    void set_segment_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t,
                                ss::color_elem_t) override
    {
    }
    // Rich text: its runs make one text.
    void append_segment(std::string_view s) override { segments_ += text(s); }
    std::size_t commit_segments() override
    {
        book_.countString();
        texts_.push_back(segments_);
        // Without this the next rich string would begin with the text of this one.
        segments_.clear();
        return texts_.size() - 1;
    }

private:
    BookBuilder& book_;
    std::vector<QString> texts_;
    QString segments_;
};

// A default Result is Uncomputed with no text; Formula relies on this both before a result comes
// and after commit().
struct Result {
    SheetCell::Kind kind = SheetCell::Kind::Uncomputed;
    QString text;
};

Result numberResult(double value, const BookBuilder& book)
{
    return {SheetCell::Kind::Number, numberText(value, book.decimalSeparator())};
}

Result booleanResult(bool value)
{
    return {SheetCell::Kind::Boolean, value ? QStringLiteral("ИСТИНА") : QStringLiteral("ЛОЖЬ")};
}

// A formula's cell holds its saved result, or is Uncomputed without one.
class Formula : public ss::iface::import_formula {
public:
    // One Formula serves a whole sheet: position and result are set for a cell, commit() writes
    // it, and the same object is used for the next.
    Formula(BookBuilder& book, int sheet) : book_(book), sheet_(sheet) { }

    void set_position(ss::row_t row, ss::col_t column) override
    {
        row_ = row;
        column_ = column;
    }
    void set_formula(ss::formula_grammar_t, std::string_view) override { }
    void set_shared_formula_index(std::size_t) override { }
    void set_result_string(std::string_view value) override
    {
        result_ = {SheetCell::Kind::Text, text(value)};
    }
    // A formula saved without its result comes as NaN.
    void set_result_value(double value) override
    {
        result_ = std::isnan(value) ? Result {} : numberResult(value, book_);
    }
    void set_result_bool(bool value) override { result_ = booleanResult(value); }
    // An empty result is still a saved one, so the cell is Text without characters rather than
    // Uncomputed.
    void set_result_empty() override { result_ = {SheetCell::Kind::Text, {}}; }
    void commit() override
    {
        book_.setCell(sheet_, row_, column_, result_.kind, result_.text);
        // Back to Uncomputed, or a following formula saved without a result would show this one's.
        result_ = {};
    }

private:
    BookBuilder& book_;
    const int sheet_;
    qint64 row_ = 0;
    qint64 column_ = 0;
    Result result_;
};

// Each cell of the range holds the result saved for it, or is Uncomputed.
class ArrayFormula : public ss::iface::import_array_formula {
public:
    ArrayFormula(BookBuilder& book, int sheet) : book_(book), sheet_(sheet) { }

    void set_range(const ss::range_t& range) override { range_ = range; }
    void set_formula(ss::formula_grammar_t, std::string_view) override { }
    void set_result_string(ss::row_t row, ss::col_t column, std::string_view value) override
    {
        results_.push_back({row, column, {SheetCell::Kind::Text, text(value)}});
    }
    void set_result_value(ss::row_t row, ss::col_t column, double value) override
    {
        results_.push_back({row, column, numberResult(value, book_)});
    }
    void set_result_bool(ss::row_t row, ss::col_t column, bool value) override
    {
        results_.push_back({row, column, booleanResult(value)});
    }
    void set_result_empty(ss::row_t row, ss::col_t column) override
    {
        results_.push_back({row, column, {SheetCell::Kind::Text, {}}});
    }
    // Works in two passes: the whole range is marked Uncomputed, then the saved results are
    // written over it. The order matters, since the marks would otherwise wipe the results. For
    // B2:C3 the range starts at row 1, column 1, so a result given for row 1, column 0 lands on
    // row 2, column 1, which is B3.
    void commit() override
    {
        const ss::address_t first = range_.first;
        const ss::address_t last = range_.last;
        // Both ends belong to the range, so a range of one cell, with first equal to last, passes.
        if (last.row < first.row || last.column < first.column)
            throw containers::Damaged("an array formula's range upside down");
        // The book's bounds stop a range of a million cells early.
        for (qint64 row = first.row; row <= last.row; ++row) {
            for (qint64 column = first.column; column <= last.column; ++column)
                book_.setCell(sheet_, row, column, SheetCell::Kind::Uncomputed, {});
        }
        // Results are given from the range's top-left cell.
        for (const Placed& result : results_)
            book_.setCell(sheet_, first.row + qint64(result.row),
                          first.column + qint64(result.column), result.result.kind,
                          result.result.text);
        // The object is used again for the sheet's next array formula, whose commit() would
        // otherwise place these results once more.
        results_.clear();
    }

private:
    // row and column are offsets within the range, not places on the sheet; commit() adds the
    // range's first cell to them.
    struct Placed {
        ss::row_t row;
        ss::col_t column;
        Result result;
    };
    BookBuilder& book_;
    const int sheet_;
    ss::range_t range_ {};
    std::vector<Placed> results_;
};

class Properties : public ss::iface::import_sheet_properties {
public:
    Properties(BookBuilder& book, int sheet) : book_(book), sheet_(sheet) { }

    void set_column_width(ss::col_t, double, orcus::length_unit_t) override { }
    void set_column_hidden(ss::col_t, bool) override { }
    void set_row_height(ss::row_t, double, orcus::length_unit_t) override { }
    void set_row_hidden(ss::row_t, bool) override { }
    // The one property that is kept. Both corners are zero-based and passed on as first row, first
    // column, last row, last column.
    void set_merge_cell_range(const ss::range_t& range) override
    {
        book_.addMerge(sheet_, range.first.row, range.first.column, range.last.row,
                       range.last.column);
    }

private:
    BookBuilder& book_;
    const int sheet_;
};

// Takes one sheet's cells and passes them to the book under sheet_. The formula, array formula and
// property importers are members, so the pointers handed out below last as long as the collector
// does. strings_ is the factory's own table and must outlive it.
class SheetCollector : public ss::iface::import_sheet {
public:
    SheetCollector(BookBuilder& book, const Strings& strings, int sheet)
        : book_(book), strings_(strings), sheet_(sheet), formula_(book, sheet),
          arrayFormula_(book, sheet), properties_(book, sheet)
    {
    }

    ss::iface::import_formula* get_formula() override { return &formula_; }
    ss::iface::import_array_formula* get_array_formula() override { return &arrayFormula_; }
    ss::iface::import_sheet_properties* get_sheet_properties() override { return &properties_; }

    // Kept as text as it stands, even when it looks like a number.
    void set_auto(ss::row_t row, ss::col_t column, std::string_view s) override
    {
        book_.setCell(sheet_, row, column, SheetCell::Kind::Text, text(s));
    }
    // The index is looked up at once, not kept for later, so the shared strings have to be read
    // before the cells that use them; an index not yet in the table throws.
    void set_string(ss::row_t row, ss::col_t column, ss::string_id_t index) override
    {
        book_.setCell(sheet_, row, column, SheetCell::Kind::Text, strings_.at(index));
    }
    void set_value(ss::row_t row, ss::col_t column, double value) override
    {
        book_.setNumber(sheet_, row, column, value);
    }
    void set_bool(ss::row_t row, ss::col_t column, bool value) override
    {
        const Result result = booleanResult(value);
        book_.setCell(sheet_, row, column, result.kind, result.text);
    }
    // The fraction of a second is cut, not rounded: 59.9 becomes 59, so 60 cannot come out of
    // rounding.
    void set_date_time(ss::row_t row, ss::col_t column, int year, int month, int day, int hour,
                       int minute, double second) override
    {
        book_.setCell(sheet_, row, column, SheetCell::Kind::Date,
                      dateText(year, month, day, hour, minute, int(second)));
    }
    void set_format(ss::row_t, ss::col_t, std::size_t) override { }
    void set_format(ss::row_t, ss::col_t, ss::row_t, ss::col_t, std::size_t) override { }
    // Only an OpenDocument reader fills down repeated rows; this one is not.
    void fill_down_cells(ss::row_t, ss::col_t, ss::row_t) override
    {
        throw containers::Damaged("rows filled down in an xlsx book");
    }
    ss::range_size_t get_sheet_size() const override { return {1048576, 16384}; }

private:
    BookBuilder& book_;
    const Strings& strings_;
    const int sheet_;
    Formula formula_;
    ArrayFormula arrayFormula_;
    Properties properties_;
};

// Owns what liborcus writes into: the string table, the reference resolver and a collector for
// each sheet. It must live as long as the filter that was given its address.
class Factory : public ss::iface::import_factory {
public:
    explicit Factory(BookBuilder& book) : book_(book), strings_(book) { }

    ss::iface::import_shared_strings* get_shared_strings() override { return &strings_; }
    ss::iface::import_reference_resolver* get_reference_resolver(ss::formula_ref_context_t) override
    {
        return &references_;
    }
    // names_ and sheets_ grow together, so one position serves both in get_sheet(). The collectors
    // are held by pointer because liborcus keeps using the address returned here, while the vector
    // may move its elements as it grows.
    ss::iface::import_sheet* append_sheet(ss::sheet_t, std::string_view name) override
    {
        const int index = book_.addSheet(text(name));
        names_.push_back(std::string(name));
        sheets_.push_back(std::make_unique<SheetCollector>(book_, strings_, index));
        return sheets_.back().get();
    }
    // Compares the names byte for byte; of two equal names the first sheet is returned, and an
    // unknown name gives null.
    ss::iface::import_sheet* get_sheet(std::string_view name) override
    {
        for (std::size_t i = 0; i < names_.size(); ++i) {
            if (names_[i] == name)
                return sheets_[i].get();
        }
        return nullptr;
    }
    ss::iface::import_sheet* get_sheet(ss::sheet_t index) override
    {
        return index >= 0 && std::size_t(index) < sheets_.size() ? sheets_[index].get() : nullptr;
    }
    void finalize() override { }

private:
    BookBuilder& book_;
    Strings strings_;
    References references_;
    std::vector<std::string> names_;
    std::vector<std::unique_ptr<SheetCollector>> sheets_;
};

// liborcus 0.17 passes over a cell's inline string (t="inlineStr", which
// programs exporting a sheet often write instead of a shared one): those are
// read here from the sheets' own XML.
class InlineStrings {
public:
    InlineStrings(QByteArrayView bytes, BookBuilder& book)
        : stream_(reinterpret_cast<const uint8_t*>(bytes.data()), std::size_t(bytes.size())),
          archive_(&stream_), book_(book)
    {
        // Reads the archive's directory, without which part() could find no entry by name.
        archive_.load();
    }

    // Goes from the workbook's sheet elements through their relationship ids to the sheets' parts.
    // A sheet with r:id="rId3" is looked up in targets under "rId3", which gives a path such as
    // "xl/worksheets/sheet1.xml" for readSheet().
    void read()
    {
        // The sheets in the book's order, as liborcus numbered them.
        const QHash<QString, QString> targets = relationships();
        QXmlStreamReader workbook(part("xl/workbook.xml"));
        int sheet = 0;
        while (!workbook.atEnd()) {
            if (workbook.readNext() != QXmlStreamReader::StartElement ||
                workbook.name() != u"sheet")
                continue;
            for (const QXmlStreamAttribute& attribute : workbook.attributes()) {
                const QString target = targets.value(attribute.value().toString());
                // name() is the attribute's name without its prefix, so "id" matches r:id whatever
                // the prefix, but not sheetId. The count guards against a sheet element for which
                // the book has no sheet.
                if (attribute.name() == u"id" && sheet < book_.sheetCount() && !target.isEmpty())
                    readSheet(sheet, target);
            }
            // Counted also when the sheet has no target, so that the sheets after it keep their
            // numbers.
            ++sheet;
        }
        // A reader that meets an error also reports atEnd(), so the loop ends the same way for a
        // broken document as for a whole one; only this test tells them apart. An absent workbook
        // part, read as empty, ends here too.
        if (workbook.hasError())
            throw containers::Damaged("xl/workbook.xml");
    }

private:
    // The unpacked bytes of one entry, or an empty array when the archive does not give it;
    // callers get no other sign of the failure.
    QByteArray part(const QString& name)
    {
        std::vector<unsigned char> content;
        if (!archive_.read_file_entry(name.toStdString(), content))
            return {};
        // The reader ends the bytes with a NUL of its own.
        while (!content.empty() && content.back() == 0)
            content.pop_back();
        return QByteArray(reinterpret_cast<const char*>(content.data()), qsizetype(content.size()));
    }

    QHash<QString, QString> relationships()
    {
        QHash<QString, QString> targets;
        QXmlStreamReader xml(part(QStringLiteral("xl/_rels/workbook.xml.rels")));
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"Relationship")
                continue;
            const QXmlStreamAttributes attributes = xml.attributes();
            const QString target = attributes.value(QLatin1StringView("Target")).toString();
            // A target is relative to the xl folder or, with a leading slash, to the archive's
            // root, where entry names carry no slash. "worksheets/sheet1.xml" and
            // "/xl/worksheets/sheet1.xml" both become "xl/worksheets/sheet1.xml".
            targets.insert(attributes.value(QLatin1StringView("Id")).toString(),
                           target.startsWith(u'/') ? target.sliced(1)
                                                   : QStringLiteral("xl/") + target);
        }
        return targets;
    }

    void readSheet(int sheet, const QString& path)
    {
        const QByteArray content = part(path);
        // A plain search of the bytes spares parsing a sheet without inline strings. A hit may be
        // mere cell text; the t attribute decides below. A part that could not be read is empty
        // and is passed over here.
        if (!content.contains("inlineStr"))
            return;
        QXmlStreamReader xml(content);
        // Both start one before the first place, because a row or cell without its own reference
        // takes the place after the previous one.
        qint64 row = -1;
        qint64 column = -1;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes attributes = xml.attributes();
            const QString reference = attributes.value(QLatin1StringView("r")).toString();
            if (xml.name() == u"row") {
                // r is one-based here: r="5" gives row 4, and a following row without r is row 5.
                row = reference.isEmpty() ? row + 1 : reference.toLongLong() - 1;
                column = -1;
            } else if (xml.name() == u"c") {
                if (reference.isEmpty()) {
                    ++column;
                } else {
                    // A cell's own reference overrides the running row and column, and counting
                    // goes on from it: after "D5" a cell without r is E5.
                    const ss::src_address_t at = address(reference.toStdString());
                    row = at.row;
                    column = at.column;
                }
                // inlineText() moves the shared reader to the cell's end, so the loop goes on with
                // the next cell. Cells of other types are left as liborcus delivered them, but
                // still advance the column.
                if (attributes.value(QLatin1StringView("t")) == u"inlineStr")
                    book_.setCell(sheet, row, column, SheetCell::Kind::Text, inlineText(xml));
            }
        }
        if (xml.hasError())
            throw containers::Damaged(path.toStdString());
    }

    // The text of a cell's <is>: its <t>, or its runs' <t> joined, without
    // the phonetic runs (<rPh>). Ends at the cell's end.
    static QString inlineText(QXmlStreamReader& xml)
    {
        QString text;
        // depth counts the open elements, beginning with the cell itself. For two runs "A" and "B"
        // it goes 1, 2 at <is>, 3 at <r>, back to 2, 3 and 2 again, then 1 and 0 at the cell's
        // end, giving "AB". The <rPh> and <t> branches consume their own end tags, so they must
        // not change depth. Broken XML ends the loop through atEnd(), and readSheet() then throws.
        for (int depth = 1; depth > 0 && !xml.atEnd();) {
            xml.readNext();
            if (xml.isEndElement()) {
                --depth;
            } else if (xml.isStartElement() && xml.name() == u"rPh") {
                xml.skipCurrentElement();
            } else if (xml.isStartElement() && xml.name() == u"t") {
                // With IncludeChildElements an element inside <t> adds its text; the default would
                // raise an error for it.
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (xml.isStartElement()) {
                ++depth;
            }
        }
        return text;
    }

    // Must stay declared before archive_, which is given its address on construction: members are
    // initialised in the order of their declaration.
    orcus::zip_archive_stream_blob stream_;
    orcus::zip_archive archive_;
    BookBuilder& book_;
};

}  // namespace

// Reads the same bytes twice, and the order matters: liborcus first adds the sheets and their
// cells, then InlineStrings fills in cells of sheets that must already be in the book, since it
// skips those beyond sheetCount(). If the second pass throws, book keeps what was written up to
// then.
void readXlsx(QByteArrayView bytes, BookBuilder& book)
{
    Factory factory(book);
    orcus::orcus_xlsx filter(&factory);
    filter.read_stream(std::string_view(bytes.data(), std::size_t(bytes.size())));
    InlineStrings(bytes, book).read();
}

}  // namespace entries::workbook::detail
