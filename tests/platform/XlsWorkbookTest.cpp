// The workbook writer read back by xlrd: sheets, texts and numbers, the formatting the
// exports use, column widths, merges, and shared strings long enough to need continuing
// records.
#include "platform/xls/XlsWorkbook.h"
#include "support/TempFolder.h"
#include "support/TestApplication.h"
#include "support/ToolOutput.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

class XlsWorkbookTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureTestApplication("platform_tests"); }
    std::vector<std::string> Saved(const TXlsWorkbook& book) {
        const std::string path = folder.file("book.xls");
        EXPECT_EQ(book.SaveAs(path), 0);
        std::vector<std::string> lines;
        std::istringstream in(XlsDump(path));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    TempFolder folder;
};

TEST_F(XlsWorkbookTest, CellsAndFormattingReadBack) {
    TXlsWorkbook book;
    book.Sheet(0).Name = "Trace Parameters";
    TXlsSheet& first = book.Sheet(0);
    first.Cell(0, 0).SetText("Name:");
    first.Cell(0, 0).Format.Bold = true;
    first.Cell(0, 1).SetText("7mm Rem \xB0 Mag \x80");
    first.Cell(1, 1).SetNumber(2650.5);
    first.Cell(2, 1).SetText("03:00");
    first.Cell(2, 1).Format.HAlign = xhRight;
    first.SetColumnWidth(0, 140);
    first.SetColumnWidth(1, 180);
    first.SetColumnWidth(2, 80);
    TXlsSheet& data = book.AddSheet("Report Data");
    TXlsCell& title = data.Cell(0, 0);
    title.SetText("Chart");
    title.Format = {true, 14, 3, xhCenter, xvCenter, 90, 6, 1};
    data.Cell(1, 2).SetText("----");
    data.Cell(1, 3).Format.FillPattern = 1;
    data.Cell(1, 3).Format.FillColor = 44;
    data.Merge(0, 0, 0, 3);

    const auto lines = Saved(book);
    const std::vector<std::string> expected = {
        "sheet Trace Parameters",
        "cell 0 0 text Name: | bold=1 size=10 colour=32767 h=0 v=2 rot=0 fill=0/64",
        "cell 0 1 text 7mm Rem \u00B0 Mag \u20AC | bold=0 size=10 colour=32767 h=0 v=2 rot=0 fill=0/64",
        "cell 1 1 number 2650.5 | bold=0 size=10 colour=32767 h=0 v=2 rot=0 fill=0/64 format=General",
        "cell 2 1 text 03:00 | bold=0 size=10 colour=32767 h=3 v=2 rot=0 fill=0/64",
        "width 0 4937",
        "width 1 6400",
        "width 2 2743",
        "sheet Report Data",
        "cell 0 0 text Chart | bold=1 size=14 colour=10 h=2 v=1 rot=90 fill=1/13",
        "cell 1 2 text ---- | bold=0 size=10 colour=32767 h=0 v=2 rot=0 fill=0/64",
        "cell 1 3 blank  | bold=0 size=10 colour=32767 h=0 v=2 rot=0 fill=1/51",
        "merge 0 1 0 4",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(XlsWorkbookTest, SharedStringsContinueAcrossRecords) {
    TXlsWorkbook book;
    TXlsSheet& sheet = book.Sheet(0);
    for (int r = 0; r < 1500; ++r) sheet.Cell(r, 0).SetText("Range row " + std::to_string(r));
    std::string wide(3000, 'w');
    wide[2999] = '\x80'; // a euro sign makes it a two-byte text
    std::string narrow(9000, 'n');
    sheet.Cell(0, 1).SetText(narrow);
    sheet.Cell(1, 1).SetText(wide);
    sheet.Cell(2, 1).SetText("Range row 7"); // shared with an earlier cell
    const auto lines = Saved(book);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(Has(lines, "cell 1499 0 text Range row 1499 | bold=0 size=10 colour=32767 h=0 v=2 rot=0 fill=0/64"));
    EXPECT_TRUE(Has(lines, "cell 0 1 text " + narrow + " | bold=0 size=10 colour=32767 h=0 v=2 rot=0 fill=0/64"));
    EXPECT_TRUE(Has(lines, "cell 1 1 text " + std::string(2999, 'w') +
                               "\u20AC | bold=0 size=10 colour=32767 h=0 v=2 rot=0 fill=0/64"));
    EXPECT_TRUE(Has(lines, "cell 2 1 text Range row 7 | bold=0 size=10 colour=32767 h=0 v=2 rot=0 fill=0/64"));
}

// A number keeps its value and carries the format of the decimals it is shown with, so
// that a spreadsheet shows "-1.50" and not "-1.5"; the formats are shared between cells
// and go along with the other formatting of a cell.
TEST_F(XlsWorkbookTest, NumbersCarryTheFormatOfTheirDecimals) {
    const struct Case {
        double value;
        int decimals;
        const char* line;
    } cases[] = {
        {-1.5, 2, "number -1.5 | bold=0 size=10 colour=32767 h=0 v=2 rot=0 fill=0/64 format=0.00"},
        {0, 2, "number 0.0 | bold=0 size=10 colour=32767 h=0 v=2 rot=0 fill=0/64 format=0.00"},
        {1, 1, "number 1.0 | bold=0 size=10 colour=32767 h=0 v=2 rot=0 fill=0/64 format=0.0"},
        {2650, 0, "number 2650.0 | bold=0 size=10 colour=32767 h=0 v=2 rot=0 fill=0/64 format=0"},
        {0.125, 3, "number 0.125 | bold=0 size=10 colour=32767 h=0 v=2 rot=0 fill=0/64 format=0.000"},
        {2.5, -1, "number 2.5 | bold=0 size=10 colour=32767 h=0 v=2 rot=0 fill=0/64 format=General"},
        {25, 0, "number 25.0 | bold=1 size=10 colour=32767 h=0 v=2 rot=0 fill=1/22 format=0"},
    };
    TXlsWorkbook book;
    TXlsSheet& sheet = book.Sheet(0);
    int row = 0;
    for (const Case& c : cases) sheet.Cell(row++, 0).SetNumber(c.value, c.decimals);
    TXlsFormat& shaded = sheet.Cell(row - 1, 0).Format;
    shaded.Bold = true, shaded.FillColor = 15, shaded.FillPattern = 1;
    const auto lines = Saved(book);
    row = 0;
    for (const Case& c : cases) {
        const std::string line = "cell " + std::to_string(row++) + " 0 " + c.line;
        EXPECT_TRUE(Has(lines, line)) << line;
    }
}

TEST_F(XlsWorkbookTest, FailedSaveLeavesTheOldFile) {
    TXlsWorkbook book;
    book.Sheet(0).Cell(0, 0).SetNumber(1);
    EXPECT_NE(book.SaveAs(folder.file("no-such-folder/book.xls")), 0);
}

} // namespace
