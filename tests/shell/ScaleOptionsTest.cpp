// The Scale menu and the range unit, the unit system, the option toggles, colour presets
// and sight-adjust units of the Options menu.
#include "RecalcFixture.h"

#include "core/DesktopSettings.h"
#include "core/SettingsIni.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "editor/TraceForm.h"
#include "platform/Colors.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace {

QString ScaleCaption(const TMainForm& form) { return form.Item("ScaleFlag")->text(); }

TEST_F(RecalcTest, ScaleChoiceWithoutViewsMarksResultsStale) {
    StartWithTraces({1});
    Item("Recalculate1")->trigger();
    ASSERT_EQ(SharedState.ResultsStale, 0);
    Item("Scale1000")->trigger();
    EXPECT_EQ(SharedState.RangeScale, 5);
    EXPECT_EQ(ScaleCaption(*form), QStringLiteral("&Scale: 1000 Yards"));
    EXPECT_TRUE(Item("Scale1000")->isChecked());
    EXPECT_FALSE(Item("Scale500")->isChecked());
    EXPECT_TRUE(Item("ScaleYards")->isChecked());
    EXPECT_EQ(SharedState.ResultsStale, 1); // a view opened later recalculates for the new scale
    EXPECT_TRUE(Refreshes().empty());
}

TEST_F(RecalcTest, ScaleChoiceWithAViewOpenRecalculates) {
    StartWithTraces({1});
    form->ReportTraces1Click();
    Item("Recalculate1")->trigger();
    Refreshes();
    Item("Scale2000")->trigger();
    EXPECT_EQ(Refreshes(), std::vector<std::string>{"View6 RefreshView"});
    EXPECT_EQ(SharedState.ResultsStale, 0);
}

TEST_F(RecalcTest, RangeUnitConvertsEveryZeroRange) {
    StartWithTraces({1});
    SharedState.TraceInputs[1][tf::ZeroRange] = "10";
    SharedState.TraceInputs[2][tf::ZeroRange] = "300";
    auto* window = qobject_cast<TTraceForm*>(TraceForms[1].data());
    Item("ScaleMeters")->trigger();
    EXPECT_TRUE(SharedState.RangeInMeters);
    EXPECT_EQ(SharedState.TraceInputs[1][tf::ZeroRange].str(), "10"); // 9.144 raised to 10
    EXPECT_EQ(SharedState.TraceInputs[2][tf::ZeroRange].str(), "274");
    EXPECT_EQ(window->Edit(6)->text(), QStringLiteral("10"));
    EXPECT_EQ(window->FieldUnitLabel(6)->text(), QStringLiteral("meters"));
    EXPECT_TRUE(ScaleCaption(*form).endsWith(QStringLiteral(" Meters")));
    EXPECT_TRUE(DesktopSettings.RangeInMetersAtNextStart);

    SharedState.TraceInputs[1][tf::ZeroRange] = "2400";
    SharedState.TraceInputs[3][tf::ZeroRange] = "";
    Item("ScaleYards")->trigger();
    EXPECT_FALSE(SharedState.RangeInMeters);
    EXPECT_EQ(SharedState.TraceInputs[1][tf::ZeroRange].str(), "2500"); // 2624.7 lowered to 2500
    // Yards have no lower bound: an empty range becomes 0, though a typed 0 is refused.
    EXPECT_EQ(SharedState.TraceInputs[3][tf::ZeroRange].str(), "0");
    EXPECT_TRUE(Messages().shownTexts.empty());
    EXPECT_EQ(window->FieldUnitLabel(6)->text(), QStringLiteral("yards"));
    // Yards again changes nothing.
    Item("ScaleYards")->trigger();
    EXPECT_EQ(SharedState.TraceInputs[1][tf::ZeroRange].str(), "2500");
}

