// The Explore window's target picture on synthetic results: golden pictures of a 715 x 475
// target, strike marks between result steps and shifted by the windage, no mark beyond
// the scale, the strike-area circle, and the automatic target size after a scale change.
#include "ExploreFixture.h"

#include "core/RangeSteps.h"
#include "core/ResultData.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"

#include <QImage>
#include <QLineEdit>
#include <cstdlib>

namespace {

class ExploreTarget : public ExploreTest {
protected:
    void SetUp() override {
        ExploreTest::SetUp();
        StartWithTraces({1, 2});
        ViewSettings.TravisorTrace = 1;
        OpenExplore();
        TimerAt(ticks.tick + 1000);
        ViewSettings.TravisorPlotTrace = {false, true, true, false};
        ViewSettings.TravisorTargetRange = 100;
        ViewSettings.TravisorTargetSize = 1; // 10 inches
        ViewSettings.TravisorTargetSizeSaved = -1;
        ViewSettings.TravisorWindageAdj = 0;
        ViewSettings.TravisorStrikeRadius = 10;
        ViewSettings.TravisorPlotPaths = true;
        ViewSettings.TravisorStrikeAreas = false;
        Fill(1, [](int i) { return -i / 20.0; }, [](int i) { return i / 50.0; });
        Fill(2, [](int i) { return 2 - i / 25.0; }, [](int i) { return -i / 100.0; });
        explore->Target().SetSizedForScale(SharedState.RangeScaleMax[static_cast<std::size_t>(SharedState.RangeScale)]);
    }
    // Path and drift rows of a trace (inches), every other result left as computed.
    static void Fill(int t, double (*path)(int), double (*drift)(int)) {
        for (int i = 0; i < ResultStepCount; ++i) {
            SharedState.ResultPath.Edit(t)[i] = path(i);
            SharedState.ResultDrift.Edit(t)[i] = drift(i);
        }
        BuildResultData();
    }
    QImage Draw() {
        explore->DrawTarget(CurrentResultData(), 715, 475);
        return explore->Target().Bitmap();
    }
    // The centre of the pixels in a trace's colour (its dot, with the paths off).
    QPointF MarkOf(const QImage& image, int t, int* count = nullptr) const {
        const QRgb colour = explore->TraceColor(static_cast<std::size_t>(t)).rgb();
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 100; x < image.width(); ++x) { // the legend at the left edge is left out
                if (image.pixel(x, y) == colour) sx += x, sy += y, ++n;
            }
        }
        if (count) *count = n;
        return n ? QPointF(sx / n, sy / n) : QPointF(-1, -1);
    }
    // Compares with the stored picture; QM_WRITE_GOLDEN=1 stores it instead.
    void ExpectGolden(const QImage& image, const char* name) {
        const QString path = QString(QM_FIXTURES) + "/" + name;
        if (std::getenv("QM_WRITE_GOLDEN")) {
            ASSERT_TRUE(image.save(path, "PNG"));
        }
        const QImage golden = QImage(path).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(golden.size(), image.size()) << name;
        int differing = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) differing += image.pixel(x, y) != golden.pixel(x, y);
        // Room for a glyph rendered a shade differently, not for a ring, a path or a mark.
        EXPECT_LE(differing, 40) << name;
    }
};

TEST_F(ExploreTarget, GoldenPicturesOfTheRingsPathsMarksAndLegend) {
    const QImage dots = Draw();
    EXPECT_EQ(explore->Target().RingRadius(), (std::array<int, 5>{228, 183, 138, 93, 48}));
    EXPECT_DOUBLE_EQ(explore->Target().PxPerUnit(), 22.8);
    // The rings are filled with the target colour, outermost first; the centre is marked.
    EXPECT_EQ(dots.pixelColor(357 + 200, 237), QColor(0xFF, 0xFF, 0xD7));
    EXPECT_EQ(dots.pixelColor(353, 233), QColor(Qt::black));
    EXPECT_EQ(dots.pixelColor(2, 2), QColor(Qt::white));
    ExpectGolden(dots, "ExploreTarget715x475.png");
    ViewSettings.TravisorStrikeAreas = true;
    ExpectGolden(Draw(), "ExploreTargetAreas715x475.png");
}

