// The central recalculation: runs the engine for the open traces (or one), shows the
// solved values in the trace windows, turns the result codes into messages, decides
// whether results are still stale and has the open views redraw.
#include "MainRecalc.h"

#include "MainForm.h"

#include "CalcErrMsg.h"
#include "MenuItems.h"

#include "core/EngineState.h"
#include "core/GenRtn.h"
#include "core/Host.h"
#include "core/RecalcState.h"
#include "core/ResultData.h"
#include "core/SharedState.h"
#include "core/TraceComputation.h"

#include <cmath>

namespace {

// In Find mode "Muzzle Velocity" the engine may move the sight adjustment slightly to
// make velocity, zero range and adjustment agree; the caller is told with code 12.
class TSightAdjWatch {
public:
  TSightAdjWatch(int t, TFindMode mode)
      : t_(t), active_(mode == fmMuzzleVel), before_(active_ ? SightAdj() : 0.0f) {}
  void Check() const {
      if (active_ && std::fabs(SightAdj() - before_) > 0.001f) SharedState.CalcErrorCode = 12;
  }

private:
  float SightAdj() const { return TextToFloat(SharedState.TraceInputs[t_][tf::SightAdj].str(), 0); }
  int t_;
  bool active_;
  float before_;
};

// Computes trace t in Find mode `mode` and shows its solved values in its window; returns
// the trace's code. A trace that failed stays marked, so that the next run computes it again.
int ComputeAndShow(int t, TFindMode mode, bool& lastCalcOk) {
    const TSightAdjWatch watch(t, mode);
    CalcCurrentTrace(t, mode); // its failure's code is CalcErrorCode, which the messages read
    if (SharedState.CalcErrorCode > 0) {
        SharedState.TraceNeedsRecalc[t] = 1;
        lastCalcOk = false;
    }
    if (SharedState.TraceActive[t] && TraceForms[t]) TraceForms[t]->ShowSolvedValues(mode);
    watch.Check();
    return SharedState.CalcErrorCode;
}

} // namespace

void TMainRecalc::ConnectItems(const TRecalcMenuItems& items) {
    items_ = items;
    OnClick(items_.Updatedisplays1, [this] { Updatedisplays1Click(); });
    OnClick(items_.Recalculate1, [this] { Recalculate1Click(); });
}

void TMainRecalc::RecalcTraces(const TTraceFindModes& modes) {
    SharedState.RecalcRunning = true;
    SharedState.CalcErrorCode = 0;
    int computed = 0;
    std::array<int, 4> codes{};
    int greatestKind = 0;
    int overallCode = 0;
    lastCalcOk_ = true;

    if (SharedState.RecalcSingleTrace) {
        const int t = RecalcState.RecalcTrace;
        computed = 1;
        SharedState.TraceNeedsRecalc[t] = 1;
        codes[t] = ComputeAndShow(t, modes[t], lastCalcOk_);
        // Only the exploration view's own run refreshes the other views; any other
        // single-trace run leaves the trace marked for the views' next activation.
        if (RecalcState.RecalcForTravisor)
            greatestKind = 1;
        else
            SharedState.TraceNeedsRecalc[t] = 1;
    } else {
        for (int t = 1; t <= 3; ++t) {
            RecalcState.RecalcTrace = t;
            if (SharedState.TraceActive[t]) {
                ++computed;
                codes[t] = ComputeAndShow(t, modes[t], lastCalcOk_);
                greatestKind = std::max(greatestKind, EngineState.TraceChangeKind);
            } else if (SharedState.TraceNeedsRecalc[t] == 1) {
                // Its window closed while it was still marked: the views drop it.
                SharedState.TraceNeedsRecalc[t] = 0;
                greatestKind = std::max(greatestKind, 1);
            }
        }
        if (computed == 0) overallCode = 8;
    }

    if (!form_.ExploreIsActive()) {
        bool anyCode = false;
        for (int t = 1; t <= 3; ++t) {
            if (codes[t] <= 0) continue;
            anyCode = true;
            ShowCalcError(&form_, "For Trace " + std::to_string(t) + ":\r\n\r\n" + CalcErrorText(codes[t]), codes[t]);
        }
        if (!anyCode && overallCode > 0) Host().MessageDlg(CalcErrorText(overallCode), TMsgDlgType::mtError, mbOK);
    }

    SharedState.ResultsStale = 0;
    for (int t = 1; t <= 3; ++t) {
        if ((codes[t] != 0 && codes[t] != 12) || SharedState.TraceNeedsRecalc[t] > 0) {
            SharedState.ResultsStale = 1;
            break;
        }
    }

    // The views redraw from one record of this run's results. A run that has no view
    // redraw keeps the record's generation: no view draws again at its next activation.
    const bool refresh = overallCode == 0 && greatestKind > 0;
    BuildResultData(refresh, modes);
    if (refresh) {
        for (TViewId id : ViewsInOrder(TViewOrder::Refresh)) {
            if (!form_.ViewIsOpen(id)) continue;
            if (id == TViewId::Explore && RecalcState.RecalcForTravisor) continue;
            if (TViewForm* view = form_.View(id)) view->RefreshView(ResultData);
        }
    }

    SharedState.RecalcSingleTrace = false;
    RecalcState.RecalcForTravisor = false;
    SharedState.RecalcRunning = false;
}

bool TMainRecalc::RecalcIfStale() {
    if (!SharedState.ResultsStale || SharedState.RecalcRunning) return false;
    SharedState.RecalcRunning = true;
    form_.FocusTmpPanel();
    RecalcTraces(SharedState.TraceFindModes);
    return true;
}

void TMainRecalc::Updatedisplays1Click() {
    if (SharedState.RecalcRunning) return;
    form_.FocusTmpPanel();
    SharedState.RecalcRunning = true;
    RecalcTraces(SharedState.TraceFindModes);
}

void TMainRecalc::Recalculate1Click() {
    if (SharedState.RecalcRunning) return;
    form_.FocusTmpPanel();
    SharedState.RecalcRunning = true;
    for (int t = 1; t <= 3; ++t)
        if (SharedState.TraceActive[t]) SharedState.TraceNeedsRecalc[t] = 1;
    RecalcTraces(SharedState.TraceFindModes);
}
