// The workbook model and its BIFF8 records: the workbook globals (code page, window,
// fonts, number formats, cell formats, sheets, shared strings) and per sheet its column widths, cells,
// window and merged ranges.
#include "XlsWorkbook.h"

#include "platform/Messages.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

namespace {

constexpr std::size_t MaxRecordData = 8224; // longest record body of BIFF8

enum : std::uint16_t {
    rtEOF = 0x000A, rtCodePage = 0x0042, rtContinue = 0x003C, rtWindow1 = 0x003D, rtFont = 0x0031,
    rtColInfo = 0x007D, rtFormat = 0x041E, rtBoundSheet = 0x0085, rtMergedCells = 0x00E5, rtXF = 0x00E0, rtSST = 0x00FC,
    rtLabelSST = 0x00FD, rtDimensions = 0x0200, rtBlank = 0x0201, rtNumber = 0x0203, rtWindow2 = 0x023E,
    rtStyle = 0x0293, rtBOF = 0x0809
};

// Excel's colour indexes start at 8 for the first palette entry.
int ColorIndex(int paletteEntry) { return paletteEntry > 0 ? paletteEntry + 7 : 0x7FFF; }

class TBytes {
public:
    std::vector<std::uint8_t> data;
    void U8(unsigned v) { data.push_back(static_cast<std::uint8_t>(v)); }
    void U16(unsigned v) { U8(v & 0xFF), U8((v >> 8) & 0xFF); }
    void U32(std::uint32_t v) { U16(v & 0xFFFF), U16(v >> 16); }
    void F64(double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        U32(static_cast<std::uint32_t>(bits)), U32(static_cast<std::uint32_t>(bits >> 32));
    }
    void Append(const std::vector<std::uint8_t>& more) { data.insert(data.end(), more.begin(), more.end()); }
    std::size_t Size() const { return data.size(); }
};

// A text as Excel keeps it: UTF-16 units, stored one byte each when every unit fits.
struct TXlsString {
    std::vector<char16_t> units;
    bool wide = false;
    explicit TXlsString(const std::string& ansi) {
        const QString text = FromAnsi(ansi);
        for (QChar c : text) {
            units.push_back(c.unicode());
            wide = wide || c.unicode() > 0xFF;
        }
    }
    void PutUnits(TBytes& out, std::size_t from, std::size_t count) const {
        for (std::size_t i = from; i < from + count; ++i) wide ? out.U16(units[i]) : out.U8(units[i]);
    }
};

void Record(TBytes& stream, std::uint16_t type, const TBytes& body) {
    stream.U16(type);
    stream.U16(static_cast<unsigned>(body.Size()));
    stream.Append(body.data);
}

// A name of up to 255 characters with an 8-bit length (sheet and font names).
void ShortString(TBytes& out, const std::string& ansi) {
    TXlsString s(ansi.substr(0, 255));
    out.U8(static_cast<unsigned>(s.units.size()));
    out.U8(s.wide ? 1 : 0);
    s.PutUnits(out, 0, s.units.size());
}

void Bof(TBytes& stream, unsigned kind) {
    TBytes b;
    b.U16(0x0600), b.U16(kind), b.U16(0x0DBB), b.U16(0x07CC), b.U32(0), b.U32(0x06);
    Record(stream, rtBOF, b);
}

void Eof(TBytes& stream) { Record(stream, rtEOF, TBytes()); }

// The fonts, number formats and cell formats that the cells use, numbered as the records
// are written.
struct TFormatTables {
    using TFontKey = std::tuple<double, bool, int>; // size, bold, colour
    std::vector<TFontKey> fonts;                    // after the four standard fonts
    std::vector<int> decimals;                      // the number formats of the workbook's own
    std::vector<TXlsFormat> formats;                // after the sixteen standard formats

