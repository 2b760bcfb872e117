// The Explore window's sliders: each bar's load from the trace window's edit, which
// shows the trace's own values, and its move by the user, which writes the bar's value
// (with the field's decimals and limits) into the trace's input slot and its window
// together, shows it in the bar's caption and arms the delayed recalculation.
// Also the zeroed range with its padlock and the locked-zeros question, and the target
// range.
#include "TravisorSliders.h"

#include "TravisorControls.h"
#include "TravisorForm.h"

#include "core/DesktopSettings.h"
#include "core/GenRtn.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "platform/Colors.h"
#include "platform/Messages.h"
#include "platform/SpeedButtons.h"
#include "shell/LockedZerosNotice.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <functional>

namespace {

constexpr int BandFields[4] = {tf::BandBC2, tf::BandBC3, tf::BandBC4, tf::BandBC5};

QString Caption(const std::string& text) { return FromAnsi(text); }

// A group of vertical bars with its caption beside them.
QGroupBox* SliderGroup(QWidget* parent, const char* name, QLabel* caption, std::initializer_list<QSlider*> bars) {
    auto* group = new QGroupBox(parent);
    group->setObjectName(name);
    auto* layout = new QHBoxLayout(group);
    layout->setContentsMargins(1, 2, 1, 2);
    layout->setSpacing(0);
    for (QSlider* bar : bars) {
        bar->setParent(group);
        layout->addWidget(bar);
    }
    caption->setParent(group);
    layout->addWidget(caption);
    return group;
}

} // namespace

TTravisorSliders::TTravisorSliders(TTravisorForm& form)
    : form_(form), lockNoticePending_(LockedZerosNoticeOn() && DesktopSettings.ShowHints) {}

// ---- Controls ----------------------------------------------------------------------------------------

QWidget* TTravisorSliders::BuildSliderBox(QWidget* parent) {
    ScrollBoxCntr = new QScrollArea(parent);
    ScrollBoxCntr->setObjectName("ScrollBoxCntr");
    ScrollBoxCntr->setWidgetResizable(true);
    ScrollBoxCntr->setFrameShape(QFrame::NoFrame);
    auto* sliders = NewPanel(ScrollBoxCntr, "pnlSliders");
    TrackBarVelx100 = NewTrackBar(sliders, "TrackBarVelx100", Qt::Vertical, 2, 49, "Velocity X100");
    TrackBarVelx1 = NewTrackBar(sliders, "TrackBarVelx1", Qt::Vertical, 0, 99, "Velocity X1");
    GradientLabelVelocity = new TVerticalLabel(sliders);
    GradientLabelVelocity->setObjectName("GradientLabelVelocity");
    TrackBarBC = NewTrackBar(sliders, "TrackBarBC", Qt::Vertical, 1, 249, "sets Ballistic Coefficient");
    GradientLabelBC = new TVerticalLabel(sliders);
    GradientLabelBC->setObjectName("GradientLabelBC");
    TrackBarTemp = NewTrackBar(sliders, "TrackBarTemp", Qt::Vertical, 0, 150, "set Temperature");
    GradientLabelTemp = new TVerticalLabel(sliders);
    GradientLabelTemp->setObjectName("GradientLabelTemp");
    TrackBarAltitude = NewTrackBar(sliders, "TrackBarAltitude", Qt::Vertical, 0, 250, "sets Altitude above sea level");
    GradientLabelAltitude = new TVerticalLabel(sliders);
    GradientLabelAltitude->setObjectName("GradientLabelAltitude");
    GroupBoxVelocity = SliderGroup(sliders, "GroupBoxVelocity", GradientLabelVelocity, {TrackBarVelx100, TrackBarVelx1});
    GroupBoxBC = SliderGroup(sliders, "GroupBoxBC", GradientLabelBC, {TrackBarBC});
    GroupBox1 = SliderGroup(sliders, "GroupBox1", GradientLabelTemp, {TrackBarTemp});
    GroupBox2 = SliderGroup(sliders, "GroupBox2", GradientLabelAltitude, {TrackBarAltitude});
    auto* row = new QHBoxLayout(sliders);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    for (QGroupBox* g : {GroupBoxVelocity, GroupBoxBC, GroupBox1, GroupBox2}) row->addWidget(g);
    ScrollBoxCntr->setWidget(sliders);

    QObject::connect(TrackBarVelx100, &QSlider::valueChanged, &form_, [this] { VelocityChange(); });
    QObject::connect(TrackBarVelx1, &QSlider::valueChanged, &form_, [this] { VelocityChange(); });
    QObject::connect(TrackBarBC, &QSlider::valueChanged, &form_, [this] { BCChange(); });
    QObject::connect(TrackBarTemp, &QSlider::valueChanged, &form_, [this] { TemperatureChange(); });
    QObject::connect(TrackBarAltitude, &QSlider::valueChanged, &form_, [this] { AltitudeChange(); });
    return ScrollBoxCntr;
}

