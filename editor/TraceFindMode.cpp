// What the trace solves for and the rows that mode makes inputs, the Find list that
// chooses it, the zero offset in the Find text, the solved values after a computation and
// the sight-unit relabelling.
#include "TraceFindMode.h"

#include "DialogControls.h"
#include "TraceControls.h"
#include "TraceForm.h"

#include "core/FieldCommit.h"
#include "core/FieldLimits.h"
#include "core/GenRtn.h"
#include "core/SharedState.h"
#include "platform/Messages.h"
#include "platform/TextFit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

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

} // namespace

void TTraceFindMode::BuildButton(QWidget* panel) {
    QObject::connect(form_.Edit(fn::FindText), &QLineEdit::textChanged, &form_, [this] { FitFindRow(); });
    QObject::connect(SideButton(panel, "SpeedButton1", "Select find", fn::FindText), &QToolButton::clicked, &form_,
                     [this] { SpeedButton1Click(); });
}

void TTraceFindMode::BuildList(QWidget* window) {
    ListBox1 = new QListWidget(window);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    QFont listFont = window->font();
    listFont.setBold(false);
    ListBox1->setFont(listFont);
    ListBox1->setGeometry(50, 73, 124, 80);
    ListBox1->hide();
    // The window watches the list's focus as it watches its edits'.
    ListBox1->installEventFilter(&form_);
    QObject::connect(ListBox1, &QListWidget::itemClicked, &form_, [this] { ListBox1Click(); });
    QObject::connect(ListBox1, &QListWidget::itemActivated, &form_, [this] { ListBox1Click(); });
}

void TTraceFindMode::FitFindRow() {
    // "Sight Adj (" and a sight unit's symbol are wider than the designed edit in our
    // fonts. The edit keeps its right edge beside the Find button and starts no further
    // left than just after the caption's text; its own margins and the frame of the
    // editing look come beside the text.
    using namespace TraceLayout;
    QLineEdit* edit = form_.Edit(fn::FindText);
    QLabel* caption = form_.FieldLabel(fn::FindText);
    const int right = WideEditLeft + WideEditWidth;
    const int frame = 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    const int needed = QFontMetrics(edit->font()).horizontalAdvance(edit->text()) + 2 * 2 + frame + 1;
    const int captionText = QFontMetrics(caption->font()).horizontalAdvance(caption->text());
    const int left = std::clamp(right - needed, captionText + 2, WideEditLeft);
    caption->setGeometry(0, caption->y(), left - 2, caption->height());
    edit->setGeometry(left, edit->y(), right - left, edit->height());
    edit->setCursorPosition(0); // a text longer still shows its start
}

std::string TTraceFindMode::SightText() const {
    const float moa = TextToFloat(SharedState.TraceInputs[form_.Trace()][tf::SightAdj].str(), 0);
    return FormatAdaptive(static_cast<float>(moa * SharedState.SightUnitFactor));
}

void TTraceFindMode::SetFindItem(int mode, const std::string& text) { ListBox1->item(mode)->setText(FromAnsi(text)); }

void TTraceFindMode::RebuildFindList() {
    ListBox1->clear();
    ListBox1->addItem(FromAnsi("Sight Adj (" + SharedState.SightUnitSymbol.str() + ")"));
    ListBox1->addItem(QStringLiteral("Zeroed Range"));
    ListBox1->addItem(QStringLiteral("Muzzle Velocity"));
    ListBox1->addItem(QStringLiteral("Max Pnt Blk Rng"));
}

void TTraceFindMode::ShowMode() {
    form_.Edit(fn::FindText)->setText(ListBox1->item(SharedState.TraceFindModes[form_.Trace()])->text());
}

void TTraceFindMode::SetRowEnabled(int n, bool enabled) {
    for (QWidget* w : {static_cast<QWidget*>(form_.FieldLabel(n)), static_cast<QWidget*>(form_.Edit(n)),
                       static_cast<QWidget*>(form_.FieldUnitLabel(n))})
        if (w) w->setEnabled(enabled);
}

