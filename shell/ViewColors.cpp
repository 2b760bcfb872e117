#include "ViewColors.h"

#include "MainForm.h"

#include "core/SharedState.h"
#include "core/ViewState.h"
#include "platform/Colors.h"
#include "core/DesktopSettings.h"
#include "core/ViewSettings.h"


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
        TraceForms[t]->ApplyColors();
    }
    ApplyColorsIfOpen(TViewId::Examine, ExamineOpen);
    ApplyColorsIfOpen(TViewId::Explore, TravisorOpen);
    ApplyColorsIfOpen(TViewId::ChartZeroAdj, ChartOpen);
    ApplyColorsIfOpen(TViewId::ClassicGraph, GraphOpen);
    ApplyColorsIfOpen(TViewId::Report, ReportOpen);
    if (GraphOpen)
        if (TViewForm* graph = MainForm->View(TViewId::ClassicGraph)) graph->RefreshView(MainForm->ResultRecord()); // drawn again
    if (AmmoDataOpen) {
        // Its pictures are cached by record; drawn anew in the new colours.
        DrawnLoadRecord = DrawnCaseCalibre = DrawnBulletRecord = 0;
        ApplyColorsIfOpen(TViewId::AmmoData, true);
    }
    ApplyColorsIfOpen(TViewId::GraphPlus, GraphPlusOpen);
}
