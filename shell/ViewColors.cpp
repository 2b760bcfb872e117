// Recolours the main window, trace windows and views after a colour change.
#include "ViewColors.h"

#include "MainForm.h"

#include "core/SharedState.h"
#include "core/ViewState.h"
#include "platform/Colors.h"
#include "core/DesktopSettings.h"
#include "core/ViewSettings.h"



void ApplyColorsToViews() {
    if (!MainForm) return;
    MainForm->RepaintFrame();
    for (int t = 1; t <= 3; ++t) {
        if (!SharedState.TraceActive[t] || !TraceForms[t]) continue;
        TraceForms[t]->ApplyColors();
    }
    for (TViewId id : ViewsInOrder(TViewOrder::Colors)) {
        const TViewRow& row = ViewRow(id);
        if (!*row.OpenFlag) continue;
        TViewForm* view = MainForm->View(id);
        if (!view) continue;
        view->ApplyColors();
        if (row.RedrawsForColors) view->RefreshView(MainForm->ResultRecord());
    }
}
