// The texts of the computation's result codes and the message that lets a code be silenced.
#include "CalcErrMsg.h"

#include "core/RecalcState.h"
#include "platform/DialogFlags.h"
#include "platform/Fonts.h"
#include "platform/Messages.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

std::string CalcErrorText(int code) {
    switch (code) {
    case 2:
        return "Bullet velocity drops below minimum value before reaching the end of the range.  Check MV and BC "
               "for accuracy, if OK, select a shorter scale.";
    case 3:
        return "Could not load the specified drag table.  Select another drag table or quit the program and make "
               "sure the specified drag table is valid and in the program's folder.";
    case 4:
        return "The muzzle velocity needed to zero at the given distance using the given sight setting is out of "
               "range for the specified drag table.";
    case 5:
        return "The bullet velocity went below the minimum for the specified drag table before reaching the zeroed "
               "range.";
    case 6:
        return "Cannot complete calculation of maximum point blank range. The bullet velocity or BC may be too high "
               "for the given scale or vital zone.";
    case 7:
        return "Bullet velocity drops below minimum value before reaching the zeroed or some other range.  Check "
               "Find parameter settings such as Zeroed range.  Also check MV and BC for accuracy, if OK, select a "
               "shorter scale.";
    case 8: return "None of the traces are active; calculation aborted.";
    case 10:
        return "Bullet path does not cross the line of sight (or the set position) within the given maximum range "
               "(set by Scale).  Try different values for the Sight Adj parameter.";
    case 11:
        return "No valid sight adjustment can zero the bullet at the desired range under the given conditions.  Try "
               "a shorter zeroed range, higher BC, or a higher muzzle velocity.";
    case 12:
        return "The Sight Adj value has been changed slightly to make the muzzle velocity, zeroed range, and sight "
               "adjustment values all match.";
    default: return std::string();
    }
}

TfrmCalcErrMsg::TfrmCalcErrMsg(QWidget* owner)
    : QDialog(owner, NoBorderIconsDialog) {
    setObjectName(QStringLiteral("frmCalcErrMsg"));
    setWindowTitle(QStringLiteral("Message"));
    setFont(MsSansSerifFont());

    memo_ = new QPlainTextEdit(this);
    memo_->setReadOnly(true);
    QFont memoFont = memo_->font();
    memoFont.setPointSize(13);
    memo_->setFont(memoFont);
    check_ = new QCheckBox(QStringLiteral("Don't show this message again in this session."), this);
    QFont bold = check_->font();
    bold.setBold(true);
    check_->setFont(bold);
    check_->setToolTip(QStringLiteral(
        "Check to prevent this specific message from being displayed until the program is restarted."));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    connect(ok, &QPushButton::clicked, this, [this] { bbnOKClick(); });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(check_, 1);
    bottom->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memo_, 1);
    layout->addLayout(bottom);
    // The sans serif that stands in for MS Sans Serif is wider: the bold check box beside
    // the OK button needs more than the designed 396 pixels, so the window widens to what
    // its bottom row needs instead of cutting the caption.
    setFixedSize(std::max(396, layout->sizeHint().width()), 194);

    // Creation: box unchecked, nothing chosen yet, memo empty.
    check_->setChecked(false);
    DontShowAgain = false;
    memo_->clear();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmCalcErrMsg::showEvent(QShowEvent* event) {
    memo_->setPlainText(FromAnsi(MessageText));
    QDialog::showEvent(event);
}

void TfrmCalcErrMsg::bbnOKClick() {
    DontShowAgain = check_->isChecked();
    accept();
}

void ShowCalcError(QWidget* owner, const std::string& text, int code) {
    if (code < 1 || code > static_cast<int>(RecalcState.CalcMsgSuppressed.size())) return;
    bool& suppressed = RecalcState.CalcMsgSuppressed[static_cast<std::size_t>(code - 1)];
    if (suppressed) return;
    TfrmCalcErrMsg dialog(owner);
    dialog.SetMessage(text);
    suppressed = TMessageService::Instance().ExecSuppressibleDialog(dialog, text,
                                                                    [&dialog] { return dialog.DontShowAgainChosen(); });
}
