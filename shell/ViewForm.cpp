// The base of every view: what the main window and a view ask of each other.
#include "ViewForm.h"

#include "MainForm.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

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
