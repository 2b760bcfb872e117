// The shell's side of a trace window and the field commands a view writes a trace through.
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

void TTraceWindow::ApplyColors() { SetWindowColor(this, DesktopSettings.TraceWindowColor); }

void TTraceWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (closed_) return;
    closed_ = true;
    if (MainForm) MainForm->TraceWindowClosed(trace_);
    CloseWindowOf(this);
}

namespace {

void WriteTraceField(int t, int field, const std::string& text, const std::string* shown) {
    if (t < 1 || t > 3) return;
    const auto slot = static_cast<std::size_t>(t);
    SharedState.TraceInputs[slot][field] = text;
    // The window's edits past the record's fields are the spin-drift texts: a record
    // field beyond them has no edit.
    if (field + 1 > fn::LastRecordField) return;
    if (TTraceWindow* window = TraceForms[slot])
        window->ShowFieldText(field + 1, shown ? *shown : SharedState.TraceInputs[slot][field].str());
}

} // namespace

void SetTraceField(int t, int field, const std::string& text) { WriteTraceField(t, field, text, nullptr); }

void SetTraceField(int t, int field, const std::string& text, const std::string& shown) {
    WriteTraceField(t, field, text, &shown);
}

void SetTraceLegend(int t, const std::string& legend) {
    if (t >= 1 && t <= 3) SharedState.TraceLegends[static_cast<std::size_t>(t)] = legend;
}
