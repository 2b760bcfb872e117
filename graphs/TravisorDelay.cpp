// The Explore window's delayed recalculation: a change only notes the time and arms a
// 50 ms timer; once the sliders have rested for the update delay the explored trace (or,
// after a locked zeroed-range move, every tab trace) is computed through the shell's
// central recalculation in single-trace mode, and the view redraws itself.
#include "TravisorForm.h"

#include "core/Host.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"

#include <QTimer>

void TTravisorForm::StartCalcDelay() {
    TravisorLastChange = Host().TickCount();
    // A running timer keeps its phase: starting it again would restart the 50 ms count.
    if (!TimerCalcDelay->isActive()) TimerCalcDelay->start();
}

void TTravisorForm::CalcAtNextTick() {
    TravisorLastChange = 0;
    if (!TimerCalcDelay->isActive()) TimerCalcDelay->start();
}

void TTravisorForm::TimerCalcDelayTimer() {
    // Unsigned: a tick counter that wrapped round since the change still gives the time.
    const std::uint32_t rested = Host().TickCount() - TravisorLastChange;
    if (rested < static_cast<std::uint32_t>(std::max(0, ViewSettings.TravisorUpdateDelay))) return;
    TimerCalcDelay->stop();
    if (ViewSettings.TravisorZeroLock && TravisorZeroChanged) {
        for (int d : TravisorTabTrace)
            if (d >= 1 && d <= 3) ViewHost().RecalcExploredTrace(d, false);
    } else if (ExploredTrace >= 1 && ExploredTrace <= 3) {
        ViewHost().RecalcExploredTrace(ExploredTrace, true);
    }
    TravisorZeroChanged = false;
    Host().ProcessMessages();
    DrawDisplay();
}
