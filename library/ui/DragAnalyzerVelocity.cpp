// The drag analyzer's velocity window: the rules of its two track bars, which work in
// f/s whatever the unit system, keep the window at least 100 f/s wide and run either
// way, and their range, which follows the tables of the ticked traces.
#include "DragAnalyzerForm.h"

#include "core/Host.h"

#include <QCheckBox>
#include <QSlider>
#include <algorithm>

int TfrmDragTool::GetMaxVelocity() const {
    return velocityInverted_ ? trackMax_ + trackMin_ - TrackBarMax->value() : TrackBarMax->value();
}

int TfrmDragTool::GetMinVelocity() const {
    return velocityInverted_ ? trackMax_ + trackMin_ - TrackBarMin->value() : TrackBarMin->value();
}

void TfrmDragTool::SetMaxVelocity(int v) {
    trackUpdating_ = true;
    TrackBarMax->setValue(velocityInverted_ ? trackMax_ + trackMin_ - v : v);
    trackUpdating_ = false;
}

void TfrmDragTool::SetMinVelocity(int v) {
    trackUpdating_ = true;
    TrackBarMin->setValue(velocityInverted_ ? trackMax_ + trackMin_ - v : v);
    trackUpdating_ = false;
}

void TfrmDragTool::SetVelocityInverted(bool on) {
    trackUpdating_ = true;
    const int maxVelocity = GetMaxVelocity(), minVelocity = GetMinVelocity();
    velocityInverted_ = on;
    SetMaxVelocity(maxVelocity);
    SetMinVelocity(minVelocity);
}

void TfrmDragTool::TrackBarMaxChange() {
    if (trackUpdating_) return;
    if (GetMaxVelocity() < GetMinVelocity() + 100) {
        trackUpdating_ = true;
        const int b = GetMaxVelocity() - 100;
        if (b < TrackBarMin->minimum()) {
            SetMinVelocity(TrackBarMin->minimum());
            SetMaxVelocity(TrackBarMin->minimum() + 100);
        } else {
            SetMinVelocity(b);
        }
        Host().ProcessMessages();
        // Held until the next plot, so that the bar being dragged is not corrected again.
        trackUpdating_ = true;
    }
    StartTimerPlot();
}

void TfrmDragTool::TrackBarMinChange() {
    if (trackUpdating_) return;
    if (GetMaxVelocity() < GetMinVelocity() + 100) {
        trackUpdating_ = true;
        const int b = GetMinVelocity() + 100;
        if (b > TrackBarMax->maximum()) {
            SetMaxVelocity(TrackBarMax->maximum());
            SetMinVelocity(TrackBarMax->maximum() - 100);
        } else {
            SetMaxVelocity(b);
        }
        Host().ProcessMessages();
        trackUpdating_ = true;
    }
    StartTimerPlot();
}

void TfrmDragTool::cbInvertVelClick() {
    if (invertUpdating_) return;
    SetVelocityInverted(cbInvertVel->isChecked());
    StartTimerPlot();
}

void TfrmDragTool::UpdateVelocityLimits() {
    int keepMax = 6000, keepMin = 100;
    if (TrackBarMax->isEnabled()) keepMax = GetMaxVelocity();
    if (TrackBarMin->isEnabled()) keepMin = GetMinVelocity();
    const bool maxWasEnabled = TrackBarMax->isEnabled(), minWasEnabled = TrackBarMin->isEnabled();
    trackMin_ = 99999;
    trackMax_ = 0;
    for (int t = 1; t <= 3; ++t) {
        const QCheckBox* box = cbTraceActive[t];
        if (!box->isChecked() || !box->isEnabled()) continue;
        trackMin_ = std::min(trackMin_, data_[t].TableMinVelocity);
        trackMax_ = std::max(trackMax_, data_[t].TableMaxVelocity);
    }
    trackUpdating_ = true;
    if (trackMax_ < 99999 && trackMin_ < trackMax_) {
        for (QSlider* bar : {TrackBarMax, TrackBarMin})
            bar->setRange(trackMin_, trackMax_);
        SetMaxVelocity(std::clamp(maxWasEnabled ? keepMax : trackMax_, trackMin_, trackMax_));
        SetMinVelocity(std::clamp(minWasEnabled ? keepMin : trackMin_, trackMin_, trackMax_));
        TrackBarMax->setEnabled(true);
        TrackBarMin->setEnabled(true);
    } else {
        TrackBarMax->setEnabled(false);
        TrackBarMin->setEnabled(false);
        trackMax_ = 6000;
        trackMin_ = 200;
        trackUpdating_ = true;
        for (QSlider* bar : {TrackBarMax, TrackBarMin})
            bar->setRange(trackMin_, trackMax_);
        SetMaxVelocity(4500);
        SetMinVelocity(500);
    }
    trackUpdating_ = false;
}
