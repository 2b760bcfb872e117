#include "ShellFixture.h"

#include "core/DesktopSettings.h"
#include "core/SettingsIni.h"
#include "core/ViewSettings.h"
#include "platform/Hints.h"
#include "shell/WindowBounds.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMdiSubWindow>
#include <QScreen>

namespace {

TEST_F(ShellTest, ShownCustomUnitsGetTheFirstItemsWithTheirTableIndex) {
    Start();
    ClickUnitsIni.CustSightUnits = {};
    ClickUnitsIni.CustSightUnits[0].MenuName = "&Leupold clicks";
    ClickUnitsIni.CustSightUnits[0].Show = true;
    ClickUnitsIni.CustSightUnits[1].MenuName = "Hidden";
    ClickUnitsIni.CustSightUnits[2].MenuName = "Nightforce";
    ClickUnitsIni.CustSightUnits[2].Show = true;
    ClickUnitsIni.CustSightUnitLast = 2;
    ClickUnitsIni.CustSightIndex = 2;
    form->BuildCustomUnitMenu();
    EXPECT_EQ(Item("CustClick1")->text(), QStringLiteral("&Leupold clicks"));
    EXPECT_EQ(Item("CustClick1")->property("Tag").toInt(), 0);
    EXPECT_EQ(Item("CustClick2")->text(), QStringLiteral("Nightforce"));
    EXPECT_EQ(Item("CustClick2")->property("Tag").toInt(), 2);
    EXPECT_TRUE(Item("CustClick2")->isVisible());
    EXPECT_FALSE(Item("CustClick3")->isVisible());
    EXPECT_TRUE(Item("CustClickSpacer")->isVisible());
    // The menu draws the separator under the custom units, above the built-in ones, with
    // room around its line (a highlighted unit above would otherwise hide it).
    auto* sight = form->findChild<QMenu*>(QStringLiteral("Sightadjustunits1Menu"));
    ASSERT_NE(sight, nullptr);
    sight->popup(QPoint(0, 0));
    QApplication::processEvents();
    const QRect spacer = sight->actionGeometry(Item("CustClickSpacer"));
    EXPECT_GE(spacer.height(), 7);
    EXPECT_GT(spacer.top(), sight->actionGeometry(Item("CustClick2")).top());
    EXPECT_LT(spacer.top(), sight->actionGeometry(Item("CPHM1")).top());
    sight->hide();
    EXPECT_TRUE(form->SettingsMenus().CheckCustomUnitMenu());
    EXPECT_TRUE(Item("CustClick2")->isChecked());
    EXPECT_FALSE(Item("CustClick1")->isChecked());

    ClickUnitsIni.CustSightUnitLast = -1;
    form->BuildCustomUnitMenu();
    EXPECT_FALSE(Item("CustClick1")->isVisible());
    EXPECT_FALSE(Item("CustClickSpacer")->isVisible());
    EXPECT_FALSE(form->SettingsMenus().CheckCustomUnitMenu());
}

TEST_F(ShellTest, OptionsMenuFollowsTheSettings) {
    Start();
    RegisterRecordingViews();
    form->Trace11Click();
    form->ReportTraces1Click();
    ViewSettings.ShowClassicViews = false;
    DesktopSettings.ShowHints = false;
    DesktopSettings.AutoRestoreDesktop = false;
    SharedState.SightAdjUnit = SightUnitMRad;
    DesktopSettings.ColorScheme = 3;
    form->UpdateOptionsMenu();
    EXPECT_FALSE(Item("GraphTraces1")->isVisible());
    EXPECT_FALSE(Item("GraphTraces2")->isVisible());
    EXPECT_FALSE(Item("ShowClassicViews1")->isChecked());
    EXPECT_FALSE(Item("Helpfulhints1")->isChecked());
    EXPECT_FALSE(Item("Autorestoredesktop1")->isChecked());
    EXPECT_TRUE(Item("MRad1")->isChecked());
    EXPECT_FALSE(Item("MOA1")->isChecked());
    EXPECT_TRUE(Item("N3Desktopcolors1")->isChecked());
    EXPECT_FALSE(Item("N2Desktopcolors1")->isChecked());
    EXPECT_FALSE(ShowHintOf(TraceForms[1]));
    EXPECT_FALSE(ShowHintOf(form->View(TViewId::Report)));
}

TEST_F(ShellTest, TheMetricSystemMeasuresRangesInMeters) {
    Start();
    SharedState.MetricUnits = true;
    SharedState.RangeInMeters = false;
    form->UpdateOptionsMenu();
    EXPECT_TRUE(SharedState.RangeInMeters);
    EXPECT_TRUE(Item("Metricsystem1")->isChecked());
    EXPECT_FALSE(Item("Englishsystem1")->isChecked());
    EXPECT_FALSE(Item("ScaleMeters")->isEnabled());
    SharedState.RangeScale = 7;
    form->UpdateScaleMenu();
    EXPECT_EQ(Item("ScaleFlag")->text(), QStringLiteral("&Scale: 2000 Meters"));
    EXPECT_TRUE(Item("Scale2000")->isChecked());
    EXPECT_TRUE(Item("ScaleMeters")->isChecked());
    EXPECT_TRUE(DesktopSettings.RangeInMetersAtNextStart);
    SharedState.MetricUnits = false;
}

TEST_F(ShellTest, WindowItemsBringTheirWindowBackInTheNormalState) {
    Start();
    RegisterRecordingViews();
    form->Trace11Click();
    form->ExamineTraces1Click();
    TraceForms[1]->Window()->showMinimized();
    form->View(TViewId::Examine)->Window()->showMinimized();
    Item("Trace12")->trigger();
    Item("ExamineTraces2")->trigger();
    EXPECT_EQ(WindowStateCode(TraceForms[1]->Window()), 1);
    EXPECT_EQ(WindowStateCode(form->View(TViewId::Examine)->Window()), 1);
}

TEST_F(ShellTest, KeepOnDesktopPullsAWindowBackOnTheScreen) {
    Start();
    SetBounds(form.get(), {-50, 5000, 639, 479});
    form->Desktop().KeepOnDesktop(form.get());
    const TPlacement b = BoundsOf(form.get());
    EXPECT_EQ(b.Left, 0);
    EXPECT_EQ(b.Top + b.Height, form->screen()->availableGeometry().bottom() + 1);
}

} // namespace
