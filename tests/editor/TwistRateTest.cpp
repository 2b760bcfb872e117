// The twist-rate dialog through its widgets, opened by a trace window's twist button.
#include "TraceCommandsFixture.h"

#include "core/FieldLimits.h"
#include "core/SharedState.h"
#include "editor/TwistRateForm.h"
#include "platform/Messages.h"
#include "platform/ShowModal.h"
#include "support/ControlByName.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

class TwistRateTest : public TraceCommandsTest {
protected:
    // Opens trace 1 with the given altitude and twist texts and its twist dialog.
    void OpenDialog(std::function<void(TfrmTwistRate&)> user, bool metric = false, const char* altitude = "0") {
        SetModalHandler([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
        Start(metric);
        SharedState.TraceInputs[1][tf::Altitude] = altitude;
        Open(1);
        QApplication::setActiveWindow(form.get());
        Boxes();
        SetModalHandler([user](QDialog& d) {
            d.show();
            QApplication::processEvents();
            if (auto* twist = qobject_cast<TfrmTwistRate*>(&d)) user(*twist);
            const int result = d.result();
            d.hide();
            return result;
        });
        Window(1).findChild<QToolButton*>("sbtnTwistUnits")->click();
    }
};

TEST_F(TwistRateTest, StabilityShownOnTheScale) {
    const struct {
        double sg;
        int pointerLeft, valueLeft;
        const char* value;
        const char* commentStart;
    } cases[] = {
        {-1, 29, 0, "SG = -1.0", "The twist rate is not fast enough"}, // a failed stability rests at 0
        {1.09, 29 + 110, 110, "SG = 1.1", "The twist rate is not fast enough"},
        {1.1, 29 + 110, 110, "SG = 1.1", "The twist rate is only fast enough to marginally"},
        {1.25, 29 + 120, 120, "SG = 1.3", "The twist rate is just fast enough"}, // round(12.5) is 12
        {1.39, 29 + 140, 140, "SG = 1.4", "The twist rate is fast enough to properly"},
        {3, 329, 300, "SG = 3.0", "The twist rate is fast enough to properly"},
        {3.06, 29 + 301, 301, "SG = 3.1", "The twist rate is faster than it needs to be to properly stabilize the bullet.  As"},
        {9.95, 29 + 331, 331, "SG = 10", "The twist rate is faster"},
        {99.5, 29 + 339, 170, "SG = 100", "The twist rate is faster"},
    };
    OpenDialog([&](TfrmTwistRate& d) {
        for (const auto& c : cases) {
            d.ShowStability(c.sg);
            EXPECT_EQ(::Control<QFrame>(d, "ShapeSGpointer")->x(), c.pointerLeft) << c.sg;
            EXPECT_EQ(::Control<QLabel>(d, "lblSGvalue")->x(), c.valueLeft) << c.sg;
            EXPECT_EQ(::Control<QLabel>(d, "lblSGvalue")->text().toStdString(), c.value) << c.sg;
            EXPECT_EQ(::Control<QLabel>(d, "lblComments")->text().toStdString().rfind(c.commentStart, 0), 0u) << c.sg;
        }
        ::Control<QPushButton>(d, "btnCancle")->click();
    });
}

TEST_F(TwistRateTest, CaptionsFollowTheTracesAir) {
    const struct {
        bool metric;
        const char* altitude;
        bool icao;       // the suggestion is based on sea-level air
        bool thinComment; // a fast twist in thin air gets its own comment
    } cases[] = {
        {false, "0", true, false}, // standard air is thinner than the suggestion's
        {false, "-1000", false, false},
        {false, "8000", true, true},
        {true, "2500", true, true},
        {false, "1500", true, false},
    };
    for (const auto& c : cases) {
        OpenDialog([&](TfrmTwistRate& d) {
            const std::string caption = d.windowTitle().toStdString();
            EXPECT_EQ(caption.rfind("Bullet Stability For Trace 1 -- Trace air density is ", 0), 0u) << caption;
            EXPECT_NE(caption.find("% of Std. Metro sea level air density."), std::string::npos);
            EXPECT_EQ(::Control<QLabel>(d, "lblTwistRateSource")->text().toStdString(), "Trace 1 Twist Rate");
            ::Control<QPushButton>(d, "btnCalcTwistRate")->click();
            EXPECT_EQ(::Control<QLabel>(d, "lblTwistRateSource")->text().toStdString(), "Suggested Twist Rate");
            const bool icao = d.windowTitle().toStdString() ==
                              "Bullet Stability For Trace 1 -- Suggested Twist Rate is based on Std. ICAO sea level air density.";
            EXPECT_EQ(icao, c.icao) << c.altitude << " " << d.DensityRatio();
            d.ShowStability(4);
            EXPECT_EQ(::Control<QLabel>(d, "lblComments")->text().contains("in the given thin atmosphere"), c.thinComment) << c.altitude;
            // The twist shown has one decimal in metric units, two in English.
            const std::string twist = ::Control<QLabel>(d, "lblTwistRate")->text().toStdString();
            const std::size_t dot = twist.find('.');
            ASSERT_NE(dot, std::string::npos) << twist;
            EXPECT_EQ(twist.find(' ') - dot - 1, c.metric ? 1u : 2u) << twist;
            ::Control<QPushButton>(d, "btnCancle")->click();
        }, c.metric, c.altitude);
        form.reset();
    }
}

TEST_F(TwistRateTest, ApplyPutsTheSuggestionThroughTheTwistField) {
    for (const bool metric : {false, true}) {
        std::string shown;
        OpenDialog([&](TfrmTwistRate& d) {
            ::Control<QPushButton>(d, "btnCalcTwistRate")->click();
            shown = ::Control<QLabel>(d, "lblTwistRate")->text().toStdString();
            ::Control<QPushButton>(d, "btnApply")->click();
        }, metric);
        QLineEdit* twist = Window(1).Edit(fn::BarrelTwist);
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(twist->hasFocus());
        EXPECT_EQ(shown.rfind(twist->text().toStdString() + " ", 0), 0u) << shown;
        Window(1).Edit(fn::BulletLength)->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(SharedState.SpinDriftInputs[1][1].str(), twist->text().toStdString());
        EXPECT_TRUE(Boxes().empty());
        form.reset();
    }
}

TEST_F(TwistRateTest, ARefusedPendingFieldKeepsTheDialogClosed) {
    SetModalHandler([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
    Start();
    Open(1);
    QApplication::setActiveWindow(form.get());
    Type(1, fn::MuzzleVel, "99999", fn::MuzzleVel);
    Boxes();
    bool opened = false;
    SetModalHandler([&](QDialog&) {
        opened = true;
        return static_cast<int>(QDialog::Rejected);
    });
    Window(1).findChild<QToolButton*>("sbtnTwistUnits")->click();
    EXPECT_FALSE(opened);
    const std::vector<std::string> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("<<< Range Error >>>", 0), 0u);
}

} // namespace
