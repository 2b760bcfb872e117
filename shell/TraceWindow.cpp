#include "TraceWindow.h"

#include "MainForm.h"

#include "core/DesktopSettings.h"
#include "platform/Colors.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

std::array<QPointer<TTraceWindow>, 4> TraceForms;

TTraceWindow::TTraceWindow(int trace, QWidget* parent) : QWidget(parent), trace_(trace) {
    setObjectName(QStringLiteral("TraceForm"));
}

QMdiSubWindow* TTraceWindow::Window() const { return MdiChildOf(this); }

void TTraceWindow::CloseTrace() { CloseWindowOf(this); }

void TTraceWindow::ApplyColors() { SetWindowColor(this, TraceWindowColor); }

void TTraceWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (closed_) return;
    closed_ = true;
    if (MainForm) MainForm->TraceWindowClosed(trace_);
    CloseWindowOf(this);
}