TEST_F(RecalcTest, UnitSystemChangeAsksAndEndsTheProgram) {
    StartWithTraces({});
    Messages().scriptedAnswers = {mrCancel};
    Item("Metricsystem1")->trigger();
    EXPECT_FALSE(DesktopSettings.MetricAtNextStart);
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(Messages().shownTexts.size(), 1u);
    EXPECT_EQ(Messages().shownTexts[0], "You have selected to change to the Metric system.\r\n"
                                        "If you click OK, the program exits and will then\r\n"
                                        "be in the Metric system when it is next started.");
    // The English system is in use already: nothing is asked.
    Item("Englishsystem1")->trigger();
    EXPECT_EQ(Messages().shownTexts.size(), 1u);
    Messages().scriptedAnswers = {mrOk};
    Item("Metricsystem1")->trigger();
    EXPECT_TRUE(DesktopSettings.MetricAtNextStart);
    EXPECT_TRUE(DesktopSettings.RangeInMetersAtNextStart);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(RecalcTest, OptionTogglesFlipAndCheck) {
    StartWithTraces({});
    const bool restore = DesktopSettings.AutoRestoreDesktop, hints = DesktopSettings.ShowHints;
    Item("Autorestoredesktop1")->trigger();
    Item("Helpfulhints1")->trigger();
    EXPECT_EQ(DesktopSettings.AutoRestoreDesktop, !restore);
    EXPECT_EQ(DesktopSettings.ShowHints, !hints);
    EXPECT_EQ(Item("Autorestoredesktop1")->isChecked(), !restore);
    EXPECT_EQ(Item("Helpfulhints1")->isChecked(), !hints);

    ViewSettings.ShowClassicViews = false;
    Item("ShowClassicViews1")->trigger();
    EXPECT_TRUE(ViewSettings.ShowClassicViews);
    EXPECT_TRUE(Item("GraphTraces1")->isVisible());
    form->OpenTraceWindow(1);
    form->GraphTraces1Click();
    Messages().shownTexts.clear();
    Item("ShowClassicViews1")->trigger();
    EXPECT_TRUE(ViewSettings.ShowClassicViews);
    EXPECT_EQ(Messages().shownTexts,
              std::vector<std::string>{"The Graph Trace (classic) display is open and must first be closed."});
}

TEST_F(RecalcTest, ColourPresetRecoloursTheWindowsAndViews) {
    StartWithTraces({1});
    form->ReportTraces1Click();
    viewLog.clear();
    Item("Desktopcolors1")->trigger();
    EXPECT_EQ(DesktopSettings.TraceWindowColor, clWindow);
    EXPECT_EQ(DesktopSettings.ActiveEditColor, clAqua);
    EXPECT_EQ(DesktopSettings.FrameWindowColor, clBtnShadow);
    EXPECT_EQ(DesktopSettings.ColorScheme, 1);
    EXPECT_TRUE(Item("Desktopcolors1")->isChecked());
    EXPECT_FALSE(Item("Customcolor1")->isChecked());
    EXPECT_EQ(viewLog, std::vector<std::string>{"View6 ApplyColors"});
    Item("N3Desktopcolors1")->trigger();
    EXPECT_EQ(DesktopSettings.TraceWindowColor, clBtnShadow);
    EXPECT_EQ(DesktopSettings.ReportWindowColor, clBtnShadow);
    EXPECT_EQ(DesktopSettings.ColorScheme, 3);
}

TEST_F(RecalcTest, SightUnitRelabelsTheOpenWindowsAndViews) {
    StartWithTraces({1});
    form->ReportTraces1Click();
    viewLog.clear();
    Item("MRad1")->trigger();
    EXPECT_EQ(SharedState.SightAdjUnit, SightUnitMRad);
    EXPECT_TRUE(Item("MRad1")->isChecked());
    EXPECT_FALSE(Item("MOA1")->isChecked());
    auto* window = qobject_cast<TTraceForm*>(TraceForms[1].data());
    EXPECT_EQ(window->FieldUnitLabel(5)->text(), QStringLiteral("MRad"));
    EXPECT_EQ(viewLog, std::vector<std::string>{"View6 SightUnitChanged"});
    form->ReportTraces1Click(); // closed again
    SharedState.ResultsStale = 0;
    Item("MOA1")->trigger();
    EXPECT_EQ(SharedState.ResultsStale, 1);
}

TEST_F(RecalcTest, CustomSightUnitFromTheMenu) {
    StartWithTraces({1});
    ClickUnitsIni.CustSightUnits = {};
    ClickUnitsIni.CustSightUnits[0] = {"QMOA", "Quarter MOA clicks", "", 0.25, 4.0, '.', 1, true};
    ClickUnitsIni.CustSightUnitLast = 0;
    form->UpdateOptionsMenu();
    ASSERT_TRUE(Item("CustClick1")->isVisible());
    SharedState.TraceInputs[1][tf::SightAdj] = "2.500";
    Item("CustClick1")->trigger();
    EXPECT_EQ(SharedState.SightAdjUnit, SightUnitCustom);
    EXPECT_EQ(ClickUnitsIni.CustSightSymbol, "QMOA");
    EXPECT_TRUE(Item("CustClick1")->isChecked());
    EXPECT_FALSE(Item("MOA1")->isChecked());
    auto* window = qobject_cast<TTraceForm*>(TraceForms[1].data());
    EXPECT_EQ(window->FieldUnitLabel(5)->text(), QStringLiteral("QMOA"));
    EXPECT_EQ(window->Edit(5)->text(), QStringLiteral("10.00")); // 2.5 MOA in quarter clicks
    // The choice is remembered for the next start.
    EXPECT_NE(folder.read("ClickUnits.ini").find("QMOA"), std::string::npos);
}

} // namespace
