#include "ViewColors.h"

#include "MainForm.h"
#include "TraceTables.h"

#include "core/SharedState.h"
#include "core/ViewState.h"
#include "platform/Colors.h"
#include "core/DesktopSettings.h"
#include "core/ViewSettings.h"

#include <QLineEdit>

namespace {

void ApplyColorsIfOpen(TViewId id, bool openFlag) {
    if (!openFlag) return;
    if (TViewForm* view = MainForm->View(id)) view->ApplyColors();
}

} // namespace

void ApplyColorsToViews() {
    if (!MainForm) return;
    MainForm->RepaintFrame();
    for (int t = 1; t <= 3; ++t) {
        if (!TraceActive[t] || !TraceForms[t]) continue;
        SetWindowColor(TraceForms[t], TraceWindowColor);
        for (int n = 1; n <= 18; ++n) SetEditColor(TraceEdits[t][n], TraceWindowColor);
        for (int j = 1; j <= 5; ++j) SetEditColor(SpinDriftEdits[t][j], TraceWindowColor);
    }
    ApplyColorsIfOpen(TViewId::Examine, ExamineOpen);
    ApplyColorsIfOpen(TViewId::Explore, TravisorOpen);
    ApplyColorsIfOpen(TViewId::ChartZeroAdj, ChartOpen);
    ApplyColorsIfOpen(TViewId::ClassicGraph, GraphOpen);
    ApplyColorsIfOpen(TViewId::Report, ReportOpen);
    if (GraphOpen)
        if (TViewForm* graph = MainForm->View(TViewId::ClassicGraph)) graph->RefreshView(); // drawn again
    if (AmmoDataOpen) {
        // Its pictures are cached by record; drawn anew in the new colours.
        DrawnLoadRecord = DrawnCaseCalibre = DrawnBulletRecord = 0;
        ApplyColorsIfOpen(TViewId::AmmoData, true);
    }
    ApplyColorsIfOpen(TViewId::GraphPlus, GraphPlusOpen);
}