QWidget* TTravisorSliders::BuildRangeBars(QWidget* parent) {
    pnlZeroedRangeBase = NewPanel(parent, "pnlZeroedRangeBase");
    TrackBarZeroedRange = NewTrackBar(pnlZeroedRangeBase, "TrackBarZeroedRange", Qt::Horizontal, 10, 250,
                                      "set zero range.  Right click for option");
    lblZeroedRange = NewLabel(pnlZeroedRangeBase, "lblZeroedRange");
    sbnLockZeroRange = NewSpeedButton(pnlZeroedRangeBase, "sbnLockZeroRange", "", "Lock");
    sbnLockZeroRange->setCheckable(true);
    TrackBarTargetRange = NewTrackBar(pnlZeroedRangeBase, "TrackBarTargetRange", Qt::Horizontal, 5, 250,
                                      "set target range.  Right click for option");
    lblTargetRange = NewLabel(pnlZeroedRangeBase, "lblTargetRange");
    auto* zeroed = new QGridLayout(pnlZeroedRangeBase);
    zeroed->setContentsMargins(2, 0, 2, 0);
    zeroed->setVerticalSpacing(0);
    zeroed->addWidget(lblZeroedRange, 0, 0);
    zeroed->addWidget(sbnLockZeroRange, 0, 1, 2, 1);
    zeroed->addWidget(TrackBarZeroedRange, 1, 0);
    zeroed->addWidget(lblTargetRange, 2, 0);
    zeroed->addWidget(TrackBarTargetRange, 3, 0);

    QObject::connect(TrackBarZeroedRange, &QSlider::valueChanged, &form_, [this] { ZeroedRangeChange(); });
    QObject::connect(TrackBarTargetRange, &QSlider::valueChanged, &form_, [this] { TargetRangeChange(); });
    QObject::connect(sbnLockZeroRange, &QToolButton::clicked, &form_, [this] { LockClick(); });
    return pnlZeroedRangeBase;
}

void TTravisorSliders::BuildPopups() {
    QMenu* zeroToTarget = NewPopupMenu(&form_, "PopupMenuSetZeroToTarge");
    QAction* setZero =
        NewMenuItem(zeroToTarget, "SetZeroedrangetoTargetsrange1", "Set Zeroed range to Target's range");
    QObject::connect(setZero, &QAction::triggered, &form_, [this] {
        // The zeroed-range handling runs once, for one trace or every locked one.
        {
            const QSignalBlocker block(TrackBarZeroedRange);
            TrackBarZeroedRange->setValue(TrackBarTargetRange->value());
        }
        ZeroedRangeChange();
        form_.CalcAtNextTick();
    });
    QObject::connect(zeroToTarget, &QMenu::aboutToShow, &form_,
                     [this, setZero] { setZero->setVisible(form_.DisplayTab() == "Target"); });
    AttachMenu(zeroToTarget, {TrackBarZeroedRange});

    QMenu* targetToZero = NewPopupMenu(&form_, "PopupMenuSetTargetToZero");
    QObject::connect(NewMenuItem(targetToZero, "SetTargetsrangetoZeroedrange1", "Set Target's range to Zeroed range"),
                     &QAction::triggered, &form_, [this] {
                         {
                             const QSignalBlocker block(TrackBarTargetRange);
                             TrackBarTargetRange->setValue(TrackBarZeroedRange->value());
                         }
                         TargetRangeChange();
                         form_.CalcAtNextTick();
                     });
    AttachMenu(targetToZero, {TrackBarTargetRange});
}

