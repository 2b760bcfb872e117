#pragma once
// Reading Excel 97 workbooks (BIFF8 records inside an OLE2 compound file): the sheets by
// name and the text of every filled cell as the workbook shows it. The chronograph import
// needs no more than this.
// A file that is not such a workbook is told apart from a workbook whose records are
// damaged; every length, offset and count read from the file is checked before it is
// used, so a damaged file is refused and never read past.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One filled cell: its place (row and column from 0) and its text in Windows-1252
// (characters without a Windows-1252 byte read as "?"); a number reads as its cell's
// number format shows it. The text lies in the book that read the cell.
struct TXlsCell {
    int Row = 0;
    int Col = 0;
    std::string_view Text;
};

// A sheet with its filled cells in the order the workbook stores them, and where each
// place's cell lies among them (the later record of a place stored twice).
struct TXlsSheet {
    std::string Name;
    std::vector<TXlsCell> Cells;
    std::map<std::pair<int, int>, std::size_t> Places; // (row, column) -> index in Cells
};

// The sheets of a workbook stream and the texts their cells show. A shared string is kept
// once however many cells show it, so that what a workbook keeps grows with its stream,
// never with how often its records point at the same data. Not copied: the cells point
// into its texts.
struct TXlsBook {
    TXlsBook() = default;
    TXlsBook(const TXlsBook&) = delete;
    TXlsBook& operator=(const TXlsBook&) = delete;
    std::deque<std::string> Texts; // a deque keeps every text where it is as texts are added
    std::vector<TXlsSheet> Sheets;
};

enum class TXlsOpenResult {
    Opened,
    NotOpened, // not an OLE2 file, or no Excel 97 workbook stream in it (or an encrypted one)
    Damaged    // an Excel 97 workbook whose records cannot be read
};

class TXlsReader {
  public:
    // Reads the whole workbook from the bytes of its file. Anything read before stays
    // only when the result is Opened.
    TXlsOpenResult Open(const std::vector<std::uint8_t>& fileBytes);
    // The same from an open file, of which only what the container names is read, so
    // that a file of any size (one grown past its workbook, or damaged) costs no more
    // memory than its workbook stream.
    TXlsOpenResult OpenFile(int fd);

    int SheetCount() const { return static_cast<int>(book_.Sheets.size()); }
    const std::string& SheetName(int sheet) const { return book_.Sheets.at(static_cast<std::size_t>(sheet)).Name; }
    const std::vector<TXlsCell>& Cells(int sheet) const {
        return book_.Sheets.at(static_cast<std::size_t>(sheet)).Cells;
    }
    // The text of the cell, empty when it is not filled. A cell stored twice reads as
    // its later record.
    std::string CellText(int sheet, int row, int col) const;

  private:
    // Takes the container's input (nullptr: none) and releases it.
    TXlsOpenResult OpenContainer(struct _GsfInput* input, std::uint64_t fileSize);
    TXlsBook book_;
};

// The records of a workbook stream ("Workbook" of the compound file) read into the book:
// Opened, or Damaged when a record, offset or count does not fit the stream, or when two
// sheets share their records (the same offset, or one inside another or inside the
// workbook's globals), or NotOpened when the stream is no BIFF8 workbook. The book is
// emptied first and stays empty unless the result is Opened. Nothing is thrown: whatever
// fails while the records are read (memory included) refuses the workbook as Damaged,
// here and nowhere else.
TXlsOpenResult ReadWorkbookStream(const std::uint8_t* data, std::size_t size, TXlsBook& book);

// The text of a numeric cell, in one general form: up to 15 significant digits with a
// point, no trailing zeros, exponent form "1E+20" / "1E-10" for very large and small
// values ("2850", "0.452", "-3.5"). A value that is no finite number reads "#NUM!".
std::string XlsNumberText(double value);