    // The workbook's own number formats are numbered from 164, after Excel's built-in ones.
    static constexpr int FirstNumberFormat = 164;
    int NumberFormatIndex(int count) {
        if (count < 0) return 0; // General
        auto it = std::find(decimals.begin(), decimals.end(), count);
        if (it == decimals.end()) it = decimals.insert(decimals.end(), count);
        return static_cast<int>(it - decimals.begin()) + FirstNumberFormat;
    }

    int FontIndex(const TXlsFormat& f) {
        const TFontKey key{f.FontSize, f.Bold, f.FontColor};
        if (key == TFontKey{10.0, false, 0}) return 0;
        auto it = std::find(fonts.begin(), fonts.end(), key);
        if (it == fonts.end()) it = fonts.insert(fonts.end(), key);
        return static_cast<int>(it - fonts.begin()) + 5; // index 4 is never used
    }
    int XfIndex(const TXlsFormat& f) {
        if (f == TXlsFormat{}) return 15;
        FontIndex(f);
        NumberFormatIndex(f.Decimals);
        auto it = std::find(formats.begin(), formats.end(), f);
        if (it == formats.end()) it = formats.insert(formats.end(), f);
        return static_cast<int>(it - formats.begin()) + 16;
    }
};

void Font(TBytes& stream, double size, bool bold, int colour) {
    TBytes b;
    b.U16(static_cast<unsigned>(std::lround(size * 20)));
    b.U16(bold ? 1 : 0); // readers take the bold flag from here, Excel from the weight
    b.U16(static_cast<unsigned>(ColorIndex(colour)));
    b.U16(bold ? 700 : 400);
    b.U16(0), b.U8(0), b.U8(0), b.U8(0), b.U8(0);
    ShortString(b, "Arial");
    Record(stream, rtFont, b);
}

// A number format with a fixed count of decimals: "0", "0.0", "0.00" and so on.
void NumberFormat(TBytes& stream, int index, int decimals) {
    const std::string code = decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
    TBytes b;
    b.U16(static_cast<unsigned>(index));
    b.U16(static_cast<unsigned>(code.size()));
    b.U8(0); // one byte a character
    for (char c : code) b.U8(static_cast<unsigned char>(c));
    Record(stream, rtFormat, b);
}

void Xf(TBytes& stream, int font, int numberFormat, bool style, const TXlsFormat& f) {
    TBytes b;
    b.U16(static_cast<unsigned>(font));
    b.U16(static_cast<unsigned>(numberFormat));
    b.U16(style ? 0xFFF5 : 0x0001);
    b.U8(static_cast<unsigned>((f.HAlign & 7) | ((f.VAlign & 7) << 4)));
    b.U8(static_cast<unsigned>(std::clamp(f.Rotation, 0, 90)));
    b.U8(0);
    // The attribute groups a cell format sets itself rather than taking from its style:
    // font, alignment, border, fill, protection, and its number format when it has one.
    b.U8(style ? 0 : (f.Decimals >= 0 ? 0xFC : 0xF8));
    b.U32(0);
    b.U32(static_cast<std::uint32_t>(f.FillPattern & 0x3F) << 26);
    const unsigned fore = f.FillPattern > 0 && f.FillColor > 0 ? static_cast<unsigned>(ColorIndex(f.FillColor)) : 0x40;
    b.U16(fore | (0x41u << 7));
    Record(stream, rtXF, b);
}

// The shared strings, continued in further records where one would grow too long; a
// text split between two records starts the second with its width flag again.
void SharedStrings(TBytes& stream, const std::vector<std::string>& texts, std::uint32_t total) {
    TBytes current;
    bool first = true;
    auto flush = [&] {
        Record(stream, first ? rtSST : rtContinue, current);
        first = false;
        current = TBytes();
    };
    current.U32(total);
    current.U32(static_cast<std::uint32_t>(texts.size()));
    for (const std::string& text : texts) {
        const TXlsString s(text);
        const std::size_t unit = s.wide ? 2 : 1;
        if (current.Size() + 3 + unit > MaxRecordData) flush();
        current.U16(static_cast<unsigned>(std::min<std::size_t>(s.units.size(), 0xFFFF)));
        current.U8(s.wide ? 1 : 0);
        std::size_t done = 0;
        const std::size_t count = std::min<std::size_t>(s.units.size(), 0xFFFF);
        while (done < count) {
            std::size_t n = std::min(count - done, (MaxRecordData - current.Size()) / unit);
            if (n == 0) {
                flush();
                current.U8(s.wide ? 1 : 0);
                continue;
            }
            s.PutUnits(current, done, n);
            done += n;
        }
    }
    flush();
}

void CellHead(TBytes& b, int row, int col, int xf) {
    b.U16(static_cast<unsigned>(row)), b.U16(static_cast<unsigned>(col)), b.U16(static_cast<unsigned>(xf));
}

TBytes SheetStream(const TXlsSheet& sheet, TFormatTables& tables, std::map<std::string, std::uint32_t>& strings,
                   bool firstSheet) {
    TBytes s;
    Bof(s, 0x0010);
    for (const auto& [col, pixels] : sheet.ColumnWidths()) {
        TBytes b;
        b.U16(static_cast<unsigned>(col)), b.U16(static_cast<unsigned>(col));
        b.U16(static_cast<unsigned>(XlsColumnWidthFromPixels(pixels)));
        b.U16(15), b.U16(0), b.U16(0);
        Record(s, rtColInfo, b);
    }
    int rowFirst = 0, rowLast = -1, colFirst = 0, colLast = -1;
    if (!sheet.Cells().empty()) {
        rowFirst = colFirst = 0xFFFF;
        for (const auto& [at, cell] : sheet.Cells()) {
            rowFirst = std::min(rowFirst, at.first), rowLast = std::max(rowLast, at.first);
            colFirst = std::min(colFirst, at.second), colLast = std::max(colLast, at.second);
        }
    }
    TBytes dim;
    dim.U32(static_cast<std::uint32_t>(rowFirst)), dim.U32(static_cast<std::uint32_t>(rowLast + 1));
    dim.U16(static_cast<unsigned>(colFirst)), dim.U16(static_cast<unsigned>(colLast + 1)), dim.U16(0);
    Record(s, rtDimensions, dim);

    for (const auto& [at, cell] : sheet.Cells()) {
        const int xf = tables.XfIndex(cell.Format);
        TBytes b;
        CellHead(b, at.first, at.second, xf);
        switch (cell.Kind) {
        case TXlsCell::TKind::Text: {
            const auto found = strings.emplace(cell.Text, static_cast<std::uint32_t>(strings.size()));
            b.U32(found.first->second);
            Record(s, rtLabelSST, b);
            break;
        }
        case TXlsCell::TKind::Number:
            b.F64(cell.Number);
            Record(s, rtNumber, b);
            break;
        case TXlsCell::TKind::Empty:
            if (xf != 15) Record(s, rtBlank, b);
            break;
        }
    }

    TBytes w2;
    w2.U16(firstSheet ? 0x06B6 : 0x00B6);
    w2.U16(0), w2.U16(0), w2.U16(0x40), w2.U16(0), w2.U16(0), w2.U16(0), w2.U32(0);
    Record(s, rtWindow2, w2);
    const auto& merged = sheet.Merged();
    for (std::size_t i = 0; i < merged.size(); i += 1024) {
        const std::size_t n = std::min<std::size_t>(1024, merged.size() - i);
        TBytes b;
        b.U16(static_cast<unsigned>(n));
        for (std::size_t k = i; k < i + n; ++k) {
            b.U16(static_cast<unsigned>(merged[k].FirstRow)), b.U16(static_cast<unsigned>(merged[k].LastRow));
            b.U16(static_cast<unsigned>(merged[k].FirstCol)), b.U16(static_cast<unsigned>(merged[k].LastCol));
        }
        Record(s, rtMergedCells, b);
    }
    Eof(s);
    return s;
}

} // namespace

