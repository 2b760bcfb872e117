// The spin-drift and Coriolis panels of a trace window: their controls, their switches
// and the twist direction, and the window's height following the panels shown.
#include "TracePanels.h"

#include "TraceControls.h"
#include "TraceForm.h"

#include "core/SharedState.h"
#include "platform/HelpContext.h"
#include "platform/Messages.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>

namespace {

// Sets the flag for the lifetime of the guard, also when the scope is left by an exception.
class TFlagGuard {
public:
    explicit TFlagGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~TFlagGuard() { flag_ = false; }

private:
    bool& flag_;
};

QFrame* NewPanel(QWidget* window, const char* name, THelpContext help) {
    auto* panel = new QFrame(window);
    panel->setObjectName(QString::fromLatin1(name));
    SetHelpContext(panel, help);
    panel->setFrameShape(QFrame::StyledPanel);
    return panel;
}

} // namespace

void TTracePanels::BuildSpinDriftPanel(QWidget* window, TTraceFieldRows& rows) {
    using namespace TraceLayout;
    QWidget* p = pnlSpinDrift = NewPanel(window, "pnlSpinDrift", 141_help);
    btnSpinDriftState = PanelSwitch(p, "btnSpinDriftState", "Turn Spin Drift On or Off", "Spin Drift");
    QObject::connect(btnSpinDriftState, &QPushButton::clicked, &form_, [this] { btnSpinDriftStateClick(); });
    btnTwistDir =
        PanelButton(p, "btnTwistDir", "Right", "Select rifiling twist direction", false, QRect(126, 1, 48, 18));
    QObject::connect(btnTwistDir, &QPushButton::clicked, &form_, [this] { btnTwistDirClick(); });
    spinHelpButton_ = FlatButton(p, "btnHelpSpinDrift", QStringLiteral("?"), "Help for spin drift", 141_help,
                                 QRect(178, 1, 20, 18));
    QObject::connect(spinHelpButton_, &QToolButton::clicked, &form_, [] { ApplicationHelpContext(141_help); });

    const struct {
        int n;
        const char* caption;
        const char* hint;
    } SpinRows[] = {
        {19, "Barrel Twist:", "Inches or CM per 1 turn"},
        {20, "Bullet Len:", nullptr},
        {21, "Bullet Dia:", nullptr},
    };
    for (const auto& r : SpinRows) {
        const int y = 22 + (r.n - 19) * 24;
        auto* caption = new QLabel(QString::fromLatin1(r.caption), p);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setGeometry(0, y, CaptionWidth, EditHeight);
        auto* e = new QLineEdit(p);
        e->setObjectName(QStringLiteral("Edit%1").arg(r.n));
        e->setGeometry(EditLeft, y, EditWidth + 6, EditHeight);
        if (r.hint) e->setToolTip(QString::fromLatin1(r.hint));
        SetHelpContext(e, 141_help);
        rows.Add(r.n, caption, e);
    }
    twistUnitButton_ = FlatButton(p, "sbtnTwistUnits", UnitText(SharedState.LblCmOrIn, "/trn"),
                                  "Open bullet stability dialog", {}, QRect(UnitLeft + 6, 22, 50, EditHeight));
    QObject::connect(twistUnitButton_, &QToolButton::clicked, &form_, [this] { sbtnTwistUnitsClick(); });
    bulletLenUnitButton_ = FlatButton(p, "sbtnBulletLenUnits", UnitText(SharedState.LblMmOrIn),
                                      "Open bullet length estimator", {}, QRect(UnitLeft + 6, 46, 40, EditHeight));
    QObject::connect(bulletLenUnitButton_, &QToolButton::clicked, &form_, [this] { sbtnBulletLenUnitsClick(); });
    auto* dia = new QLabel(p);
    dia->setObjectName(QStringLiteral("Label44"));
    dia->setGeometry(UnitLeft + 8, 70, 40, EditHeight);
    rows.AddUnit(fn::BulletDiameter, dia);
}

