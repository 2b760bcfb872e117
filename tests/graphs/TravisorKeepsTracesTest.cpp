// The Explore window leaves the traces it shows as they were typed: opening it, running its
// delayed pass, switching its trace tabs, activating it with stale results and reopening
// it at the next start (also after a switch to the other unit system and back) change
// no input of three traces typed with values the bars cannot hold exactly, in either unit
// system. Only a moved bar writes, with the field's own decimals and limits.
#include "ExploreFixture.h"

#include "core/DesktopSettings.h"
#include "core/ProgramState.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "editor/TraceWindows.h"
#include "platform/Messages.h"
#include "shell/TraceWindow.h"

#include <QAction>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <span>
#include <string>
#include <vector>

namespace {

struct TTyped {
    int trace, field;
    const char* text;
};

// Hunting loads as a user types them: winds, temperatures and altitudes between the bars'
// steps or beyond their ends, a trace that solves its zeroed range from a typed sight
// adjustment, decimals wherever the fields take them.
const TTyped EnglishTraces[] = {
    {1, tf::TraceName, "270 Win 130"}, {1, tf::MuzzleVel, "3060"}, {1, tf::BC, "0.416"},
    {1, tf::BulletWgt, "130.0"},       {1, tf::Altitude, "5280"},  {1, tf::Temperature, "47"},
    {1, tf::Pressure, "24.86"},        {1, tf::Humidity, "35"},    {1, tf::WindSpeed, "7"},
    {1, tf::WindClock, "04:10"},       {1, tf::ZeroRange, "200"},  {1, tf::RangeSlope, "-5"},
    {2, tf::TraceName, "6.5 CM 143"},  {2, tf::MuzzleVel, "2710"}, {2, tf::BC, "0.625"},
    {2, tf::SightAdj, "2.25"},         {2, tf::Temperature, "12"}, {2, tf::WindSpeed, "13"},
    {2, tf::WindClock, "10:30"},       {2, tf::Altitude, "1150"},
    {3, tf::TraceName, "300 WM 190"},  {3, tf::MuzzleVel, "2885"}, {3, tf::BC, "0.533"},
    {3, tf::Altitude, "14000"},        {3, tf::Temperature, "-8"}, {3, tf::WindSpeed, "3"},
    {3, tf::WindClock, "07:20"},       {3, tf::ZeroRange, "300"},
};
const TTyped MetricTraces[] = {
    {1, tf::TraceName, "270 Win 130"}, {1, tf::MuzzleVel, "933"},    {1, tf::BC, "0.416"},
    {1, tf::BulletWgt, "8.42"},        {1, tf::Altitude, "350"},     {1, tf::Temperature, "22.2"},
    {1, tf::Pressure, "742.5"},        {1, tf::Humidity, "35"},      {1, tf::WindSpeed, "4.5"},
    {1, tf::WindClock, "03:00"},       {1, tf::ZeroRange, "200"},
    {2, tf::TraceName, "6.5 CM 143"},  {2, tf::MuzzleVel, "826"},    {2, tf::BC, "0.625"},
    {2, tf::SightAdj, "2.25"},         {2, tf::Temperature, "-3.5"}, {2, tf::WindSpeed, "2.3"},
    {2, tf::WindClock, "10:30"},       {2, tf::Altitude, "1250"},
    {3, tf::TraceName, "300 WM 190"},  {3, tf::MuzzleVel, "879"},    {3, tf::BC, "0.533"},
    {3, tf::Altitude, "4100"},         {3, tf::Temperature, "31.4"}, {3, tf::WindSpeed, "6.1"},
    {3, tf::WindClock, "07:20"},       {3, tf::ZeroRange, "300"},
};

// Every input of the three traces, trace by trace: the record's fields, the spin-drift and
// Coriolis texts, the Find mode and what each trace window shows.
constexpr std::size_t WindowTextsAt = 52 + 5 + 1; // where a trace's window texts begin

std::vector<std::string> TracesNow() {
    std::vector<std::string> texts;
    for (int t = 1; t <= 3; ++t) {
        const auto slot = static_cast<std::size_t>(t);
        for (int f = 0; f < 52; ++f) texts.push_back(SharedState.TraceInputs[slot][f].str());
        for (int j = 1; j <= 5; ++j) texts.push_back(SharedState.SpinDriftInputs[slot][static_cast<std::size_t>(j)]);
        texts.push_back(std::to_string(SharedState.TraceFindModes[slot]));
        for (int n = 1; n <= fn::LastRecordField; ++n)
            texts.push_back(TraceForms[slot] ? TraceForms[slot]->FieldText(n) : "no window");
    }
    return texts;
}

class ExploreKeepsTraces : public ExploreTest, public ::testing::WithParamInterface<bool> {
protected:
    // Each trace typed into its window and slot, kept by the program through one run's end
    // and the next start, as every trace it holds is, and computed as the user's "Full
    // re-calculate" does, so that the solved values stand.
    void TypeTraces() {
        for (const TTyped& c : GetParam() ? std::span<const TTyped>(MetricTraces) : std::span<const TTyped>(EnglishTraces)) {
            SharedState.TraceInputs[c.trace][c.field] = c.text;
            TraceForms[static_cast<std::size_t>(c.trace)]->ShowFieldText(c.field + 1, c.text);
        }
        SharedState.TraceFindModes[2] = fmZeroedRange;
        Restart(false);
        form->Recalc().Recalculate1Click();
    }
    // The program ends with the desktop recorded and starts again from its restart file,
    // which reopens the trace windows and the Explore window when it was open.
    void Restart(bool withExplore = true) {
        if (form) {
            form->ExitProgramClick();
            form.reset();
        }
        ResetProgramState();
        form = std::make_unique<TMainForm>(folder.folder());
        InstallTraceWindows(*form);
        form->RegisterView(TViewId::Explore, TravisorViewFactory());
        form->resize(1000, 800);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->Desktop().RestoreDesktop();
        explore = qobject_cast<TTravisorForm*>(form->View(TViewId::Explore));
        ASSERT_EQ(explore != nullptr, withExplore);
    }
    // Explore's delayed pass, as the timer runs it once the sliders have rested.
    void RestedPass() { TimerAt(ticks.tick + 1000); }
    // The unit system switched as its menu item does, confirmed, which ends the program.
    void SwitchUnits(const char* item) {
        TMessageService::Instance().scriptedAnswers = {mrOk};
        form->Item(item)->trigger();
        form.reset();
        Restart();
        RestedPass();
    }
    void ExpectUnchanged(const std::vector<std::string>& typed, const char* step) {
        SCOPED_TRACE(step);
        const std::vector<std::string> now = TracesNow();
        ASSERT_EQ(now.size(), typed.size());
        for (std::size_t i = 0; i < now.size(); ++i) EXPECT_EQ(now[i], typed[i]) << "input " << i;
    }
};

TEST_P(ExploreKeepsTraces, NoInputChangesUntilABarIsMoved) {
    const bool metric = GetParam();
    StartWithTraces({1, 2, 3}, metric);
    DesktopSettings.AutoRestoreDesktop = true;
    TypeTraces();
    ViewSettings.TravisorTrace = 1;
    const std::vector<std::string> typed = TracesNow();

    ASSERT_NE(OpenExplore(), nullptr);
    RestedPass();
    ExpectUnchanged(typed, "opened");
    for (int tab : {1, 2, 0}) {
        explore->findChild<QTabBar*>("TabSetSelectTrace")->setCurrentIndex(tab);
        RestedPass();
    }
    ExpectUnchanged(typed, "every trace tab chosen in turn");
    MarkResultsStale();
    explore->FormActivate();
    RestedPass();
    ExpectUnchanged(typed, "activated with stale results");

    Restart();
    RestedPass();
    ExpectUnchanged(typed, "reopened at the next start");
    // To the other unit system and back with the window open at each start.
    SwitchUnits(metric ? "Englishsystem1" : "Metricsystem1");
    SwitchUnits(metric ? "Metricsystem1" : "Englishsystem1");
    ExpectUnchanged(typed, "the unit system switched there and back");

    // A moved bar writes, the others stay.
    Control<QSlider>("TrackBarTemp")->setValue(Control<QSlider>("TrackBarTemp")->value() + 1);
    std::vector<std::string> moved = typed;
    moved[tf::Temperature] = metric ? "21.5" : "46";
    moved[WindowTextsAt + tf::Temperature] = moved[tf::Temperature];
    ExpectUnchanged(moved, "the temperature bar moved one step down");
}

INSTANTIATE_TEST_SUITE_P(UnitSystems, ExploreKeepsTraces, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Metric" : "English"; });

} // namespace
