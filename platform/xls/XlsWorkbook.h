#pragma once
// An Excel 97 workbook being written: sheets of cells that hold a text or a number, with
// the formatting the exports use (bold, font size and colour, horizontal and vertical
// alignment, text rotation, solid fill, the decimals a number is shown with), merged
// ranges and column widths in pixels. It is
// saved as BIFF8 records in the "Workbook" stream of an OLE2 compound file. Texts are
// the program's Windows-1252 bytes; rows and columns count from 0.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Horizontal alignment.
enum TXlsHAlign : int { xhGeneral = 0, xhLeft = 1, xhCenter = 2, xhRight = 3 };
// Vertical alignment.
enum TXlsVAlign : int { xvTop = 0, xvCenter = 1, xvBottom = 2 };

struct TXlsFormat {
    bool Bold = false;
    double FontSize = 10; // points
    int FontColor = 0;    // Excel 97 standard palette index counted from 1; 0 automatic
    int HAlign = xhGeneral;
    int VAlign = xvBottom;
    int Rotation = 0;    // degrees, 0..90 counter-clockwise
    int FillColor = 0;   // palette index counted from 1; 0 none
    int FillPattern = 0; // 1 solid
    int Decimals = -1;   // a number is shown with this many decimals ("0.00"); -1 General
    bool operator<(const TXlsFormat& o) const;
    bool operator==(const TXlsFormat& o) const { return !(*this < o) && !(o < *this); }
};

struct TXlsCell {
    enum class TKind { Empty, Text, Number } Kind = TKind::Empty;
    std::string Text; // Windows-1252
    double Number = 0;
    TXlsFormat Format;
    void SetText(const std::string& text) { Kind = TKind::Text, Text = text; }
    void SetNumber(double value) { Kind = TKind::Number, Number = value; }
    // A number shown with a fixed count of decimals, as a table shows it.
    void SetNumber(double value, int decimals) { SetNumber(value), Format.Decimals = decimals; }
};

struct TXlsRange {
    int FirstRow, FirstCol, LastRow, LastCol;
};

class TXlsSheet {
public:
    explicit TXlsSheet(std::string name) : Name(std::move(name)) {}
    std::string Name;
    // The cell, created empty when it did not exist.
    TXlsCell& Cell(int row, int col);
    const std::map<std::pair<int, int>, TXlsCell>& Cells() const { return cells_; }
    void SetColumnWidth(int col, int pixels) { widths_[col] = pixels; }
    const std::map<int, int>& ColumnWidths() const { return widths_; }
    void Merge(int firstRow, int firstCol, int lastRow, int lastCol);
    const std::vector<TXlsRange>& Merged() const { return merged_; }

private:
    std::map<std::pair<int, int>, TXlsCell> cells_; // by (row, column)
    std::map<int, int> widths_;
    std::vector<TXlsRange> merged_;
};

class TXlsWorkbook {
public:
    // A new workbook has one sheet.
    TXlsWorkbook();
    int SheetCount() const { return static_cast<int>(sheets_.size()); }
    TXlsSheet& Sheet(int index) { return sheets_.at(static_cast<std::size_t>(index)); }
    TXlsSheet& AddSheet(const std::string& name);

    // The BIFF8 records of the "Workbook" stream.
    std::vector<std::uint8_t> WorkbookStream() const;
    // Writes the compound file; an existing file is replaced only once the new one is
    // whole. Returns 0 or the errno of the failure.
    int SaveAs(const std::string& path) const;

private:
    std::vector<TXlsSheet> sheets_;
};

// Column width in 1/256 of the default font's digit width for a width in pixels: a digit
// of the default font is 7 pixels wide and a column adds 5 pixels of padding.
int XlsColumnWidthFromPixels(int pixels);