void TTracePanels::BuildCoriolisPanel(QWidget* window, TTraceFieldRows& rows) {
    using namespace TraceLayout;
    QWidget* p = pnlCoriolis = NewPanel(window, "pnlCoriolis", 142_help);
    btnCoriolisState = PanelSwitch(p, "btnCoriolisState", "Turn Coriolis Effect On or Off", "Coriolis");
    QObject::connect(btnCoriolisState, &QPushButton::clicked, &form_, [this] { btnCoriolisStateClick(); });
    coriolisHelpButton_ = FlatButton(p, "btnHelpCoriolis", QStringLiteral("?"), "Help for Coriolis effect",
                                     142_help, QRect(178, 1, 20, 18));
    QObject::connect(coriolisHelpButton_, &QToolButton::clicked, &form_, [] { ApplicationHelpContext(142_help); });

    const struct {
        int n;
        const char* caption;
    } CoriolisRows[] = {{22, "Shooting Dir:"}, {23, "Latitude:"}};
    for (const auto& r : CoriolisRows) {
        const int y = 20 + (r.n - 22) * 19;
        auto* caption = new QLabel(QString::fromLatin1(r.caption), p);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setGeometry(0, y, CaptionWidth, 18);
        auto* e = new QLineEdit(p);
        e->setObjectName(QStringLiteral("Edit%1").arg(r.n));
        e->setGeometry(EditLeft, y, EditWidth + 6, 18);
        SetHelpContext(e, 142_help);
        rows.Add(r.n, caption, e);
        auto* unit = new QLabel(QStringLiteral("deg"), p);
        unit->setGeometry(UnitLeft + 8, y, 40, 18);
        rows.AddUnit(r.n, unit);
    }
}

void TTracePanels::MarkUnitButton(int n, bool edited) {
    if (n == fn::BarrelTwist) twistUnitButton_->setAutoRaise(!edited);
    if (n == fn::BulletLength) bulletLenUnitButton_->setAutoRaise(!edited);
}

void TTracePanels::ShowSpinDriftPanels() {
    const int t = form_.Trace();
    TFlagGuard updating(updating_);
    const QFrame* params = form_.ParamsPanel();
    const int panelsTop = params->geometry().bottom() + 1;

    const bool spin = SharedState.SpinDriftOn[t];
    btnSpinDriftState->setChecked(spin);
    btnSpinDriftState->setText(spin ? QStringLiteral("On") : QStringLiteral("Off"));
    btnSpinDriftState->resize(btnSpinDriftState->width(), spin ? 19 : 18);
    pnlSpinDrift->setGeometry(0, panelsTop, params->width(), spin ? 100 : 20);
    spinHelpButton_->setVisible(spin);
    twistUnitButton_->setVisible(spin);
    if (!spin && form_.EditedField() >= fn::BarrelTwist && form_.EditedField() <= fn::BulletDiameter)
        form_.Edit(fn::SightHeight)->setFocus(Qt::OtherFocusReason);

    const bool coriolis = SharedState.CoriolisOn[t];
    btnCoriolisState->setChecked(coriolis);
    btnCoriolisState->setText(coriolis ? QStringLiteral("On") : QStringLiteral("Off"));
    btnCoriolisState->resize(btnCoriolisState->width(), coriolis ? 19 : 18);
    pnlCoriolis->setGeometry(0, pnlSpinDrift->geometry().bottom() + 1, params->width(), coriolis ? 60 : 20);
    coriolisHelpButton_->setVisible(coriolis);
    if (!coriolis && (form_.EditedField() == fn::ShootingDir || form_.EditedField() == fn::Latitude))
        form_.Edit(spin ? fn::BulletDiameter : fn::SightHeight)->setFocus(Qt::OtherFocusReason);

    // The panels are stacked from the top, so the window shrinks and grows with them.
    const int clientHeight = pnlCoriolis->geometry().bottom() + 1 + 5;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(form_.parentWidget()))
        frame->resize(frame->width(), frame->height() - form_.height() + clientHeight);
    else
        form_.resize(form_.width(), clientHeight);

    btnTwistDir->setText(SharedState.TwistRight[t] ? QStringLiteral("Right") : QStringLiteral("Left"));
    for (int j = 1; j <= 5; ++j)
        form_.Edit(fn::FirstSpinField - 1 + j)->setText(FromAnsi(SharedState.SpinDriftInputs[t][j].str()));
}

void TTracePanels::TogglePanel(bool& flag, QPushButton* button) {
    if (updating_) return;
    SharedState.ResultsStale = 1;
    if (!form_.CommitFirst()) {
        // The click is undone: the button shows its switch again.
        TFlagGuard updating(updating_);
        button->setChecked(flag);
        return;
    }
    flag = !flag;
    ShowSpinDriftPanels();
}

void TTracePanels::btnSpinDriftStateClick() { TogglePanel(SharedState.SpinDriftOn[form_.Trace()], btnSpinDriftState); }

void TTracePanels::btnCoriolisStateClick() { TogglePanel(SharedState.CoriolisOn[form_.Trace()], btnCoriolisState); }

void TTracePanels::btnTwistDirClick() {
    if (updating_) return;
    SharedState.ResultsStale = 1;
    if (!form_.CommitFirst()) return;
    const int t = form_.Trace();
    SharedState.TwistRight[t] = !SharedState.TwistRight[t];
    btnTwistDir->setText(SharedState.TwistRight[t] ? QStringLiteral("Right") : QStringLiteral("Left"));
}
