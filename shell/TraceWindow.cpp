#include "TraceWindow.h"

#include "MainForm.h"

#include "core/DesktopSettings.h"
#include "core/SharedState.h"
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

void SetTraceField(int t, int field, const std::string& text) {
    if (t < 1 || t > 3) return;
    const auto slot = static_cast<std::size_t>(t);
    TraceInputs[slot][field] = text;
    if (TTraceWindow* window = TraceForms[slot]) window->ShowFieldText(field + 1, TraceInputs[slot][field].str());
}
