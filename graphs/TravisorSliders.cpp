// The Explore window's sliders: each bar's load from the trace window's edit, and its
// change, which writes the normalised text into the trace's input slot and its window
// together, shows the value in the bar's caption and arms the delayed recalculation.
// Also the zeroed range with its padlock and the locked-zeros question, and the target
// range.
#include "TravisorForm.h"

#include "core/GenRtn.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "platform/Messages.h"
#include "shell/LockedZerosNotice.h"
#include "shell/TraceWindow.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

namespace {

constexpr int BandFields[4] = {tf::BandBC2, tf::BandBC3, tf::BandBC4, tf::BandBC5};

QString Caption(const std::string& text) { return FromAnsi(text); }

} // namespace

// ---- Velocity --------------------------------------------------------------------------------------

void TTravisorForm::LoadVelocity(int t) {
    const auto i = static_cast<std::size_t>(t);
    const TVelocityBars bars = LoadVelocityBars(EditText(t, tf::MuzzleVel), TravisorVelMin[i], TravisorVelMax[i]);
    VelMin100 = bars.Min100;
    VelMax100 = bars.Max100;
    TrackBarVelx100->setMinimum(bars.Min100);
    TrackBarVelx100->setMaximum(bars.Max100);
    TrackBarVelx100->setValue(bars.Pos100);
    TrackBarVelx1->setValue(bars.Pos1);
}

void TTravisorForm::TrackBarVelChange() {
    if (!TravisorSliderReady[tsVelocity]) return;
    const int v = VelocityOfBars(VelMin100, VelMax100, TrackBarVelx100->value(), TrackBarVelx1->value());
    const std::string text = std::to_string(v);
    GradientLabelVelocity->setText(Caption("Velocity:  " + text + " " + Results().Labels.Velocity.str()));
    SetTraceField(SelectedTabTrace(), tf::MuzzleVel, text);
    StartCalcDelay();
}

// ---- Ballistic coefficient --------------------------------------------------------------------------

void TTravisorForm::LoadBC(int t) {
    TravisorBC = LoadBCBar(EditText(t, tf::BC));
    const TResultData now = ViewHost().ResultRecord();
    for (int k = 0; k < 4; ++k)
        TravisorBandBCs[static_cast<std::size_t>(k)] = TrimTextToFloat(now.Input(t, BandFields[k]).str(), 0.001);
    TrackBarBC->setValue(TravisorBC.Position);
    TravisorDragName = now.Input(t, tf::DragTableName).str();
}

void TTravisorForm::TrackBarBCChange() {
    if (!TravisorSliderReady[tsBC]) return;
    const int t = SelectedTabTrace();
    const double bc = BCOfPosition(TravisorBC, TrackBarBC->value());
    const std::string text = BCText(bc);
    SetTraceField(t, tf::BC, text);
    if (t >= 1 && t <= 3)
        for (int k = 0; k < 4; ++k) {
            const double band = TravisorBandBCs[static_cast<std::size_t>(k)];
            // The band coefficients have no edit in the trace window.
            if (band > 0.001) SetTraceField(t, BandFields[k], ScaledBandText(band, bc, TravisorBC.Start));
        }
    GradientLabelBC->setText(Caption(TravisorDragName + " B.C.:  " + text));
    StartCalcDelay();
}

// ---- Temperature and altitude ------------------------------------------------------------------------

void TTravisorForm::LoadTemperature(int t) {
    TrackBarTemp->setMaximum(TemperatureMax(Results().Metric));
    TrackBarTemp->setMinimum(0);
    bool held = true;
    TrackBarTemp->setValue(TemperaturePosition(EditText(t, tf::Temperature), Results().Metric, &held));
    SliderHoldsText[tsTemperature] = held;
}

void TTravisorForm::TrackBarTempChange() {
    if (!TravisorSliderReady[tsTemperature]) return;
    const int t = SelectedTabTrace();
    // A temperature the bar cannot show keeps its text until the bar is moved.
    const bool keep = Selecting && !SliderHoldsText[tsTemperature];
    const std::string text = keep ? EditText(t, tf::Temperature) : TemperatureText(TrackBarTemp->value(), Results().Metric);
    GradientLabelTemp->setText(Caption("Temperature:  " + text + " " + Results().Labels.Temperature.str()));
    if (!keep) SetTraceField(t, tf::Temperature, text);
    StartCalcDelay();
}

void TTravisorForm::LoadAltitude(int t) {
    bool held = true;
    TrackBarAltitude->setValue(AltitudePosition(EditText(t, tf::Altitude), Results().Metric, &held));
    SliderHoldsText[tsAltitude] = held;
}

