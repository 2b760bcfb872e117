// What the trace solves for and the rows that mode makes inputs, the solved values after
// a computation, the sight-unit relabelling, the drag-table caption and multi-coefficient
// mark, and the spin-drift and Coriolis panels.
#include "TraceForm.h"

#include "core/FieldCommit.h"
#include "core/FieldLimits.h"
#include "core/DesktopSettings.h"

#include "core/GenRtn.h"
#include "core/SharedState.h"
#include "platform/Colors.h"
#include "platform/Messages.h"
#include "platform/TextFit.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>

namespace {

// Per Find mode: the rows of muzzle velocity, sight adjustment, zero range and vital zone,
// the zero-offset edit, and the two edits given the idle look.
struct ModeRows {
    bool muzzleVel, sightAdj, zeroRange, vitalZone, zeroOffset;
    int idle1, idle2;
};
const ModeRows FindModeRows[4] = {
    {true, false, true, false, true, 5, 6},
    {true, true, false, false, true, 6, 7},
    {false, true, true, false, true, 4, 7},
    {true, false, false, true, false, 5, 6},
};

// Sets the flag for the lifetime of the guard, also when the scope is left by an exception.
class TFlagGuard {
public:
    explicit TFlagGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~TFlagGuard() { flag_ = false; }

private:
    bool& flag_;
};

} // namespace

std::string TTraceForm::SightText() const {
    const float moa = TextToFloat(SharedState.TraceInputs[TraceNo][tf::SightAdj].str(), 0);
    return FormatAdaptive(static_cast<float>(moa * SharedState.SightUnitFactor));
}

std::string TTraceForm::FindItemText(int mode) const { return ToAnsi(ListBox1->item(mode)->text()); }

void TTraceForm::SetFindItem(int mode, const std::string& text) { ListBox1->item(mode)->setText(FromAnsi(text)); }

void TTraceForm::RebuildFindList() {
    ListBox1->clear();
    ListBox1->addItem(FromAnsi("Sight Adj (" + SharedState.SightUnitSymbol.str() + ")"));
    ListBox1->addItem(QStringLiteral("Zeroed Range"));
    ListBox1->addItem(QStringLiteral("Muzzle Velocity"));
    ListBox1->addItem(QStringLiteral("Max Pnt Blk Rng"));
}

void TTraceForm::SetRowEnabled(int n, bool enabled) {
    for (QWidget* w : {static_cast<QWidget*>(captions_[static_cast<std::size_t>(n)]),
                       static_cast<QWidget*>(edits_[static_cast<std::size_t>(n)]),
                       static_cast<QWidget*>(units_[static_cast<std::size_t>(n)])})
        if (w) w->setEnabled(enabled);
}

void TTraceForm::ApplyFindMode() {
    const int t = TraceNo;
    const ModeRows& m = FindModeRows[SharedState.TraceFindModes[t]];
    SetRowEnabled(4, m.muzzleVel);
    SetRowEnabled(5, m.sightAdj);
    SetRowEnabled(6, m.zeroRange);
    SetRowEnabled(7, m.vitalZone);
    Edit(fn::ZeroOffset)->setEnabled(m.zeroOffset);
    if (SharedState.TraceFindModes[t] == fmPointBlank) {
        Edit(fn::ZeroOffset)->setText(QStringLiteral("Zeroed"));
        SetFindItem(fmZeroedRange, "Zeroed Range");
        SharedState.TraceInputs[t][tf::ZeroOffset] = "Zeroed";
    }
    SetIdleLook(Edit(m.idle1));
    SetIdleLook(Edit(m.idle2));
}