TEST_F(ExploreTarget, StrikeMarksFollowTheRangeTheWindageAndTheScale) {
    ViewSettings.TravisorPlotPaths = false;
    ViewSettings.TravisorPlotTrace = {false, true, false, false};
    struct Case {
        const char* what;
        int scale, range, windage, size;
        QPointF mark; // (-1, -1): no mark
    };
    // Scale 4: 1-yard rows; trace 1 at 100 yards is 2 in right and 5 in low: 45.6 and 114 px.
    // Scale 9 (3000 yards, 5-yard rows) with a 50 in step of the path between 125 and 130.
    const Case cases[] = {
        {"at a row", 4, 100, 0, 1, {403, 351}},
        {"one MOA left", 4, 100, -20, 1, {379, 351}},
        {"beyond the scale", 4, 600, 0, 1, {-1, -1}},
        {"exact row 25", 9, 125, 0, 7, {357, 237}},
        {"between rows 25 and 26", 9, 127, 0, 7, {357, 298}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SharedState.RangeScale = c.scale;
        if (c.scale == 9) Fill(1, [](int i) { return i <= 25 ? 0.0 : -50.0; }, [](int) { return 0.0; });
        explore->Target().SetSizedForScale(SharedState.RangeScaleMax[static_cast<std::size_t>(SharedState.RangeScale)]);
        ViewSettings.TravisorTargetRange = c.range;
        ViewSettings.TravisorTargetSize = c.size;
        ViewSettings.TravisorWindageAdj = c.windage;
        const QPointF mark = MarkOf(Draw(), 1);
        EXPECT_NEAR(mark.x(), c.mark.x(), 1.0);
        EXPECT_NEAR(mark.y(), c.mark.y(), 1.0);
    }
}

TEST_F(ExploreTarget, StrikeAreasAreCirclesOfTheStrikeRadius) {
    ViewSettings.TravisorPlotPaths = false;
    ViewSettings.TravisorPlotTrace = {false, true, false, false};
    ViewSettings.TravisorStrikeAreas = true;
    // Position 10 is 0.5 MOA: at 100 yards 0.52 in, 12 pixels at 22.8 px per inch.
    const QImage image = Draw();
    const QRgb colour = explore->TraceColor(1).rgb();
    int left = 10000, right = -1;
    for (int x = 100; x < image.width(); ++x)
        if (image.pixel(x, 351) == colour) left = std::min(left, x), right = std::max(right, x);
    EXPECT_NEAR(left, 403 - 12, 1);
    EXPECT_NEAR(right, 403 + 12, 1);
    // A radius far below a pixel still draws a circle of 2.
    ViewSettings.TravisorTargetSize = 24; // 25000 in: under 0.01 px per inch
    int count = 0;
    MarkOf(Draw(), 1, &count);
    EXPECT_GT(count, 4);
}

TEST_F(ExploreTarget, TheSizeFollowsTheScaleOnceTheSavedSizeIsUsed) {
    Fill(1, [](int i) { return -i / 2.0; }, [](int) { return 2.0; }); // 50.04 in off at 100 yards
    ViewSettings.TravisorTargetSizeSaved = 12;
    SharedState.RangeScale = 5;
    BuildResultData(); // as the recalculation for the new scale builds it
    Draw();
    EXPECT_EQ(ViewSettings.TravisorTargetSize, 12); // the size the window was closed with, once
    EXPECT_EQ(ViewSettings.TravisorTargetSizeSaved, -1);
    SharedState.RangeScale = 4;
    BuildResultData();
    Draw();
    EXPECT_EQ(ViewSettings.TravisorTargetSize, 7); // the first size above 50.04: 75 in
    EXPECT_EQ(Control<QLineEdit>("EditMagTarget")->text(), "75 in");
    SharedState.RangeScale = 4;
    ViewSettings.TravisorTargetSize = 3;
    Draw();
    EXPECT_EQ(ViewSettings.TravisorTargetSize, 3); // no scale change: the chosen size stays
}

} // namespace