void TTravisorForm::TrackBarAltitudeChange() {
    if (!TravisorSliderReady[tsAltitude]) return;
    const int t = SelectedTabTrace();
    const bool keep = Selecting && !SliderHoldsText[tsAltitude];
    const std::string text = keep ? EditText(t, tf::Altitude) : AltitudeText(TrackBarAltitude->value(), Results().Metric);
    GradientLabelAltitude->setText(Caption("Altitude:  " + text + " " + Results().Labels.Distance.str()));
    if (!keep) SetTraceField(t, tf::Altitude, text);
    StartCalcDelay();
}

// ---- Zeroed range -------------------------------------------------------------------------------------

void TTravisorForm::LoadZeroedRange(int t) {
    const int zr = ZeroRangeValue(EditText(t, tf::ZeroRange));
    TrackBarZeroedRange->setMinimum(10);
    TrackBarZeroedRange->setMaximum(std::max(zr, Results().ScaleMax));
    TrackBarZeroedRange->setValue(zr);
    SliderHoldsText[tsRanges] = zr >= 10;
}

void TTravisorForm::TrackBarZeroedRangeChange() {
    if (!TravisorSliderReady[tsRanges]) return;
    const std::string text = std::to_string(TrackBarZeroedRange->value());
    CheckLockedZeros(text);
    // A zero range below the bar's start keeps its text until the bar is moved.
    const bool keep = Selecting && !SliderHoldsText[tsRanges];
    const int t = SelectedTabTrace();
    const std::string shown = keep ? EditText(t, tf::ZeroRange) : text;
    const TResultData now = ViewHost().ResultRecord();
    if (ViewSettings.TravisorZeroLock) {
        lblZeroedRange->setText(
            Caption("Zeroed Range all Traces:  " + shown + " " + Results().RangeUnit()));
        for (int d : TravisorTabTrace)
            if (now.Open(d) && !keep) SetTraceField(d, tf::ZeroRange, text);
    } else if (now.Open(t)) {
        lblZeroedRange->setText(Caption(EditText(t, tf::ZeroOffset) + " Range for Trace " +
                                        std::to_string(t) + ":  " + shown + " " + Results().RangeUnit()));
        if (!keep) SetTraceField(t, tf::ZeroRange, text);
    }
    TravisorZeroChanged = true;
    StartCalcDelay();
}

void TTravisorForm::ShowLockHint() {
    sbnLockZeroRange->setChecked(ViewSettings.TravisorZeroLock);
    sbnLockZeroRange->setToolTip(ViewSettings.TravisorZeroLock
                                     ? "Click to unlock and set just current trace's zero"
                                     : "Click to lock zero range of all traces together");
}

void TTravisorForm::sbnLockZeroRangeClick() {
    ViewSettings.TravisorZeroLock = !ViewSettings.TravisorZeroLock;
    ShowLockHint();
    TrackBarZeroedRangeChange();
}

void TTravisorForm::CheckLockedZeros(const std::string& text) {
    if (!LockNoticePending || !ViewSettings.TravisorZeroLock) return;
    LockNoticePending = false;
    bool differs = false;
    const TResultData now = ViewHost().ResultRecord();
    for (int d : TravisorTabTrace)
        if (d >= 1 && d <= 3 && TrimBlanks(now.Input(d, tf::ZeroRange).str()) != text) differs = true;
    if (!differs) return;
    // Anchored at the bottom right of the window's place in the main window.
    const TLockedZerosReply reply = AskLockedZeros(this);
    ViewSettings.TravisorZeroLock = reply.Answer;
    SharedState.LockedZerosNotice = !reply.DontShowAgain;
    sbnLockZeroRange->setChecked(ViewSettings.TravisorZeroLock);
}

// ---- Target range -----------------------------------------------------------------------------------------

void TTravisorForm::ClampTargetRange() {
    const int max = TrackBarZeroedRange->maximum();
    if (max < TrackBarTargetRange->value()) {
        TrackBarTargetRange->setValue(max);
        ViewSettings.TravisorTargetRange = TrackBarTargetRange->value();
    }
    TrackBarTargetRange->setMaximum(max);
}

void TTravisorForm::TrackBarTargetRangeChange() {
    if (!TravisorSliderReady[tsRanges]) return;
    ViewSettings.TravisorTargetRange = TrackBarTargetRange->value();
    lblTargetRange->setText(Caption("Target Range:  " + std::to_string(ViewSettings.TravisorTargetRange) +
                                    " " + Results().RangeUnit()));
    StartCalcDelay();
}