void TTraceForm::ShowZeroOffsetInFind() {
    float v = TextToFloat(ToAnsi(Edit(fn::ZeroOffset)->text()), 0);
    std::string s = FormatTraceField(v, 18);
    v = TextToFloat(s, 0);
    s = (v >= 0.1f || v <= -0.1f) ? FormatTraceField(v, 18) + " " + SharedState.LblCmOrIn.str()
                                  : std::string("Zeroed");
    if (SharedState.TraceFindModes[TraceNo] == fmZeroedRange)
        Edit(fn::FindText)->setText(FromAnsi(s + " Range"));
    SetFindItem(fmZeroedRange, s + " Range");
}

void TTraceForm::ShowSolvedValues() {
    const TTraceInputRec& rec = SharedState.TraceInputs[TraceNo];
    switch (SharedState.TraceFindModes[TraceNo]) {
    case fmSightAdj: Edit(fn::SightAdj)->setText(FromAnsi(SightText())); break;
    case fmZeroedRange: Edit(fn::ZeroRange)->setText(FromAnsi(rec[tf::ZeroRange].str())); break;
    case fmMuzzleVel:
        Edit(fn::MuzzleVel)->setText(FromAnsi(rec[tf::MuzzleVel].str()));
        Edit(fn::SightAdj)->setText(FromAnsi(SightText()));
        break;
    case fmPointBlank:
        Edit(fn::SightAdj)->setText(FromAnsi(SightText()));
        Edit(fn::ZeroRange)->setText(FromAnsi(rec[tf::ZeroRange].str()));
        break;
    }
}

void TTraceForm::ApplySightUnit() {
    const int t = TraceNo;
    RebuildFindList();
    units_[fn::SightAdj]->setText(FromAnsi(SharedState.SightUnitSymbol.str()));
    if (SharedState.TraceFindModes[t] == fmSightAdj) Edit(fn::FindText)->setText(ListBox1->item(0)->text());
    Edit(fn::SightAdj)->setText(FromAnsi(SightText()));
    // The stored MOA value is re-derived from the shown text and so carries its rounding.
    const float shown = TextToFloat(ToAnsi(Edit(fn::SightAdj)->text()), 0);
    SharedState.TraceInputs[t][tf::SightAdj] =
        FormatAdaptive(static_cast<float>(shown * SharedState.SightUnitInvFactor));
}

bool TTraceForm::HasMultiBC() const {
    const TTraceInputRec& rec = SharedState.TraceInputs[TraceNo];
    for (int field : {tf::BandVel1, tf::BandVel2, tf::BandVel3, tf::BandVel4})
        if (TextToFloat(rec[field].str(), 0) > 0.5f) return true;
    return false;
}

void TTraceForm::ShowBCAndDragTable() {
    units_[fn::BC]->setText(HasMultiBC() ? QStringLiteral("^") : QStringLiteral(" "));
    SpeedButton3->setText(
        FromAnsi(FitDragTableCaption(SharedState.TraceInputs[TraceNo][tf::DragTableName].str())));
}

std::string TTraceForm::FitDragTableCaption(const std::string& name) {
    const std::string n = TrimText(name);
    QFont f = SpeedButton3->font();
    f.setPointSize(n.size() >= 8 ? 9 : n.size() < 6 ? 11 : 10);
    SpeedButton3->setFont(f);
    return n;
}

void TTraceForm::SetDragTableCaption(const std::string& name) {
    FitDragTableCaption(name);
    SpeedButton3->setText(FromAnsi(name));
}

