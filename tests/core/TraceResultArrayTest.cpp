// The engine's result rows and the records that share them: a write never reaches a row
// someone else holds, a row written in part keeps the rest, and a row put back is shared again.
#include "core/TraceResultArray.h"

#include <gtest/gtest.h>

namespace {

TEST(TraceResultArray, WritesNeverReachARowSomeoneElseHolds) {
    TTraceResultArray rows;
    rows.Edit(1)[7] = 5;
    const TTraceResultRow* first = &rows[1];
    EXPECT_EQ(&rows.Edit(1), first) << "a row nobody shares is written in place";

    const TSharedResultRow held = rows.Share(1);
    rows.Edit(1)[7] = 6;
    EXPECT_EQ((*held)[7], 5);
    EXPECT_EQ(rows[1][7], 6);
    EXPECT_EQ(rows[2][7], 0) << "another slot is untouched";
    EXPECT_EQ(ZeroResultRow()->at(7), 0) << "the shared row of zeros is never written";
}

TEST(TraceResultArray, ARowWrittenInPartKeepsTheValuesAfterThePart) {
    TTraceResultArray rows;
    auto& row = rows.Edit(3);
    for (std::size_t k = 0; k < row.size(); ++k) row[k] = static_cast<double>(k);
    const TSharedResultRow held = rows.Share(3);
    const struct {
        int count;
        std::size_t firstKept;
    } cases[] = {{10, 10}, {0, 0}, {-4, 0}, {ResultStepCount, ResultStepCount}, {ResultStepCount + 9, ResultStepCount}};
    for (const auto& c : cases) {
        rows.Restore(3, held);
        auto& written = rows.Overwrite(3, c.count);
        ASSERT_NE(&written, held.get()) << c.count;
        for (std::size_t k = c.firstKept; k < written.size(); ++k) ASSERT_EQ(written[k], static_cast<double>(k)) << k;
        for (int k = 0; k < std::min(c.count, ResultStepCount); ++k) written[static_cast<std::size_t>(k)] = -1;
        EXPECT_EQ((*held)[0], 0) << "the held row keeps its values";
    }
}

TEST(TraceResultArray, ARowPutBackIsSharedAndComparedByValue) {
    TTraceResultArray rows, other;
    rows.Edit(0)[1] = 2;
    const TSharedResultRow before = rows.Share(0);
    rows.Edit(0)[1] = 3;
    EXPECT_FALSE(rows == other);
    rows.Restore(0, before);
    EXPECT_EQ(&rows[0], before.get());
    other.Edit(0)[1] = 2;
    EXPECT_TRUE(rows == other) << "equal values in rows of their own";
    rows.Edit(0)[1] = 4;
    EXPECT_EQ((*before)[1], 2) << "a row put back is copied before the next write";
}

} // namespace