void TTravisorSliders::ApplyColors() {
    for (QWidget* w : std::initializer_list<QWidget*>{TrackBarVelx100, TrackBarVelx1, TrackBarBC, TrackBarTemp,
                                                      TrackBarAltitude, TrackBarZeroedRange, TrackBarTargetRange})
        SetWindowColor(w, ViewSettings.TravisorWindowColor);
}

// ---- Loading a trace ---------------------------------------------------------------------------------

void TTravisorSliders::BeginRebuild() {
    velMin_.fill(0);
    velMax_.fill(0);
    sbnLockZeroRange->setEnabled(true);
}

void TTravisorSliders::SetVelocityLimits(int t, float velMin, float velMax) {
    velMin_[static_cast<std::size_t>(t)] = velMin;
    velMax_[static_cast<std::size_t>(t)] = velMax;
}

void TTravisorSliders::Load(int t) {
    ready_ = false;
    const std::function<void(int)> loads[] = {[this](int d) { LoadVelocity(d); }, [this](int d) { LoadBC(d); },
                                              [this](int d) { LoadTemperature(d); },
                                              [this](int d) { LoadAltitude(d); },
                                              [this](int d) { LoadZeroedRange(d); }};
    for (const auto& load : loads) {
        try {
            load(t);
        } catch (...) {
        }
    }
    ready_ = true;
}

void TTravisorSliders::ShowLoaded() {
    const int t = form_.SelectedTabTrace();
    ShowVelocity(TrimBlanks(form_.EditText(t, tf::MuzzleVel)));
    ShowBC(TrimBlanks(form_.EditText(t, tf::BC)));
    ShowTemperature(TrimBlanks(form_.EditText(t, tf::Temperature)));
    ShowAltitude(TrimBlanks(form_.EditText(t, tf::Altitude)));
    zeroText_ = TrimBlanks(form_.EditText(t, tf::ZeroRange));
    if (CheckLockedZeros()) StoreLockedZeros();
    ShowZeroedRange();
}

// ---- Velocity --------------------------------------------------------------------------------------

void TTravisorSliders::LoadVelocity(int t) {
    const auto i = static_cast<std::size_t>(t);
    const TVelocityBars bars = LoadVelocityBars(form_.EditText(t, tf::MuzzleVel), velMin_[i], velMax_[i]);
    velMin100_ = bars.Min100;
    velMax100_ = bars.Max100;
    TrackBarVelx100->setMinimum(bars.Min100);
    TrackBarVelx100->setMaximum(bars.Max100);
    TrackBarVelx100->setValue(bars.Pos100);
    TrackBarVelx1->setValue(bars.Pos1);
}

void TTravisorSliders::ShowVelocity(const std::string& text) {
    GradientLabelVelocity->setText(Caption("Velocity:  " + text + " " + form_.Results().Labels.Velocity.str()));
}

void TTravisorSliders::VelocityChange() {
    if (!ready_) return;
    const int t = form_.SelectedTabTrace();
    const auto i = static_cast<std::size_t>(std::clamp(t, 0, 3));
    const std::string text =
        MovedVelocityText(VelocityOfBars(velMin100_, velMax100_, TrackBarVelx100->value(), TrackBarVelx1->value()),
                          velMin_[i], velMax_[i]);
    ShowVelocity(text);
    form_.WriteField(t, tf::MuzzleVel, text);
}

// ---- Ballistic coefficient --------------------------------------------------------------------------

void TTravisorSliders::LoadBC(int t) {
    bc_ = LoadBCBar(form_.EditText(t, tf::BC));
    const TResultData now = form_.ViewHost().ResultRecord();
    for (int k = 0; k < 4; ++k)
        bandBCs_[static_cast<std::size_t>(k)] = TrimTextToFloat(now.Input(t, BandFields[k]).str(), 0.001);
    TrackBarBC->setValue(bc_.Position);
    dragName_ = now.Input(t, tf::DragTableName).str();
}

