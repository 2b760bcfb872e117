// Every window the program offers, handed to the main window in one place so that start-up
// and the tests that need the whole program install the same set.
#include "ProgramViews.h"

#include "editor/TraceWindows.h"
#include "graphs/BoresightForm.h"
#include "graphs/GraphPlusForm.h"
#include "graphs/TravisorForm.h"
#include "library/ui/AbDataForm.h"
#include "library/ui/CustDlg.h"
#include "library/ui/DisclaimForm.h"
#include "library/ui/DragAnalyzerForm.h"
#include "shell/MainForm.h"
#include "views/ChartForm.h"
#include "views/ExamineForm.h"
#include "views/GraphForm.h"
#include "views/ReportForm.h"

#include <iterator>

namespace {

struct TProgramView {
    TViewId Id;
    TViewFactory (*Factory)();
    TViewPrecheckResult (*Precheck)(TViewHost&) = nullptr; // asked before the view opens
};
// One entry per view id, in the order they are registered.
const TProgramView ProgramViews[] = {
    {TViewId::Report, ReportViewFactory},
    {TViewId::ChartZeroAdj, ChartViewFactory},
    {TViewId::Examine, ExamineViewFactory},
    {TViewId::ClassicGraph, GraphViewFactory},
    {TViewId::GraphPlus, GraphPlusViewFactory},
    {TViewId::Explore, TravisorViewFactory},
    {TViewId::Boresight, BoresightViewFactory},
    {TViewId::DragTool, DragAnalyzerViewFactory},
    {TViewId::AmmoData, AmmoDataViewFactory, AmmoDataPrecheck},
};
static_assert(std::size(ProgramViews) == ViewCount, "a factory for every view");

} // namespace

void InstallProgramViews(TMainForm& form) {
    InstallTraceWindows(form);
    for (const TProgramView& view : ProgramViews)
        form.RegisterView(view.Id, view.Factory(), view.Precheck ? TViewPrecheck(view.Precheck) : TViewPrecheck());
    form.SettingsMenus().SetCustomDragDialog(RunCustomDragDialog);
}