bool TXlsFormat::operator<(const TXlsFormat& o) const {
    return std::tie(Bold, FontSize, FontColor, HAlign, VAlign, Rotation, FillColor, FillPattern, Decimals) <
           std::tie(o.Bold, o.FontSize, o.FontColor, o.HAlign, o.VAlign, o.Rotation, o.FillColor, o.FillPattern,
                    o.Decimals);
}

int XlsColumnWidthFromPixels(int pixels) {
    return static_cast<int>(std::lround(std::max(pixels - 5, 0) * 256.0 / 7.0));
}

TXlsCell& TXlsSheet::Cell(int row, int col) { return cells_[{row, col}]; }

void TXlsSheet::Merge(int firstRow, int firstCol, int lastRow, int lastCol) {
    merged_.push_back({firstRow, firstCol, lastRow, lastCol});
}

TXlsWorkbook::TXlsWorkbook() { sheets_.emplace_back("Sheet1"); }

TXlsSheet& TXlsWorkbook::AddSheet(const std::string& name) { return sheets_.emplace_back(name); }

std::vector<std::uint8_t> TXlsWorkbook::WorkbookStream() const {
    // The sheets first: they decide which fonts, formats and texts the globals hold.
    TFormatTables tables;
    std::map<std::string, std::uint32_t> strings;
    std::vector<TBytes> sheetStreams;
    std::uint32_t textCells = 0;
    for (std::size_t i = 0; i < sheets_.size(); ++i) {
        sheetStreams.push_back(SheetStream(sheets_[i], tables, strings, i == 0));
        for (const auto& [at, cell] : sheets_[i].Cells()) textCells += cell.Kind == TXlsCell::TKind::Text;
    }
    std::vector<std::string> texts(strings.size());
    for (const auto& [text, index] : strings) texts[index] = text;

    TBytes g;
    Bof(g, 0x0005);
    TBytes cp;
    cp.U16(1252);
    Record(g, rtCodePage, cp);
    TBytes w1;
    w1.U16(0), w1.U16(0), w1.U16(0x3000), w1.U16(0x2000), w1.U16(0x0038), w1.U16(0), w1.U16(0), w1.U16(1);
    w1.U16(0x0258);
    Record(g, rtWindow1, w1);
    for (int i = 0; i < 4; ++i) Font(g, 10, false, 0);
    for (const auto& [size, bold, colour] : tables.fonts) Font(g, size, bold, colour);
    for (std::size_t i = 0; i < tables.decimals.size(); ++i)
        NumberFormat(g, TFormatTables::FirstNumberFormat + static_cast<int>(i), tables.decimals[i]);
    for (int i = 0; i < 15; ++i) Xf(g, 0, 0, true, TXlsFormat{});
    Xf(g, 0, 0, false, TXlsFormat{});
    for (const TXlsFormat& f : tables.formats)
        Xf(g, tables.FontIndex(f), tables.NumberFormatIndex(f.Decimals), false, f);
    TBytes style;
    style.U16(0x8000), style.U8(0), style.U8(0xFF);
    Record(g, rtStyle, style);
    std::vector<std::size_t> positions;
    for (const TXlsSheet& sheet : sheets_) {
        TBytes b;
        b.U32(0); // the sheet's offset, set below
        b.U16(0);
        ShortString(b, sheet.Name.substr(0, 31));
        positions.push_back(g.Size() + 4);
        Record(g, rtBoundSheet, b);
    }
    SharedStrings(g, texts, textCells);
    Eof(g);

    TBytes stream = g;
    for (std::size_t i = 0; i < sheetStreams.size(); ++i) {
        const auto offset = static_cast<std::uint32_t>(stream.Size());
        for (int k = 0; k < 4; ++k) stream.data[positions[i] + k] = static_cast<std::uint8_t>(offset >> (8 * k));
        stream.Append(sheetStreams[i].data);
    }
    // A stream shorter than 4096 bytes would go to the compound file's small-block area,
    // which some readers of workbooks do not expect; zeros after the last record pad it.
    if (stream.Size() < 4096) stream.data.resize(4096, 0);
    return stream.data;
}