void TTraceFindMode::ApplyFindMode() {
    const int t = form_.Trace();
    const ModeRows& m = FindModeRows[SharedState.TraceFindModes[t]];
    SetRowEnabled(4, m.muzzleVel);
    SetRowEnabled(5, m.sightAdj);
    SetRowEnabled(6, m.zeroRange);
    SetRowEnabled(7, m.vitalZone);
    QLineEdit* offset = form_.Edit(fn::ZeroOffset);
    offset->setEnabled(m.zeroOffset);
    if (SharedState.TraceFindModes[t] == fmPointBlank) {
        offset->setText(QStringLiteral("Zeroed"));
        SetFindItem(fmZeroedRange, "Zeroed Range");
        SharedState.TraceInputs[t][tf::ZeroOffset] = "Zeroed";
    }
    SetIdleEditLook(form_.Edit(m.idle1));
    SetIdleEditLook(form_.Edit(m.idle2));
}

void TTraceFindMode::ShowZeroOffsetInFind() {
    float v = TextToFloat(ToAnsi(form_.Edit(fn::ZeroOffset)->text()), 0);
    std::string s = FormatTraceField(v, 18);
    v = TextToFloat(s, 0);
    s = (v >= 0.1f || v <= -0.1f) ? FormatTraceField(v, 18) + " " + SharedState.LblCmOrIn.str()
                                  : std::string("Zeroed");
    if (SharedState.TraceFindModes[form_.Trace()] == fmZeroedRange)
        form_.Edit(fn::FindText)->setText(FromAnsi(s + " Range"));
    SetFindItem(fmZeroedRange, s + " Range");
}

void TTraceFindMode::ShowSolvedValues(TFindMode mode) {
    const int t = form_.Trace();
    const TTraceInputRec& rec = SharedState.TraceInputs[t];
    const auto show = [this](int n, const std::string& text) { form_.Edit(n)->setText(FromAnsi(text)); };
    switch (mode) {
    case fmSightAdj: show(fn::SightAdj, SightText()); break;
    case fmZeroedRange: show(fn::ZeroRange, rec[tf::ZeroRange].str()); break;
    case fmMuzzleVel:
        show(fn::MuzzleVel, rec[tf::MuzzleVel].str());
        show(fn::SightAdj, SightText());
        break;
    case fmPointBlank:
        show(fn::SightAdj, SightText());
        show(fn::ZeroRange, rec[tf::ZeroRange].str());
        break;
    }
}

void TTraceFindMode::ApplySightUnit() {
    const int t = form_.Trace();
    RebuildFindList();
    form_.FieldUnitLabel(fn::SightAdj)->setText(FromAnsi(SharedState.SightUnitSymbol.str()));
    if (SharedState.TraceFindModes[t] == fmSightAdj) form_.Edit(fn::FindText)->setText(ListBox1->item(0)->text());
    QLineEdit* sight = form_.Edit(fn::SightAdj);
    sight->setText(FromAnsi(SightText()));
    // The stored MOA value is re-derived from the shown text and so carries its rounding.
    const float shown = TextToFloat(ToAnsi(sight->text()), 0);
    SharedState.TraceInputs[t][tf::SightAdj] =
        FormatAdaptive(static_cast<float>(shown * SharedState.SightUnitInvFactor));
}

// ---- The Find list ---------------------------------------------------------------------------

bool TTraceFindMode::OwnsList(const QObject* watched) const { return watched == ListBox1; }

void TTraceFindMode::SpeedButton1Click() {
    SharedState.ResultsStale = 1;
    if (!form_.CommitFirst()) return;
    ShowZeroOffsetInFind();
    form_.BeginFieldEdit(fn::FindText);
    listOpen_ = true;
    FitListToItems(ListBox1, 124, 80);
    form_.ShowFieldList(ListBox1, SharedState.TraceFindModes[form_.Trace()]);
}

void TTraceFindMode::ListBox1Click() {
    const int mode = ListBox1->currentRow();
    if (mode < 0) return;
    SharedState.TraceFindModes[form_.Trace()] = static_cast<TFindMode>(mode);
    form_.Edit(fn::FindText)->setText(ListBox1->item(mode)->text());
    ListBox1Exit();
    listOpen_ = false;
    form_.BeginFieldEdit(fn::FindText);
    ApplyFindMode();
}

void TTraceFindMode::ListBox1Exit() {
    form_.HideFieldList(ListBox1, fn::FindText);
    listOpen_ = false;
    form_.CommitField(fn::FindText);
}

void TTraceFindMode::LeaveList() {
    if (listOpen_) ListBox1Exit();
}

void TTraceFindMode::HideList() {
    if (form_.HideFieldList(ListBox1, fn::FindText)) listOpen_ = false;
}