void TTraceForm::ShowSpinDriftPanels() {
    const int t = TraceNo;
    TFlagGuard updating(PanelUpdating);
    const int panelsTop = pnlTraceParams->geometry().bottom() + 1;

    const bool spin = SharedState.SpinDriftOn[t];
    btnSpinDriftState->setChecked(spin);
    btnSpinDriftState->setText(spin ? QStringLiteral("On") : QStringLiteral("Off"));
    btnSpinDriftState->resize(btnSpinDriftState->width(), spin ? 19 : 18);
    pnlSpinDrift->setGeometry(0, panelsTop, pnlTraceParams->width(), spin ? 100 : 20);
    spinHelpButton_->setVisible(spin);
    twistUnitButton_->setVisible(spin);
    if (!spin && EditedField >= fn::BarrelTwist && EditedField <= fn::BulletDiameter) Edit(fn::SightHeight)->setFocus(Qt::OtherFocusReason);

    const bool coriolis = SharedState.CoriolisOn[t];
    btnCoriolisState->setChecked(coriolis);
    btnCoriolisState->setText(coriolis ? QStringLiteral("On") : QStringLiteral("Off"));
    btnCoriolisState->resize(btnCoriolisState->width(), coriolis ? 19 : 18);
    pnlCoriolis->setGeometry(0, pnlSpinDrift->geometry().bottom() + 1, pnlTraceParams->width(), coriolis ? 60 : 20);
    coriolisHelpButton_->setVisible(coriolis);
    if (!coriolis && (EditedField == fn::ShootingDir || EditedField == fn::Latitude))
        Edit(spin ? fn::BulletDiameter : fn::SightHeight)->setFocus(Qt::OtherFocusReason);

    // The panels are stacked from the top, so the window shrinks and grows with them.
    const int clientHeight = pnlCoriolis->geometry().bottom() + 1 + 5;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->resize(frame->width(), frame->height() - height() + clientHeight);
    else
        resize(width(), clientHeight);

    btnTwistDir->setText(SharedState.TwistRight[t] ? QStringLiteral("Right") : QStringLiteral("Left"));
    for (int j = 1; j <= 5; ++j)
        Edit(fn::FirstSpinField - 1 + j)->setText(FromAnsi(SharedState.SpinDriftInputs[t][j].str()));
}

void TTraceForm::SpeedButton1Click() {
    SharedState.ResultsStale = 1;
    if (!CommitFirst()) return;
    ShowZeroOffsetInFind();
    BeginFieldEdit(fn::FindText);
    FindListOpen = true;
    SetEditColor(ListBox1, DesktopSettings.ActiveEditColor);
    FitListToItems(ListBox1, 124, 80);
    ListBox1->show();
    ListBox1->raise();
    ListBox1->setCurrentRow(SharedState.TraceFindModes[TraceNo]);
    ListBox1->setFocus(Qt::OtherFocusReason);
}

void TTraceForm::ListBox1Click() {
    const int mode = ListBox1->currentRow();
    if (mode < 0) return;
    SharedState.TraceFindModes[TraceNo] = static_cast<TFindMode>(mode);
    Edit(fn::FindText)->setText(ListBox1->item(mode)->text());
    ListBox1Exit();
    FindListOpen = false;
    BeginFieldEdit(fn::FindText);
    ApplyFindMode();
}

void TTraceForm::ListBox1Exit() {
    HideList(ListBox1, 2, FindListOpen);
    FindListOpen = false;
    CommitField(fn::FindText);
}

void TTraceForm::TogglePanel(bool& flag, QPushButton* button) {
    if (PanelUpdating) return;
    SharedState.ResultsStale = 1;
    if (!CommitFirst()) {
        // The click is undone: the button shows its switch again.
        TFlagGuard updating(PanelUpdating);
        button->setChecked(flag);
        return;
    }
    flag = !flag;
    ShowSpinDriftPanels();
}

void TTraceForm::btnSpinDriftStateClick() {
    TogglePanel(SharedState.SpinDriftOn[TraceNo], btnSpinDriftState);
}

void TTraceForm::btnCoriolisStateClick() {
    TogglePanel(SharedState.CoriolisOn[TraceNo], btnCoriolisState);
}

void TTraceForm::btnTwistDirClick() {
    if (PanelUpdating) return;
    SharedState.ResultsStale = 1;
    if (!CommitFirst()) return;
    SharedState.TwistRight[TraceNo] = !SharedState.TwistRight[TraceNo];
    btnTwistDir->setText(SharedState.TwistRight[TraceNo] ? QStringLiteral("Right") : QStringLiteral("Left"));
}
