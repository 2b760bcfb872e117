// The unit buttons beside a trace window's bullet length and twist: each commits the
// fields being left by moving the focus, then opens its estimator, whose result goes into
// the edit so that the field's own check accepts or refuses it.
#include "EstBullLenForm.h"
#include "TraceForm.h"
#include "TracePanels.h"
#include "TwistRateForm.h"

#include "core/Host.h"
#include "core/SharedState.h"
#include "platform/Hints.h"
#include "platform/Messages.h"
#include "platform/ShowModal.h"

#include <QLineEdit>
#include <QToolButton>

namespace {

// Moves the focus to edit n and lets the commit of the field being left run; false when
// that commit was refused (its range message was shown).
bool FocusAndCommit(TTraceForm& window, int n) {
    window.Edit(n)->setFocus(Qt::OtherFocusReason);
    Host().ProcessMessages();
    return !window.RangeMessageShown();
}

// The trace window's place in the main window's client area.
QRect OpenerPlace(const TTraceForm& window) {
    const QWidget* child = window.parentWidget() ? window.parentWidget() : &window;
    return child->geometry();
}

// Shows the estimator; a result goes into edit n, which gets the focus.
void RunEstimator(TTraceForm& window, TTraceEstimator& dialog, int n) {
    const QRect place = OpenerPlace(window);
    dialog.SetOpener(window.Trace(), place.left(), place.top(), place.width(), ShowHintOf(&window));
    ShowModal(dialog);
    if (dialog.Result().empty()) return;
    window.Edit(n)->setText(FromAnsi(dialog.Result()));
    window.Edit(n)->setFocus(Qt::OtherFocusReason);
}

} // namespace

void TTracePanels::sbtnTwistUnitsClick() {
    // Both commits happen; a refused one stops here with its message.
    if (!FocusAndCommit(form_, fn::BulletLength) || !FocusAndCommit(form_, fn::BarrelTwist)) return;
    const int t = form_.Trace();
    const TTraceInputRec& rec = SharedState.TraceInputs[t];
    TfrmTwistRate dialog(&form_);
    dialog.SetInputs({SharedState.SpinDriftInputs[t][1].str(), SharedState.SpinDriftInputs[t][3].str(),
                      SharedState.SpinDriftInputs[t][2].str(), rec[tf::BulletWgt].str(),
                      rec[tf::MuzzleVel].str(), rec[tf::Altitude].str(), rec[tf::Temperature].str(),
                      rec[tf::Pressure].str(), rec[tf::Humidity].str(), ToAnsi(twistUnitButton_->text())});
    RunEstimator(form_, dialog, fn::BarrelTwist);
}

void TTracePanels::sbtnBulletLenUnitsClick() {
    if (!FocusAndCommit(form_, fn::BulletLength)) return;
    const int t = form_.Trace();
    const TTraceInputRec& rec = SharedState.TraceInputs[t];
    TfrmEstBullLen dialog(&form_);
    dialog.SetInputs({SharedState.SpinDriftInputs[t][3].str(), rec[tf::BulletWgt].str(), rec[tf::BC].str(),
                      form_.DragTable().Caption(), form_.DragTable().HasMultiBC()});
    RunEstimator(form_, dialog, fn::BulletLength);
}
