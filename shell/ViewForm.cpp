// The base of every view: what the main window and a view ask of each other.
#include "ViewForm.h"

#include "MainForm.h"

#include "core/RecalcState.h"
#include "core/SharedState.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

void TViewHost::RecalcExploredTrace(int trace, bool commitEdit) {
    RequestSingleTrace(trace, TSingleTracePurpose::Explore);
    if (commitEdit) FocusTmpPanel();
    if (SharedState.RecalcRunning) return;
    TTraceFindModes modes = SharedState.TraceFindModes;
    modes[static_cast<std::size_t>(trace)] = fmSightAdj;
    RecalcTraces(modes);
}

bool TViewHost::RecalcStaleTraces() {
    if (!StaleResults() || RecalcRunning()) return false;
    RecalcTraces();
    return true;
}

void TViewHost::UpdateTraces() {
    if (RecalcRunning()) return;
    FocusTmpPanel();
    SharedState.RecalcRunning = true;
    RecalcTraces();
}

void TViewHost::WhileResultsFresh(const std::function<void()>& action) {
    const int stale = SharedState.ResultsStale;
    SharedState.ResultsStale = 0;
    action();
    SharedState.ResultsStale = stale;
}

TViewForm::TViewForm(TViewId id, TViewHost& host, QWidget* parent) : QWidget(parent), id_(id), host_(host) {}

QMdiSubWindow* TViewForm::Window() const { return MdiChildOf(this); }

void TViewForm::CloseView() { CloseWindowOf(this); }

void TViewForm::closeEvent(QCloseEvent* event) {
    event->accept();
    if (closed_) return;
    closed_ = true;
    host_.ViewClosed(*this);
    CloseWindowOf(this);
}

void TViewForm::UseSharedPopupMenu(QWidget* widget) { SetContextPopup(widget ? widget : this, host_.SharedPopupMenu()); }

const TResultData& TViewForm::Keep(const TResultData& data) {
    if (&data != &results_) results_ = data;
    return results_;
}

bool TViewForm::HostResultsDiffer(std::initializer_list<int> angleQuantities) const {
    return ShownResultsDiffer(results_, host_.ResultRecord(), angleQuantities);
}