void TTravisorSliders::ShowBC(const std::string& text) {
    GradientLabelBC->setText(Caption(dragName_ + " B.C.:  " + text));
}

void TTravisorSliders::BCChange() {
    if (!ready_) return;
    const int t = form_.SelectedTabTrace();
    const double bc = BCOfPosition(bc_, TrackBarBC->value());
    const std::string text = BCText(bc);
    ShowBC(text);
    form_.WriteField(t, tf::BC, text);
    for (int k = 0; k < 4; ++k) {
        const double band = bandBCs_[static_cast<std::size_t>(k)];
        // The band coefficients have no edit in the trace window.
        if (band > 0.001) form_.WriteField(t, BandFields[k], ScaledBandText(BandFields[k], band, bc, bc_.Start));
    }
}

// ---- Temperature and altitude ------------------------------------------------------------------------

void TTravisorSliders::LoadTemperature(int t) {
    const bool metric = form_.Results().Metric;
    TrackBarTemp->setMaximum(TemperatureMax(metric));
    TrackBarTemp->setMinimum(0);
    TrackBarTemp->setValue(TemperaturePosition(form_.EditText(t, tf::Temperature), metric));
}

void TTravisorSliders::ShowTemperature(const std::string& text) {
    GradientLabelTemp->setText(Caption("Temperature:  " + text + " " + form_.Results().Labels.Temperature.str()));
}

void TTravisorSliders::TemperatureChange() {
    if (!ready_) return;
    const std::string text = TemperatureText(TrackBarTemp->value(), form_.Results().Metric);
    ShowTemperature(text);
    form_.WriteField(form_.SelectedTabTrace(), tf::Temperature, text);
}

void TTravisorSliders::LoadAltitude(int t) {
    TrackBarAltitude->setValue(AltitudePosition(form_.EditText(t, tf::Altitude), form_.Results().Metric));
}

void TTravisorSliders::ShowAltitude(const std::string& text) {
    GradientLabelAltitude->setText(Caption("Altitude:  " + text + " " + form_.Results().Labels.Distance.str()));
}

void TTravisorSliders::AltitudeChange() {
    if (!ready_) return;
    const std::string text = AltitudeText(TrackBarAltitude->value(), form_.Results().Metric);
    ShowAltitude(text);
    form_.WriteField(form_.SelectedTabTrace(), tf::Altitude, text);
}

// ---- Zeroed range -------------------------------------------------------------------------------------

void TTravisorSliders::LoadZeroedRange(int t) {
    const int zr = ZeroRangeValue(form_.EditText(t, tf::ZeroRange));
    TrackBarZeroedRange->setMinimum(10);
    TrackBarZeroedRange->setMaximum(std::max(zr, form_.Results().ScaleMax));
    TrackBarZeroedRange->setValue(zr);
}

void TTravisorSliders::ShowZeroedRange() {
    const int t = form_.SelectedTabTrace();
    const std::string unit = form_.Results().RangeUnit();
    if (ViewSettings.TravisorZeroLock)
        lblZeroedRange->setText(Caption("Zeroed Range all Traces:  " + zeroText_ + " " + unit));
    else if (form_.ViewHost().ResultRecord().Open(t))
        lblZeroedRange->setText(Caption(form_.EditText(t, tf::ZeroOffset) + " Range for Trace " + std::to_string(t) +
                                        ":  " + zeroText_ + " " + unit));
}

void TTravisorSliders::ZeroedRangeChange() {
    if (!ready_) return;
    zeroText_ = MovedFieldText(TrackBarZeroedRange->value(), tf::ZeroRange, form_.Results().Metric);
    CheckLockedZeros();
    ShowZeroedRange();
    if (ViewSettings.TravisorZeroLock) {
        StoreLockedZeros();
    } else if (const int t = form_.SelectedTabTrace(); form_.ViewHost().ResultRecord().Open(t)) {
        form_.WriteField(t, tf::ZeroRange, zeroText_);
    }
}

