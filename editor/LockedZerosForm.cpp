// The zero-lock question of the exploration view, as a dialog that returns its answer.
#include "LockedZerosForm.h"

#include "platform/Fonts.h"
#include "platform/ShowModal.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {

constexpr int ClientWidth = 429, ClientHeight = 174;

// The closed padlock the exploration view's lock button shows.
QPixmap ClosedPadlock() {
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 2.5));
    p.drawArc(QRectF(6.5, 2.5, 11, 12), 0, 180 * 16);
    p.drawLine(QPointF(6.5, 8.5), QPointF(6.5, 11));
    p.drawLine(QPointF(17.5, 8.5), QPointF(17.5, 11));
    p.setPen(QPen(QColor(120, 80, 0), 1));
    p.setBrush(QColor(218, 165, 32));
    p.drawRoundedRect(QRectF(3.5, 10.5, 17, 12), 2, 2);
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(10.5, 14, 3, 3));
    return picture;
}

} // namespace

TfrmLockedZeros::TfrmLockedZeros(QWidget* owner) : QDialog(owner) {
    setObjectName("frmLockedZeros");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(ClientWidth, ClientHeight);
    setFont(ArialFont(13));

    pnlBody = new QFrame(this);
    pnlBody->setObjectName("pnlBody");
    pnlBody->setGeometry(0, 0, ClientWidth, ClientHeight);
    pnlBody->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlBody->setLineWidth(2);
    pnlBody->setFocusPolicy(Qt::StrongFocus);

    pnlTop = new QFrame(pnlBody);
    pnlTop->setObjectName("pnlTop");
    pnlTop->setGeometry(2, 2, ClientWidth - 4, 125);
    pnlTop->setAutoFillBackground(true);
    QPalette yellow = pnlTop->palette();
    yellow.setColor(QPalette::Window, Qt::yellow);
    pnlTop->setPalette(yellow);
    const int border = 6, inner = pnlTop->width() - 2 * border;

    lblMessage = new QLabel(pnlTop);
    lblMessage->setObjectName("lblMessage");
    // The question wraps onto a third line in this font; the label reaches down to the
    // check box, so that the line shows centred between the two buttons (created after
    // the label, they lie above it) instead of being cut off.
    lblMessage->setGeometry(border, border, inner, 91 - border);
    lblMessage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblMessage->setWordWrap(true);
    lblMessage->setFont(ArialFont(16, true));
    QPalette navy = lblMessage->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lblMessage->setPalette(navy);

    btnNo = new QPushButton(style()->standardIcon(QStyle::SP_DialogNoButton), "&No", pnlTop);
    btnNo->setObjectName("btnNo");
    btnNo->setGeometry(border + 4, 62, 90, 28);
    btnYes = new QPushButton(style()->standardIcon(QStyle::SP_DialogYesButton), "&Yes", pnlTop);
    btnYes->setObjectName("btnYes");
    btnYes->setGeometry(pnlTop->width() - border - 94, 62, 90, 28);
    for (QPushButton* b : {btnNo, btnYes})
        b->setAutoDefault(false);
    connect(btnNo, &QPushButton::clicked, this, &TfrmLockedZeros::btnNoClick);
    connect(btnYes, &QPushButton::clicked, this, &TfrmLockedZeros::btnYesClick);

    cbShowMessage = new QCheckBox("Don't show message again during this session", pnlTop);
    cbShowMessage->setObjectName("cbShowMessage");
    cbShowMessage->setGeometry(border + 4, 97, inner - 8, 20);

    Label1 = new QLabel("When shown closed, the padlock button locks the Traces' zeroed ranges together.",
                        pnlBody);
    Label1->setObjectName("Label1");
    Label1->setGeometry(10, 130, ClientWidth - 56, 40);
    Label1->setWordWrap(true);
    QPalette purple = Label1->palette();
    purple.setColor(QPalette::WindowText, QColor(128, 0, 128));
    Label1->setPalette(purple);

    btnPadlock = new QToolButton(pnlBody);
    btnPadlock->setObjectName("btnPadlock");
    btnPadlock->setAutoRaise(true);
    btnPadlock->setIcon(QIcon(ClosedPadlock()));
    btnPadlock->setIconSize(QSize(24, 24));
    btnPadlock->setGeometry(ClientWidth - 40, 136, 30, 30);
    btnPadlock->setToolTip("Pointing at the closed padlock button");
    btnPadlock->setFocusPolicy(Qt::NoFocus);
}

bool TfrmLockedZeros::GetDontShowAgain() const {
    return cbShowMessage->isChecked();
}

void TfrmLockedZeros::FormActivate() {
    move(AnchorRight - width() - 30, AnchorBottom - height() - 88);
    lblMessage->setText(
        "The Zeroed range for all Traces are locked together.\nDo you want all Traces to have the same "
        "zeroed range?");
}

void TfrmLockedZeros::btnYesClick() {
    Answer = true;
    accept();
}

void TfrmLockedZeros::btnNoClick() {
    Answer = false;
    QDialog::reject();
}

// Escape and closing act as "&No".
void TfrmLockedZeros::reject() {
    btnNoClick();
}

void TfrmLockedZeros::showEvent(QShowEvent* event) {
    FormActivate();
    pnlBody->setFocus();
    QDialog::showEvent(event);
}

bool TfrmLockedZeros::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(event);
}

TLockedZerosReply ShowLockedZerosNotice(QWidget* view, int anchorBottom, int anchorRight) {
    TfrmLockedZeros notice(view);
    notice.SetAnchor(anchorBottom, anchorRight);
    ShowModal(notice);
    return {notice.AnsweredYes(), notice.GetDontShowAgain()};
}
