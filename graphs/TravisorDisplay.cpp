// The Explore window's delayed recalculation and its drawing of the page shown. A change
// only notes the time and arms a 50 ms timer; once the sliders have rested for the update
// delay the explored trace (or, after a locked zeroed-range move, every tab trace) is
// computed through the shell's central recalculation in single-trace mode, when a moved
// control wrote into it, and the view redraws the chart or the target of the selected
// display tab. A trace nothing wrote into is not computed here: its Find mode would be
// taken as Sight Adj, which rewrites a zeroed-range trace's typed sight adjustment.
#include "TravisorForm.h"

#include "core/Host.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "platform/Messages.h"
#include "shell/TraceWindow.h"

#include <QStackedWidget>
#include <QTimer>

void TTravisorForm::WriteField(int t, int field, const std::string& text) {
    if (t < 1 || t > 3) return;
    SetTraceField(t, field, text);
    traceWritten_ = true;
    StartCalcDelay();
}

void TTravisorForm::StartCalcDelay() {
    lastChange_ = Host().TickCount();
    // A running timer keeps its phase: starting it again would restart the 50 ms count.
    if (!TimerCalcDelay->isActive()) TimerCalcDelay->start();
}

void TTravisorForm::CalcAtNextTick() {
    lastChange_ = 0;
    if (!TimerCalcDelay->isActive()) TimerCalcDelay->start();
}

void TTravisorForm::TimerCalcDelayTimer() {
    // Unsigned: a tick counter that wrapped round since the change still gives the time.
    const std::uint32_t rested = Host().TickCount() - lastChange_;
    if (rested < static_cast<std::uint32_t>(std::max(0, ViewSettings.TravisorUpdateDelay))) return;
    TimerCalcDelay->stop();
    if (traceWritten_) {
        if (ViewSettings.TravisorZeroLock && sliders_.ZeroChanged()) {
            for (int d : tabTraces_)
                if (d >= 1 && d <= 3) ViewHost().RecalcExploredTrace(d, false);
        } else if (exploredTrace_ >= 1 && exploredTrace_ <= 3) {
            ViewHost().RecalcExploredTrace(exploredTrace_, true);
        }
    }
    // Cleared once the runs are over, whatever they redrew.
    traceWritten_ = false;
    sliders_.ClearZeroChanged();
    Host().ProcessMessages();
    DrawDisplay();
}

void TTravisorForm::SetControlLayout(int height, bool target, bool zeroed, bool targetBar) {
    pnlContorlAreaBase->setFixedHeight(height);
    NotebookControls->setCurrentIndex(target ? 0 : 1);
    sliders_.ShowRangeBars(zeroed, targetBar);
}

void TTravisorForm::DrawDisplay(const TResultData& handed) {
    if (creating_ || Closed()) return;
    const TResultData& data = Keep(handed);
    try {
        charts_.ShowSightUnit(data);
        NotebookGraphArea->setCurrentIndex(0);
        const QString tab = DisplayTab();
        if (charts_.Show(data, tab)) return;
        if (tab != "Target") return;
        SetControlLayout(176, true, true, true);
        NotebookGraphArea->setCurrentIndex(1);
        sliders_.ShowLockHint();
        target_.ShowSettings();
        sliders_.ShowTargetRange(data);
        target_.Show();
    } catch (...) {
        // The window keeps what it showed.
    }
}

void TTravisorForm::DrawTarget(const TResultData& data, int w, int h) {
    Keep(data);
    target_.Draw(w, h);
}
