// The Explore window's popup menus and wind panel through their real widgets: every
// item's value and text, the update delay, the range items with locked zeros, the colour
// items, and the wind bars' captions, clock texts and limits.
#include "ExploreFixture.h"

#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "platform/ShowModal.h"
#include "platform/UpDown.h"
#include "shell/TraceWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <cmath>

namespace {

// The speed rings crossed going out from the shooter between two clock dots.
int RingsOf(const QImage& picture) {
    int rings = 0;
    bool inRing = false;
    for (double d = 6; d < 75; d += 0.25) {
        const double a = 15 / 57.2957795;
        const QColor c = picture.pixelColor(75 + static_cast<int>(std::lround(d * std::cos(a))),
                                            75 - static_cast<int>(std::lround(d * std::sin(a))));
        const bool green = c == QColor(0, 0x80, 0);
        rings += green && !inRing;
        inRing = green;
    }
    return rings;
}

class ExploreControls : public ExploreTest {
protected:
    void SetUp() override {
        ExploreTest::SetUp();
        StartWithTraces({1, 2});
        ViewSettings.TravisorTrace = 1;
        ViewSettings.TravisorZeroLock = false;
        OpenExplore();
        TimerAt(ticks.tick + 1000);
    }
    QAction* Action(const char* name) const { return explore->findChild<QAction*>(name); }
    // Types a wind into trace 1 and explores it again.
    void LoadWind(const char* speed, const char* clock) {
        for (auto [field, text] : {std::pair{tf::WindSpeed, speed}, std::pair{tf::WindClock, clock}}) {
            SharedState.TraceInputs[1][field] = text;
            TraceForms[1]->ShowFieldText(field + 1, text);
        }
        explore->SelectTrace(1);
    }
};

TEST_F(ExploreControls, WindageTargetSizeAndStrikeItemsShowTheirCaptionsValues) {
    struct Case {
        const char* item;
        int* setting;
        int value;
        const char* edit;
        const char* text;
    };
    const Case cases[] = {
        {"SetwindagetoL5Click", &ViewSettings.TravisorWindageAdj, -100, "EditWindageAdj",
         "-5.00 MOA"},
        {"SetwindagetoL50Click", &ViewSettings.TravisorWindageAdj, -450, "EditWindageAdj",
         "-50 MOA"},
        {"SetwindagetoR20Click", &ViewSettings.TravisorWindageAdj, 300, "EditWindageAdj",
         "20.0 MOA"},
        {"SetwindagetoZeroClick", &ViewSettings.TravisorWindageAdj, 0, "EditWindageAdj",
         "0.00 MOA"},
        {"Setstrikeradiusto750MOA1Click", &ViewSettings.TravisorStrikeRadius, 160,
         "EditAreaSize", "75.0 MOA"},
        {"Setstrikeradiusto025MOA1Click", &ViewSettings.TravisorStrikeRadius, 5, "EditAreaSize",
         "0.25 MOA"},
        {"SetTargetSizeTo1000Click", &ViewSettings.TravisorTargetSize, 17, "EditMagTarget",
         "1000 in"},
        {"SetTargetSizeTo5Click", &ViewSettings.TravisorTargetSize, 0, "EditMagTarget", "5 in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        QAction* item = Action(c.item);
        ASSERT_NE(item, nullptr);
        Control<QTimer>("TimerCalcDelay")->stop();
        item->trigger();
        EXPECT_EQ(*c.setting, c.value);
        EXPECT_EQ(Control<QLineEdit>(c.edit)->text().toStdString(), c.text);
        EXPECT_TRUE(Control<QTimer>("TimerCalcDelay")->isActive()); // drawn at the next tick
        EXPECT_EQ(explore->LastChange(), 0u);
    }
    EXPECT_EQ(Control<TUpDown>("UpDownWindAdj")->Position(), 0);
    EXPECT_EQ(Control<TUpDown>("UpDownTargetSize")->Position(), 0);
    EXPECT_EQ(Action("SetTargetSizeTo10000Click")->text(), "Set target size to 10,000");
    EXPECT_EQ(Control<QMenu>("PopupMenuResetWindage")->actions().size(), 13);
    EXPECT_EQ(Control<QMenu>("PopupMenuResetStrikeArea")->actions().size(), 9);
    EXPECT_EQ(Control<QMenu>("PopupMenuResetTargetMagnify")->actions().size(), 10);
    // The up-down steps through the same scale.
    Control<TUpDown>("UpDownWindAdj")->SetPosition(19);
    Control<TUpDown>("UpDownWindAdj")->Step(1);
    EXPECT_EQ(Control<QLineEdit>("EditWindageAdj")->text(), "1.00 MOA");
    Action("Autosettargetsize1Click")->trigger();
    EXPECT_EQ(explore->Target().SizedForScale(), 0);
}

TEST_F(ExploreControls, AnUnknownDelayBecomesTheDefaultWhenTheMenuOpens) {
    ViewSettings.TravisorUpdateDelay = 300;
    explore->PopupMenuOptionsPopup();
    EXPECT_EQ(ViewSettings.TravisorUpdateDelay, 250);
    EXPECT_TRUE(Action("Delayof025seconds1")->isChecked());
    Action("Delayof1second1")->trigger();
    EXPECT_EQ(ViewSettings.TravisorUpdateDelay, 1000);
    explore->PopupMenuOptionsPopup();
    EXPECT_TRUE(Action("Delayof1second1")->isChecked());
    EXPECT_FALSE(Action("Delayof025seconds1")->isChecked());
}

TEST_F(ExploreControls, ChoosingATraceColourLeavesTheGraphColours) {
    ViewSettings.TravisorUseGraphColors = true;
    answerDialog = [](QDialog& d) {
        if (auto* dialog = qobject_cast<QColorDialog*>(&d)) dialog->setCurrentColor(QColor(10, 20, 30));
        return static_cast<int>(QDialog::Accepted);
    };
    Action("Trace2color1")->trigger();
    EXPECT_FALSE(ViewSettings.TravisorUseGraphColors);
    EXPECT_EQ(explore->TraceColor(2), QColor(10, 20, 30));
    explore->PopupMenuOptionsPopup();
    EXPECT_FALSE(Action("UseGraphDispayscolors1")->isChecked());
    Action("UseGraphDispayscolors1")->trigger();
    EXPECT_TRUE(ViewSettings.TravisorUseGraphColors);
}

TEST_F(ExploreControls, RangeItemsCopyOneBarIntoTheOther) {
    Control<QTabBar>("TabSetDisplay")->setCurrentIndex(ttTarget);
    emit Control<QMenu>("PopupMenuSetZeroToTarge")->aboutToShow();
    EXPECT_TRUE(Control<QAction>("SetZeroedrangetoTargetsrange1")->isVisible());
    Control<QSlider>("TrackBarTargetRange")->setValue(150);
    Control<QToolButton>("sbnLockZeroRange")->click(); // locked: every tab trace
    ASSERT_TRUE(ViewSettings.TravisorZeroLock);
    Control<QAction>("SetZeroedrangetoTargetsrange1")->trigger();
    for (int t : {1, 2})
        EXPECT_EQ(SharedState.TraceInputs[t][tf::ZeroRange].str(), "150") << t;
    EXPECT_EQ(explore->LastChange(), 0u);
    TimerAt(ticks.tick);
    for (int t : {1, 2})
        EXPECT_NEAR(SharedState.ResultPath[t][150], 0.0, 0.05) << t;
    Control<QSlider>("TrackBarZeroedRange")->setValue(90);
    Action("SetTargetsrangetoZeroedrange1")->trigger();
    EXPECT_EQ(ViewSettings.TravisorTargetRange, 90);
    Control<QTabBar>("TabSetDisplay")->setCurrentIndex(ttDrop);
    emit Control<QMenu>("PopupMenuSetZeroToTarge")->aboutToShow();
    EXPECT_FALSE(Control<QAction>("SetZeroedrangetoTargetsrange1")->isVisible());
}

TEST_F(ExploreControls, WindBarsCaptionsAndClockTexts) {
    struct Case {
        const char *speed, *clock;
        int cross, headTail;
        const char *dir, *crossCaption, *headCaption;
        int side; // the push on trace 1's bullet: +1 right
    };
    const Case cases[] = {
        {"10", "03:00", 100, 80, "Wind Dir: 03:00 o'clk", "Right Cross Wind", "No Wind", -1},
        {"10", "09:00", 60, 80, "Wind Dir: 09:00 o'clk", "Left Cross Wind", "No Wind", 1},
        {"60", "12:00", 80, 0, "Wind Dir: 12:00 o'clk", "No Cross Wind", "Head Wind", 1},
        {"20", "07:30", 52, 108, "Wind Dir: 07:30 o'clk", "Left Cross Wind", "Tail Wind", 1},
        {"0", "05:00", 80, 80, "", "No Wind", "No Wind", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        LoadWind(c.speed, c.clock);
        EXPECT_EQ(Control<QSlider>("TrackBarCrossWind")->value(), c.cross);
        EXPECT_EQ(Control<QSlider>("TrackBarTailHeadWind")->value(), c.headTail);
        EXPECT_EQ(Control<QLabel>("lblWindDir")->text().toStdString(), c.dir);
        EXPECT_EQ(Control<QLabel>("lblCrossWind")->text().toStdString(), c.crossCaption);
        EXPECT_EQ(Control<QLabel>("GradientLabelTailHeadWind")->text().toStdString(), c.headCaption);
        EXPECT_EQ(explore->Wind().Side(1), c.side);
        EXPECT_EQ(Control<QLabel>("lblWindSpeed")->text().toStdString(), "Speed: " + std::string(c.speed) + " mph");
        EXPECT_EQ(SharedState.TraceInputs[1][tf::WindSpeed].str(), c.speed);
        EXPECT_EQ(EditOf(1, tf::WindClock), c.clock);
    }
    // The grid goes and comes back; the calm wind stays at its clock.
    EXPECT_EQ(RingsOf(explore->Wind().Picture()), 7); // 5 to 35 mph
    Control<QCheckBox>("CheckBoxWindScale")->click();
    EXPECT_FALSE(ViewSettings.TravisorWindScale);
    EXPECT_EQ(RingsOf(explore->Wind().Picture()), 0);
    Control<QCheckBox>("CheckBoxWindScale")->click();
    EXPECT_EQ(RingsOf(explore->Wind().Picture()), 7);
    EXPECT_EQ(EditOf(1, tf::WindClock), "05:00");
    // Both bars moved back to the centre: no wind, from 12 o'clock.
    Control<QSlider>("TrackBarCrossWind")->setValue(81);
    Control<QSlider>("TrackBarCrossWind")->setValue(80);
    EXPECT_EQ(EditOf(1, tf::WindSpeed), "0");
    EXPECT_EQ(EditOf(1, tf::WindClock), "12:00");
    // The 60 mph head wind shrank the factor: dragging the cross bar right is pulled back.
    LoadWind("60", "12:00");
    EXPECT_DOUBLE_EQ(explore->Wind().Factor(), 40.0 / 60);
    Control<QSlider>("TrackBarCrossWind")->setValue(160);
    EXPECT_EQ(Control<QSlider>("TrackBarCrossWind")->value(), 107);
    EXPECT_EQ(SharedState.TraceInputs[1][tf::WindSpeed].str(), "63");
    // A 100 mph head wind: the cross bar moved last is at the centre, the head bar gives way.
    LoadWind("100", "12:00");
    Control<QSlider>("TrackBarCrossWind")->setValue(81);
    Control<QSlider>("TrackBarCrossWind")->setValue(80);
    EXPECT_EQ(Control<QSlider>("TrackBarTailHeadWind")->value(), 30);
    EXPECT_EQ(SharedState.TraceInputs[1][tf::WindSpeed].str(), "62");
}

// Metric winds are shown as typed and written with the field's decimal, within its
// limit of 28 m/s.
TEST_F(ExploreControls, MetricWindsKeepTheirDecimal) {
    form.reset();
    StartWithTraces({1}, true);
    OpenExplore();
    LoadWind("4.5", "03:00"); // 10.1 mph
    EXPECT_EQ(Control<QSlider>("TrackBarCrossWind")->value(), 100);
    EXPECT_EQ(SharedState.TraceInputs[1][tf::WindSpeed].str(), "4.5");
    EXPECT_EQ(Control<QLabel>("lblWindSpeed")->text(), "Speed: 4.5 m/s");
    EXPECT_EQ(RingsOf(explore->Wind().Picture()), 3); // 5, 10 and 15 m/s
    struct Case {
        const char *speed, *clock;
        int cross;
        const char* written;
    };
    const Case cases[] = {
        {"4.5", "03:00", 99, "4.2"},  // 9.5 mph
        {"4.5", "03:00", 101, "4.7"}, // 10.5 mph
        {"27", "12:00", 160, "28.0"}, // pulled back to 63 mph, 28.2 m/s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        LoadWind(c.speed, c.clock);
        Control<QSlider>("TrackBarCrossWind")->setValue(c.cross);
        EXPECT_EQ(SharedState.TraceInputs[1][tf::WindSpeed].str(), c.written);
        EXPECT_EQ(EditOf(1, tf::WindSpeed), c.written);
        EXPECT_EQ(Control<QLabel>("lblWindSpeed")->text().toStdString(), "Speed: " + std::string(c.written) + " m/s");
    }
}

} // namespace