void TTravisorSliders::StoreLockedZeros() {
    const TResultData now = form_.ViewHost().ResultRecord();
    for (int d : form_.TabTraces())
        if (now.Open(d)) form_.WriteField(d, tf::ZeroRange, zeroText_);
    zeroChanged_ = true;
}

void TTravisorSliders::ShowLockState() { sbnLockZeroRange->setChecked(ViewSettings.TravisorZeroLock); }

void TTravisorSliders::ShowLockHint() {
    ShowLockState();
    sbnLockZeroRange->setToolTip(ViewSettings.TravisorZeroLock ? "Click to unlock and set just current trace's zero"
                                                               : "Click to lock zero range of all traces together");
}

void TTravisorSliders::LockClick() {
    ViewSettings.TravisorZeroLock = !ViewSettings.TravisorZeroLock;
    ShowLockHint();
    CheckLockedZeros();
    ShowZeroedRange();
    // Locking gives every tab trace the zeroed range in force; unlocking changes none.
    if (ViewSettings.TravisorZeroLock) StoreLockedZeros();
}

bool TTravisorSliders::CheckLockedZeros() {
    if (!lockNoticePending_ || !ViewSettings.TravisorZeroLock) return false;
    lockNoticePending_ = false;
    bool differs = false;
    const TResultData now = form_.ViewHost().ResultRecord();
    for (int d : form_.TabTraces())
        if (d >= 1 && d <= 3 && TrimBlanks(now.Input(d, tf::ZeroRange).str()) != zeroText_) differs = true;
    if (!differs) return false;
    // Anchored at the bottom right of the window's place in the main window.
    const TLockedZerosReply reply = AskLockedZeros(&form_);
    ViewSettings.TravisorZeroLock = reply.Answer;
    KeepLockedZerosChoice(reply);
    ShowLockState();
    return reply.Answer;
}

// ---- Target range -----------------------------------------------------------------------------------------

void TTravisorSliders::ShowRangeBars(bool zeroed, bool targetBar) {
    pnlZeroedRangeBase->setVisible(zeroed);
    TrackBarTargetRange->setVisible(targetBar);
    lblTargetRange->setVisible(targetBar);
}

void TTravisorSliders::ClampTargetRange() {
    const int max = TrackBarZeroedRange->maximum();
    if (max < TrackBarTargetRange->value()) {
        TrackBarTargetRange->setValue(max);
        ViewSettings.TravisorTargetRange = TrackBarTargetRange->value();
    }
    TrackBarTargetRange->setMaximum(max);
}

void TTravisorSliders::ShowTargetRange(const TResultData& data) {
    ClampTargetRange();
    TrackBarTargetRange->setValue(ViewSettings.TravisorTargetRange);
    lblTargetRange->setText(
        Caption("Target Range:  " + std::to_string(ViewSettings.TravisorTargetRange) + " " + data.RangeUnit()));
}

void TTravisorSliders::FitRangesToScale(int scaleMax) {
    if (const int t = form_.SelectedTabTrace(); t != 0) {
        // The same value again: no change handler runs.
        const QSignalBlocker block(TrackBarZeroedRange);
        const int zr = ZeroRangeValue(form_.EditText(t, tf::ZeroRange));
        TrackBarZeroedRange->setMaximum(std::max(zr, scaleMax));
        TrackBarZeroedRange->setValue(zr);
    }
    ClampTargetRange();
    if (TrackBarTargetRange->value() > scaleMax) {
        TrackBarTargetRange->setValue(scaleMax);
        ViewSettings.TravisorTargetRange = TrackBarTargetRange->value();
    }
}

void TTravisorSliders::TargetRangeChange() {
    if (!ready_) return;
    ViewSettings.TravisorTargetRange = TrackBarTargetRange->value();
    lblTargetRange->setText(Caption("Target Range:  " + std::to_string(ViewSettings.TravisorTargetRange) + " " +
                                    form_.Results().RangeUnit()));
    form_.StartCalcDelay();
}
