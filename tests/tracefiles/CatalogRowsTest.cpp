// The catalog's rows, sort keys and deletion marks.
#include "TraceFilesFixture.h"

#include "tracefiles/CatalogRows.h"

namespace {

class CatalogRowsTest : public TraceFilesTest {};

TEST_F(CatalogRowsTest, SortKeysByColumn) {
    const struct {
        int column;
        std::string text, name, key;
    } cases[] = {
        {0, "Alpha", "Alpha", "Alpha"},
        {3, "0.45", "x", "0.45"},
        {1, "Deer", "Bravo", "Deer        Bravo"},
        {1, "A category too long", "N", "A category tN"},
        {2, "950", "x", "000950"},
        {2, "2800", "x", "002800"},
        {4, "150.0", "x", "0150.0"},
        {4, "1234567", "x", "1234567"},
        {2, "", "x", "00000"},
        {5, ".308 Win", "Elk", ".308 Win            Elk"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CatalogSortKey(c.column, c.text, c.name), c.key) << c.column << " " << c.text;
}

TEST_F(CatalogRowsTest, DeleteMarksSortInRecordOrder) {
    const std::pair<int, std::string> cases[] = {{1, "000001"}, {12, "000012"}, {9999, "009999"}, {12345, "012345"},
                                                 {123456, "0123456"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(DeleteMarkText(n), text);
}

TEST_F(CatalogRowsTest, RecordOfTheOtherUnitSystemIsConverted) {
    // An English record listed by a metric program, and the reverse.
    const struct {
        bool recordMetric;
        const char *mv, *wgt, *listedMV, *listedWgt;
    } cases[] = {
        {false, "2800", "150.0", "853", "9.72"},
        {true, "853", "9.72", "2799", "150.0"},
    };
    for (const auto& c : cases) {
        SetUnits(c.recordMetric, c.recordMetric);
        FillTrace(1, "Converted");
        SharedState.TraceInputs[1][tf::MuzzleVel] = c.mv;
        SharedState.TraceInputs[1][tf::BulletWgt] = c.wgt;
        SharedState.TraceInputs[1][tf::Caliber] = " .308 Win ";
        PackTraceRecord(1);
        SetUnits(!c.recordMetric, !c.recordMetric, ',');
        const TCatalogRow row = CatalogRowFromRecord(7);
        EXPECT_EQ(row.RecNo, 7);
        EXPECT_EQ(row.Name, "Converted");
        EXPECT_EQ(row.Category, "Hunting");
        EXPECT_EQ(row.MV, N(c.listedMV));
        EXPECT_EQ(row.Wgt, N(c.listedWgt));
        EXPECT_EQ(row.BC, "0,475"); // repaired to the program's separator, not converted
        EXPECT_EQ(row.Caliber, ".308 Win");
    }
}

TEST_F(CatalogRowsTest, RowsOfTheDatabase) {
    WriteDatabase({"One", "Two", "Three"});
    const TCatalogRows read = ReadCatalogRows();
    EXPECT_EQ(read.Status, TTraceFileStatus::Sound);
    const auto& rows = read.Rows;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].Name, "Three");
    EXPECT_EQ(rows[2].RecNo, 3);
    EXPECT_EQ(rows[0].MV, "2850");
    WriteBytes("TraceDB.Dat", {});
    EXPECT_TRUE(ReadCatalogRows().Rows.empty());
    EXPECT_TRUE(host.messages.empty());
}

} // namespace
