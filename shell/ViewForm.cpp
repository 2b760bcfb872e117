#include "ViewForm.h"

#include "MainForm.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

TViewForm::TViewForm(TViewId id, QWidget* parent) : QWidget(parent), id_(id) {}

QMdiSubWindow* TViewForm::Window() const { return MdiChildOf(this); }

void TViewForm::CloseView() { CloseWindowOf(this); }

void TViewForm::closeEvent(QCloseEvent* event) {
    event->accept();
    if (closed_) return;
    closed_ = true;
    if (MainForm) MainForm->ViewClosed(this);
    CloseWindowOf(this);
}
