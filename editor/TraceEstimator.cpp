// The frame of the bullet-length and twist-rate dialogs, which sit beside their trace window.
#include "TraceEstimator.h"

#include "TraceWindows.h"

#include "platform/Hints.h"
#include "shell/TraceWindow.h"

#include <QColor>
#include <algorithm>

TTraceEstimator::TTraceEstimator(QWidget* owner) : QDialog(owner) {}

void TTraceEstimator::SetOpener(int trace, int left, int top, int width, bool showHint) {
    trace_ = trace;
    openerLeft_ = left;
    openerTop_ = top;
    openerWidth_ = width;
    showHint_ = showHint;
}

void TTraceEstimator::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (activated_) return;
    activated_ = true;
    PlaceBesideOpener();
    SetShowHint(this, showHint_);
    SetUp();
}

// Right of the trace window and 250 pixels below its top, kept inside the main window.
void TTraceEstimator::PlaceBesideOpener() {
    const TTraceWindowHost* host = TraceWindowHost();
    const QRect main = host ? host->FrameRect() : (parentWidget() ? parentWidget()->window()->frameGeometry() : QRect());
    const QSize size = frameGeometry().size();
    int top = main.top() + openerTop_ + 250;
    if (top + size.height() > main.bottom()) top = main.bottom() - size.height();
    top = std::max(top, main.top());
    int left = main.left() + openerLeft_ + openerWidth_;
    if (left + size.width() > main.right()) left = main.right() - size.width();
    left = std::max(left, main.left());
    move(left, top);
}

QColor EstimateColor(bool ok) { return ok ? QColor(192, 220, 192) : QColor(128, 128, 128); }
