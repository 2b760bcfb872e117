// The workbook reader against workbooks written by other programs (xlwt and LibreOffice,
// made by the scripts beside the fixtures), against record streams built here for the
// kinds those programs do not write, and against damaged copies.
#include "platform/xls/XlsReader.h"
#include "platform/xls/XlsReadFormats.h"

#include "core/TextFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> Fixture(const std::string& name) {
    std::string bytes;
    EXPECT_TRUE(ReadFileText(std::string(QM_FIXTURES) + "/" + name, bytes)) << name;
    return {bytes.begin(), bytes.end()};
}

struct TCellCase {
    const char* file;
    int sheet, row, col;
    const char* text;
};

TEST(XlsReader, ReadsEveryCellKindAsText) {
    const TCellCase cases[] = {
        {"CellKinds.xls", 0, 0, 0, "Alpha"}, // shared string
        {"CellKinds.xls", 0, 1, 0, "2850"},  // RK integer
        {"CellKinds.xls", 0, 2, 0, "0.452"}, // a fraction
        {"CellKinds.xls", 0, 3, 0, "-3.5"},
        {"CellKinds.xls", 0, 4, 0, "1234567.125"}, // NUMBER
        {"CellKinds.xls", 0, 5, 0, "TRUE"},        // BOOLERR, boolean
        {"CellKinds.xls", 0, 6, 0, "#DIV/0!"},     // BOOLERR, error
        {"CellKinds.xls", 0, 7, 0,
         "Caf\xE9 \x80"
         "5 ?"},                                  // UTF-16, as Windows-1252
        {"CellKinds.xls", 0, 8, 0, "Bold plain"}, // rich-text runs skipped
        {"CellKinds.xls", 0, 9, 255, "Last column"},
        {"CellKinds.xls", 0, 65535, 0, "Last row"},
        {"CellKinds.xls", 0, 11, 1, "w\xE9?0000"}, // strings after the long one
        {"CellKinds.xls", 0, 1210, 1, "s1199"},
        {"CellKinds.xls", 0, 1208, 1, "w\xE9?1197"},
        {"CellKinds.xls", 1, 2, 3, "Here"},
        {"CellKinds.xls", 1, 0, 0, ""},                     // not filled
        {"CachedFormulas.xls", 0, 0, 1, "2850"},            // formula, cached number
        {"CachedFormulas.xls", 0, 1, 1, "Fly-over Target"}, // formula, STRING after it
        {"CachedFormulas.xls", 0, 2, 1, "TRUE"},
        {"CachedFormulas.xls", 0, 3, 1, "#DIV/0!"},
        {"CachedFormulas.xls", 0, 4, 1, ""},
        {"CachedFormulas.xls", 0, 5, 0, "1"}, // a row of numbers (MULRK)
        {"CachedFormulas.xls", 0, 5, 1, "2.5"},
        {"CachedFormulas.xls", 0, 5, 2, "-300"},
        {"CachedFormulas.xls", 0, 5, 3, "0.001"},
    };
    for (const auto& c : cases) {
        TXlsReader reader;
        ASSERT_EQ(reader.Open(Fixture(c.file)), TXlsOpenResult::Opened) << c.file;
        EXPECT_EQ(reader.CellText(c.sheet, c.row, c.col), c.text) << c.file << " " << c.row << "," << c.col;
    }
}

TEST(XlsReader, ListsSheetsAndFilledCellsInStreamOrder) {
    TXlsReader reader;
    ASSERT_EQ(reader.Open(Fixture("CellKinds.xls")), TXlsOpenResult::Opened);
    ASSERT_EQ(reader.SheetCount(), 2);
    EXPECT_EQ(reader.SheetName(0), "Kinds");
    EXPECT_EQ(reader.SheetName(1), "Second Sheet");
    const auto& cells = reader.Cells(0);
    ASSERT_GE(cells.size(), 1210u);
    EXPECT_EQ(cells.front().Text, "Alpha");
    // The 9000 characters of the string that runs over a CONTINUE record.
    std::string longText;
    for (int i = 0; i < 9000; ++i)
        longText.push_back(static_cast<char>('a' + i % 26));
    EXPECT_EQ(reader.CellText(0, 10, 0), longText);
    ASSERT_EQ(reader.Cells(1).size(), 1u);
    EXPECT_EQ(reader.Cells(1)[0].Row, 2);
    EXPECT_EQ(reader.Cells(1)[0].Col, 3);
}

