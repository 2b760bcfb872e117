#pragma once
// The shell's side of a trace window: the contents of one MDI child per open trace,
// created through the registered factory. The minimal window here carries its trace
// number and caption and reports its closing; the trace editor's window derives from it.
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

class QMdiSubWindow;

class TTraceWindow : public QWidget {
    Q_OBJECT

public:
    explicit TTraceWindow(int trace, QWidget* parent = nullptr);

    int Trace() const { return trace_; }
    QMdiSubWindow* Window() const;

    // Closes the trace's window, so that its close handler runs.
    virtual void CloseTrace();
    // Commits the edit being typed, as leaving it would (run before every recalculation
    // and before every setting the main window changes).
    virtual void CommitFocusedEdit() {}
    // Shows or hides the spin-drift and Coriolis panels by the trace's switches.
    virtual void ShowSpinDriftPanels() {}
    // The engine computed the trace: its solved quantities are shown.
    virtual void ShowSolvedValues() {}
    // The sight-adjust unit changed: the window relabels itself.
    virtual void ApplySightUnit() {}
    // The trace's drag table was replaced by the named one.
    virtual void SetDragTableCaption(const std::string& name) { (void)name; }

protected:
    // Tells the main window (TraceWindowClosed) once the close is accepted. A window that
    // overrides it calls this one when it lets the close go on.
    void closeEvent(QCloseEvent* event) override;

private:
    int trace_;
    bool closed_ = false;
};

// The open trace windows by trace number 1..3; empty while the trace's window is closed.
extern std::array<QPointer<TTraceWindow>, 4> TraceForms;

// Creates the window of a trace; the trace editor installs its own at start-up.
using TTraceWindowFactory = std::function<TTraceWindow*(int trace)>;
