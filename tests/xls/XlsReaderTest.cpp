// The workbook reader against workbooks written by other programs (xlwt and LibreOffice,
// made by the scripts beside the fixtures), against record streams built here for the
// kinds those programs do not write, and against damaged copies.
#include "platform/xls/XlsReader.h"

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

// A stream of one sheet "S": the globals with the given shared-string records, then the
// sheet's cell records. `sheetOffset` replaces the sheet's true offset when not -1.
std::vector<std::uint8_t> Stream(const std::vector<std::vector<std::uint8_t>>& sst,
                                 const std::vector<std::pair<int, std::vector<std::uint8_t>>>& cells,
                                 long sheetOffset = -1, bool withEof = true) {
    std::vector<std::uint8_t> s;
    Record(s, 0x0809, Bof(0x0005));
    const std::size_t boundSheet = s.size();
    Record(s, 0x0085, {0, 0, 0, 0, 0, 0, 1, 0, 'S'});
    for (std::size_t i = 0; i < sst.size(); ++i)
        Record(s, i == 0 ? 0x00FC : 0x003C, sst[i]);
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

TXlsOpenResult Read(const std::vector<std::uint8_t>& s, std::vector<TXlsSheet>& sheets) {
    return ReadWorkbookStream(s.data(), s.size(), sheets);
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
    std::vector<TXlsSheet> sheets;
    const auto s = Stream({sst, cont}, {{0x00FD, Cell(0, 0, sstCell0)},
                                        {0x00FD, Cell(0, 1, sstCell1)},
                                        {0x0204, Cell(1, 0, label)},
                                        {0x0006, Cell(2, 0, formula)},
                                        {0x04BC, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, // shared formula between
                                        {0x0207, text},
                                        {0x003C, textRest},
                                        {0x0205, Cell(3, 0, {0, 1})}}); // #NULL!
    ASSERT_EQ(Read(s, sheets), TXlsOpenResult::Opened);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].Name, "S");
    const std::vector<std::string> texts = {"abc\x80", "z", "Lab", "ok", "#NULL!"};
    ASSERT_EQ(sheets[0].Cells.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(sheets[0].Cells[i].Text, texts[i]) << i;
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
        std::vector<TXlsSheet> sheets;
        EXPECT_EQ(Read(c.stream, sheets), c.result) << c.what;
        if (c.result != TXlsOpenResult::Opened) {
            EXPECT_TRUE(sheets.empty()) << c.what;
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
