// Scale > Meters and Scale > Yards convert every trace's zero range. The range the user
// saw must come back when the unit is switched back, in the program and across a restart
// in between, however often the unit is switched.
#include "RecalcFixture.h"

#include "core/SharedState.h"
#include "editor/TraceForm.h"

#include <QLineEdit>

namespace {

// The zero ranges of three traces as their windows show them: a match rifle zeroed at
// 100, a long-range rifle at 200 or 183, a hunting rifle at 275 or 251.
struct TRangeCase {
    const char* name;
    bool startInMeters;
    const char* zeroRanges[3];
    bool restartBetween; // the program exits and starts again between the two switches
};

const TRangeCase RangeCases[] = {
    {"YardsThenMeters", false, {"100", "200", "275"}, false},
    {"MetersThenYards", true, {"100", "183", "251"}, false},
    {"YardsThenMetersWithRestart", false, {"100", "200", "275"}, true},
    {"MetersThenYardsWithRestart", true, {"100", "183", "251"}, true},
    // At the bounds of a conversion: 10 yards is 9.144 meters, shown as the least zero
    // range of 10; 2400 meters is 2624.7 yards, shown as the most a conversion gives,
    // 2500, and so is 6000 meters, 6561.7 yards, also in the restart file; a range typed
    // in yards above that comes back as typed.
    {"YardsAtTheBounds", false, {"10", "6000", "2600"}, false},
    {"MetersAtTheBounds", true, {"10", "6000", "2400"}, false},
    {"YardsAtTheBoundsWithRestart", false, {"10", "6000", "2600"}, true},
    {"MetersAtTheBoundsWithRestart", true, {"10", "6000", "2400"}, true},
};

class RangeUnitSwitchTest : public RecalcTest, public ::testing::WithParamInterface<TRangeCase> {
protected:
    void Switch(bool toMeters) { Item(toMeters ? "ScaleMeters" : "ScaleYards")->trigger(); }

    void ExpectRangesAsShown(const char* when) {
        for (int t = 1; t <= 3; ++t)
            EXPECT_EQ(SharedState.TraceInputs[t][tf::ZeroRange].str(), GetParam().zeroRanges[t - 1])
                << when << ", trace " << t;
        if (auto* window = qobject_cast<TTraceForm*>(TraceForms[1].data())) {
            EXPECT_EQ(window->Edit(fn::ZeroRange)->text().toStdString(), GetParam().zeroRanges[0]) << when;
        }
        EXPECT_EQ(Messages().shownTexts, std::vector<std::string>{}) << when;
    }
};

TEST_P(RangeUnitSwitchTest, EveryZeroRangeComesBackAsItWasShown) {
    const TRangeCase& c = GetParam();
    StartWithTraces({1});
    if (c.startInMeters) Switch(true);
    for (int t = 1; t <= 3; ++t) SharedState.TraceInputs[t][tf::ZeroRange] = c.zeroRanges[t - 1];

    for (int round = 0; round < 2; ++round) {
        Switch(!c.startInMeters);
        if (c.restartBetween) {
            Exit();
            Start();
            Messages().shownTexts.clear(); // the test folder's start-up notes, as at the first start
            ASSERT_EQ(SharedState.RangeInMeters, !c.startInMeters);
        }
        Switch(c.startInMeters);
        ExpectRangesAsShown(round == 0 ? "after one switch and back" : "after a second switch and back");
    }
}

INSTANTIATE_TEST_SUITE_P(BothWays, RangeUnitSwitchTest, ::testing::ValuesIn(RangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