TEST(XlsReader, NumbersInTheGeneralForm) {
    const std::pair<double, const char*> cases[] = {
        {2850, "2850"},
        {0.452, "0.452"},
        {-3.5, "-3.5"},
        {0.1 + 0.2, "0.3"},
        {-0.0, "0"},
        {1e20, "1E+20"},
        {1e-10, "1E-10"},
        {123456789012345.0, "123456789012345"},
        {1.0 / 3, "0.333333333333333"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(XlsNumberText(value), text) << value;
}

// Numbers as a spreadsheet shows them under their cell's format. Digit grouping is left
// out (the import reads the text back as a number); fractions read in the general form.
TEST(XlsReader, NumbersAsTheirFormatsShowThem) {
    const struct {
        double value;
        const char* format;
        const char* text;
        bool date1904;
    } cases[] = {
        {2850, "General", "2850", false},
        {-3.5, "GENERAL", "-3.5", false},
        {0.452, "@", "0.452", false},
        {2850, "0", "2850", false},
        {2850.5, "0", "2851", false},
        {29.5, "0.00", "29.50", false},
        {2850, "#,##0", "2850", false},
        {2850000, "#,##0,", "2850", false},
        {0.5, "#.00", ".50", false},
        {42, "00000", "00042", false},
        {9.996, "0.00", "10.00", false},
        {0.4, "0%", "40%", false},
        {0.4525, "0.00%", "45.25%", false},
        {2850, "0.00E+00", "2.85E+03", false},
        {0.00452, "0.00E+00", "4.52E-03", false},
        {9.996, "0.00E+00", "1.00E+01", false},
        {12345, "##0.0E+0", "12.3E+3", false},
        {-2.5, "0.0", "-2.5", false},
        {-2.5, "0.0;(0.0)", "(2.5)", false},
        {0, "0;-0;\"zero\"", "zero", false},
        {869.3, "0.0\" m/s\"", "869.3 m/s", false},
        {5, "[Red]0.0_)", "5.0 ", false},
        {5, "[$\xA3-809]0.00", "\xA3" "5.00", false},
        {0.5, "# ?/?", "0.5", false},
        // Times: 0.375 is 9 in the morning.
        {0.375, "h:mm", "9:00", false},
        {0.375, "hh:mm", "09:00", false},
        {0.375, "hh:mm:ss\\ AM/PM", "09:00:00 AM", false},
        {0.875, "hh:mm:ss\\ AM/PM", "09:00:00 PM", false},
        {0.5, "h:mm a/p", "12:00 p", false},
        {0.375 + 40.0 / 86400, "h:mm", "9:00", false}, // seconds are not rounded into minutes
        {0.375 + 0.6 / 86400, "h:mm:ss", "9:00:01", false},
        {1.5, "[h]:mm:ss", "36:00:00", false},
        {0.0000125, "mm:ss.0", "00:01.1", false},
        // A time that rounds to a whole day is midnight of the next one.
        {0.99999, "h:mm:ss", "23:59:59", false},
        {0.9999999, "h:mm:ss", "0:00:00", false},
        {45000.999999, "m/d/yy h:mm", "3/16/23 0:00", false},
        // Dates, from 1900 (with its 29 February) or from 1904.
        {46187, "yyyy\\-mm\\-dd", "2026-06-14", false},
        {46187, "m/d/yy", "6/14/26", false},
        {46187.375, "d-mmm-yy h:mm", "14-Jun-26 9:00", false},
        {46187, "dddd, mmmm d", "Sunday, June 14", false},
        {1, "d-mmm-yy", "1-Jan-00", false},
        {60, "d-mmm-yy", "29-Feb-00", false},
        {61, "d-mmm-yy", "1-Mar-00", false},
        {0, "yyyy-mm-dd", "1904-01-01", true},
        {-1, "yyyy-mm-dd", "-1", false}, // before any date
        {1e300, "0.00", "1E+300", false}, // longer than a cell shows
        // Numbers the format would take past the largest or below the smallest double:
        // no number it can show, the general form; the smallest ones still in exponent form.
        {1e308, "0%", "1E+308", false},
        {-1e308, "0.0%", "-1E+308", false},
        {1e300, "0.0E+0%%%%%", "1E+300", false},
        {5e-324, "0.00E+00", "4.94E-324", false}, // built-in format 11
        {5e-324, "##0.0E+0", "4.9E-324", false},
        {1.7976931348623157e308, "0.00E+00", "1.80E+308", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XlsFormatNumber(c.value, c.format, c.date1904), c.text) << c.format << " " << c.value;
    EXPECT_EQ(XlsFormatNumber(29.5, "0.00" + std::string(252, ' '), false), "29.5"); // longer than Excel allows
    EXPECT_EQ(XlsBuiltInFormat(20), "h:mm");
    EXPECT_EQ(XlsBuiltInFormat(0), "General");
    EXPECT_EQ(XlsBuiltInFormat(300), "General");
}

// ---- Record streams built here ----

void Put16(std::vector<std::uint8_t>& b, int v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    Put16(b, static_cast<int>(v & 0xFFFF));
    Put16(b, static_cast<int>(v >> 16));
}
void Record(std::vector<std::uint8_t>& s, int type, const std::vector<std::uint8_t>& data) {
    Put16(s, type);
    Put16(s, static_cast<int>(data.size()));
    s.insert(s.end(), data.begin(), data.end());
}
std::vector<std::uint8_t> Bof(int kind) {
    std::vector<std::uint8_t> d;
    Put16(d, 0x0600);
    Put16(d, kind);
    d.resize(16);
    return d;
}
std::vector<std::uint8_t> Cell(int row, int col, std::vector<std::uint8_t> rest) {
    std::vector<std::uint8_t> d;
    Put16(d, row);
    Put16(d, col);
    Put16(d, 15); // format
    d.insert(d.end(), rest.begin(), rest.end());
    return d;
}

using TRecords = std::vector<std::pair<int, std::vector<std::uint8_t>>>;

// A stream of one sheet "S": the globals with the given shared-string records (and other
// records of the globals), then the sheet's cell records. `sheetOffset` replaces the
// sheet's true offset when not -1.
std::vector<std::uint8_t> Stream(const std::vector<std::vector<std::uint8_t>>& sst, const TRecords& cells,
                                 long sheetOffset = -1, bool withEof = true, const TRecords& globals = {}) {
    std::vector<std::uint8_t> s;
    Record(s, 0x0809, Bof(0x0005));
    const std::size_t boundSheet = s.size();
    Record(s, 0x0085, {0, 0, 0, 0, 0, 0, 1, 0, 'S'});
    for (std::size_t i = 0; i < sst.size(); ++i)
        Record(s, i == 0 ? 0x00FC : 0x003C, sst[i]);
    for (const auto& [type, data] : globals)
        Record(s, type, data);
    Record(s, 0x000A, {});
    const auto offset =
        static_cast<std::uint32_t>(sheetOffset < 0 ? s.size() : static_cast<std::size_t>(sheetOffset));
    std::memcpy(s.data() + boundSheet + 4, &offset, 4); // little-endian host, as the file
    Record(s, 0x0809, Bof(0x0010));
    for (const auto& [type, data] : cells)
        Record(s, type, data);
    if (withEof) Record(s, 0x000A, {});
    return s;
}

std::vector<std::uint8_t> SstHead(std::uint32_t count) {
    std::vector<std::uint8_t> d;
    Put32(d, count);
    Put32(d, count);
    return d;
}

TXlsOpenResult Read(const std::vector<std::uint8_t>& s, TXlsBook& book) {
    return ReadWorkbookStream(s.data(), s.size(), book);
}

TEST(XlsReader, KindsOtherWritersLeaveOut) {
    // A string with extended data whose characters run from one record into the next,
    // compressed first and wide after the break; then a plain one.
    std::vector<std::uint8_t> sst = SstHead(2);
    Put16(sst, 4);
    sst.push_back(0x04); // extended data follows
    Put32(sst, 3);
    sst.insert(sst.end(), {'a', 'b'});
    std::vector<std::uint8_t> cont = {0x01, 'c', 0, 0xAC,
                                      0x20, 9,   9, 9}; // wide "c€", then the 3 extended bytes
    Put16(cont, 1);
    cont.insert(cont.end(), {0x00, 'z'});
    std::vector<std::uint8_t> label = {3, 0, 0x01, 'L', 0, 'a', 0, 'b', 0}; // LABEL, wide
    std::vector<std::uint8_t> sstCell0, sstCell1;
    Put32(sstCell0, 0);
    Put32(sstCell1, 1);
    std::vector<std::uint8_t> formula(14, 0);
    formula[0] = 0; // string result
    formula[6] = formula[7] = 0xFF;
    formula.resize(16);
    std::vector<std::uint8_t> text = {2, 0, 0x00, 'o'}; // STRING split over a CONTINUE, wide after it
    std::vector<std::uint8_t> textRest = {0x01, 'k', 0};
    TXlsBook book;
    const auto s = Stream({sst, cont}, {{0x00FD, Cell(0, 0, sstCell0)},
                                        {0x00FD, Cell(0, 1, sstCell1)},
                                        {0x0204, Cell(1, 0, label)},
                                        {0x0006, Cell(2, 0, formula)},
                                        {0x04BC, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, // shared formula between
                                        {0x0207, text},
                                        {0x003C, textRest},
                                        {0x0205, Cell(3, 0, {0, 1})}}); // #NULL!
    ASSERT_EQ(Read(s, book), TXlsOpenResult::Opened);
    ASSERT_EQ(book.Sheets.size(), 1u);
    EXPECT_EQ(book.Sheets[0].Name, "S");
    const std::vector<std::string> texts = {"abc\x80", "z", "Lab", "ok", "#NULL!"};
    ASSERT_EQ(book.Sheets[0].Cells.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(book.Sheets[0].Cells[i].Text, texts[i]) << i;
}

std::vector<std::uint8_t> Xf(int format) {
    std::vector<std::uint8_t> d;
    Put16(d, 0); // font
    Put16(d, format);
    d.resize(20);
    return d;
}
std::vector<std::uint8_t> Format(int id, const std::string& text) {
    std::vector<std::uint8_t> d;
    Put16(d, id);
    Put16(d, static_cast<int>(text.size()));
    d.push_back(0);
    d.insert(d.end(), text.begin(), text.end());
    return d;
}
std::vector<std::uint8_t> CellXf(int row, int col, int xf, std::vector<std::uint8_t> rest) {
    std::vector<std::uint8_t> d = Cell(row, col, std::move(rest));
    d[4] = static_cast<std::uint8_t>(xf);
    return d;
}
std::vector<std::uint8_t> Double(double v) {
    std::vector<std::uint8_t> d(8);
    std::memcpy(d.data(), &v, 8); // little-endian host, as the file
    return d;
}

// Each number cell names its XF, the XF its number format: a FORMAT record of the
// workbook or a built-in one; a MULRK names one XF per column.
TEST(XlsReader, NumberCellsShowTheirCellFormats) {
    std::vector<std::uint8_t> rk2850, mulrk = {0, 0, 0, 0};
    Put32(rk2850, (2850u << 2) | 2u);
    for (const auto& [xf, rk] : {std::pair{2, 0x3FE00000u}, {0, (7u << 2) | 2u}}) { // 0.5 as h:mm, 7 general
        Put16(mulrk, xf);
        Put32(mulrk, rk);
    }
    Put16(mulrk, 1);
    std::vector<std::uint8_t> formula = Double(0.375);
    formula.resize(16);
    const TRecords globals = {{0x041E, Format(164, "hh:mm")}, {0x00E0, Xf(0)}, {0x00E0, Xf(164)},
                              {0x00E0, Xf(20)}, {0x00E0, Xf(2)}, {0x00E0, Xf(14)}};
    const TRecords cells = {{0x0203, CellXf(0, 0, 1, Double(0.375))}, // the workbook's own format
                            {0x027E, CellXf(1, 0, 3, rk2850)},        // built-in "0.00"
                            {0x00BD, mulrk},                          // row 0, columns 0..1
                            {0x0203, CellXf(3, 0, 9, Double(0.452))}, // an XF the workbook lacks
                            {0x0006, CellXf(4, 0, 1, formula)},       // a formula's cached number
                            {0x0203, CellXf(5, 0, 4, Double(46187))}};
    TXlsBook book;
    ASSERT_EQ(Read(Stream({}, cells, -1, true, globals), book), TXlsOpenResult::Opened);
    const std::vector<std::string> texts = {"09:00", "2850.00", "12:00", "7", "0.452", "09:00", "6/14/26"};
    ASSERT_EQ(book.Sheets[0].Cells.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(book.Sheets[0].Cells[i].Text, texts[i]) << i;
    // Days counted from 1904.
    TRecords from1904 = globals;
    from1904.push_back({0x0022, {1, 0}});
    ASSERT_EQ(Read(Stream({}, {{0x0203, CellXf(0, 0, 4, Double(0))}}, -1, true, from1904), book),
              TXlsOpenResult::Opened);
    EXPECT_EQ(book.Sheets[0].Cells[0].Text, "1/1/04");
}

// A stream whose sheet list names the given offsets, counted from the first of two
// worksheets after the globals: the first (48 bytes) holds an embedded chart at 20, the
// second begins at 48. Offsets below 0 reach back into the globals.
std::vector<std::uint8_t> SheetList(const std::vector<long>& offsets) {
    std::vector<std::uint8_t> s;
    Record(s, 0x0809, Bof(0x0005));
    std::vector<std::size_t> entries;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        entries.push_back(s.size() + 4);
        Record(s, 0x0085, {0, 0, 0, 0, 0, 0, 2, 0, 'S', static_cast<std::uint8_t>('0' + i % 10)});
    }
    Record(s, 0x000A, {});
    const long first = static_cast<long>(s.size());
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const auto offset = static_cast<std::uint32_t>(first + offsets[i]);
        std::memcpy(s.data() + entries[i], &offset, 4);
    }
    for (int kind : {0x0010, 0x0020}) Record(s, 0x0809, Bof(kind));
    Record(s, 0x000A, {});
    Record(s, 0x000A, {});
    Record(s, 0x0809, Bof(0x0010));
    Record(s, 0x000A, {});
    return s;
}

// No two sheets may read the same records: a workbook whose sheet list repeats an offset
// (a thousand times in a few kilobytes), or points into the globals or into another sheet,
// is damaged; sheets listed out of their stream order are sound.
TEST(XlsReader, SheetsSharingRecordsAreRefused) {
    const struct {
        const char* what;
        std::vector<long> offsets;
        TXlsOpenResult result;
    } cases[] = {
        {"two sheets", {0, 48}, TXlsOpenResult::Opened},
        {"listed out of stream order", {48, 0}, TXlsOpenResult::Opened},
        {"one offset twice", {0, 0}, TXlsOpenResult::Damaged},
        {"one offset a thousand times", std::vector<long>(1000, 48), TXlsOpenResult::Damaged},
        {"inside another sheet", {0, 20}, TXlsOpenResult::Damaged},
        {"the globals' BOF", {0, -(20 + 2 * 14 + 4)}, TXlsOpenResult::Damaged},
    };
    for (const auto& c : cases) {
        TXlsBook book;
        EXPECT_EQ(Read(SheetList(c.offsets), book), c.result) << c.what;
    }
    TXlsBook book;
    ASSERT_EQ(Read(SheetList({48, 0}), book), TXlsOpenResult::Opened);
    ASSERT_EQ(book.Sheets.size(), 2u);
    EXPECT_EQ(book.Sheets[0].Name, "S0"); // the sheet list's order
    EXPECT_EQ(book.Sheets[1].Name, "S1");
}

TEST(XlsReader, DamagedStreamsAreRefused) {
    std::vector<std::uint8_t> one = SstHead(1);
    Put16(one, 1);
    one.insert(one.end(), {0, 'x'});
    std::vector<std::uint8_t> index0, index1;
    Put32(index0, 0);
    Put32(index1, 1);
    std::vector<std::uint8_t> mulrk = {0, 0,  2, 0, 15, 0, 2, 0, 0,
                                       0, 15, 0, 6, 0,  0, 0, 9, 0}; // last column says 9
    const auto good = Stream({one}, {{0x00FD, Cell(0, 0, index0)}});
    struct TDamage {
        const char* what;
        std::vector<std::uint8_t> stream;
        TXlsOpenResult result;
    };
    std::vector<std::uint8_t> cutHeader(good.begin(), good.end() - 2);
    std::vector<std::uint8_t> longRecord = good;
    longRecord[good.size() - 4 - 14 + 2] = 0x40; // the LABELSST claims more than the stream holds
    std::vector<std::uint8_t> tooLong = good;
    tooLong[2] = 0x21, tooLong[3] = 0x20; // 8225 bytes, more than any BIFF8 record
    std::vector<std::uint8_t> biff5 = good;
    biff5[5] = 0x05;
    const TDamage cases[] = {
        {"sound", good, TXlsOpenResult::Opened},
        {"cut inside a record header", cutHeader, TXlsOpenResult::Damaged},
        {"record past the end", longRecord, TXlsOpenResult::Damaged},
        {"record longer than BIFF8 allows", tooLong, TXlsOpenResult::Damaged},
        {"sheet offset past the end", Stream({one}, {}, 100000), TXlsOpenResult::Damaged},
        {"sheet offset onto no BOF", Stream({one}, {}, 4), TXlsOpenResult::Damaged},
        {"shared string index past the table", Stream({one}, {{0x00FD, Cell(0, 0, index1)}}),
         TXlsOpenResult::Damaged},
        {"column 256", Stream({one}, {{0x00FD, Cell(0, 256, index0)}}), TXlsOpenResult::Damaged},
        {"short cell record", Stream({one}, {{0x0203, Cell(0, 0, {1, 2})}}), TXlsOpenResult::Damaged},
        {"MULRK columns disagree", Stream({one}, {{0x00BD, mulrk}}), TXlsOpenResult::Damaged},
        {"more strings counted than stored", Stream({SstHead(5)}, {}), TXlsOpenResult::Damaged},
        {"string longer than its record", Stream({{1, 0, 0, 0, 1, 0, 0, 0, 50, 0, 0, 'x'}}, {}),
         TXlsOpenResult::Damaged},
        {"sheet without EOF", Stream({one}, {{0x00FD, Cell(0, 0, index0)}}, -1, false),
         TXlsOpenResult::Damaged},
        {"no BIFF8 workbook", biff5, TXlsOpenResult::NotOpened},
        {"empty stream", {}, TXlsOpenResult::Damaged},
    };
    for (const auto& c : cases) {
        TXlsBook book;
        EXPECT_EQ(Read(c.stream, book), c.result) << c.what;
        if (c.result != TXlsOpenResult::Opened) {
            EXPECT_TRUE(book.Sheets.empty()) << c.what;
            EXPECT_TRUE(book.Texts.empty()) << c.what;
        }
    }
}

// ---- Damaged copies of a whole file ----

TEST(XlsReader, TruncatedFilesAreRefused) {
    for (const char* name : {"CellKinds.xls", "CachedFormulas.xls"}) {
        const auto bytes = Fixture(name);
        // Every cut that loses at least one 512-byte sector of the compound file.
        for (std::size_t size = 0; size + 512 <= bytes.size(); size += 511) {
            TXlsReader reader;
            const auto result = reader.Open({bytes.begin(), bytes.begin() + static_cast<long>(size)});
            EXPECT_NE(result, TXlsOpenResult::Opened) << name << " cut to " << size;
        }
    }
}

TEST(XlsReader, CorruptedFilesAreRefused) {
    const auto bytes = Fixture("CellKinds.xls");
    const std::size_t bof = 512; // the workbook stream's first record
    ASSERT_EQ(bytes[bof], 0x09);
    struct TCorruption {
        const char* what;
        std::size_t at;
        std::vector<std::uint8_t> with;
        TXlsOpenResult result;
    };
    const TCorruption cases[] = {
        {"compound-file signature", 0, {0, 0, 0, 0}, TXlsOpenResult::NotOpened},
        {"workbook version", bof + 4, {0x00, 0x05}, TXlsOpenResult::NotOpened},
        {"record length after the BOF", bof + 20 + 2, {0xFF, 0xFF}, TXlsOpenResult::Damaged},
    };
    for (const auto& c : cases) {
        auto copy = bytes;
        std::copy(c.with.begin(), c.with.end(), copy.begin() + static_cast<long>(c.at));
        TXlsReader reader;
        EXPECT_EQ(reader.Open(copy), c.result) << c.what;
    }
    // Every byte of a small workbook overwritten in turn: read or refused, never past the
    // end of anything (AddressSanitizer watches the sanitized build).
    const auto small = Fixture("CachedFormulas.xls");
    for (std::size_t at = 0; at < small.size(); ++at) {
        auto copy = small;
        copy[at] ^= 0xA5;
        TXlsReader reader;
        if (reader.Open(copy) != TXlsOpenResult::Opened) continue;
        for (int s = 0; s < reader.SheetCount(); ++s) {
            EXPECT_LE(reader.Cells(s).size(), small.size());
        }
    }
}

} // namespace
