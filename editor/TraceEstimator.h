#pragma once
// What the bullet-length and twist-rate dialogs share: the trace they work for, the
// opener's place inside the main window (they sit beside the trace window), the hint
// setting, set-up on the first activation only, and the result text handed back (empty
// means nothing to apply).
#include <QDialog>
#include <string>

class TTraceEstimator : public QDialog {
    Q_OBJECT

public:
    explicit TTraceEstimator(QWidget* owner = nullptr);

    // Set by the opener before showing: the trace, and the trace window's left, top and
    // width inside the main window's client area.
    void SetOpener(int trace, int left, int top, int width, bool showHint);
    int Trace() const { return trace_; }
    const std::string& Result() const { return result_; }

protected:
    void showEvent(QShowEvent* event) override;
    // The dialog's own set-up, run once, after it was placed.
    virtual void SetUp() = 0;
    std::string result_;

private:
    void PlaceBesideOpener();

    bool activated_ = false;
    int trace_ = 1, openerLeft_ = 0, openerTop_ = 0, openerWidth_ = 0;
    bool showHint_ = true;
};

// Money green and grey: the backgrounds of an estimate that succeeded or failed.
QColor EstimateColor(bool ok);
