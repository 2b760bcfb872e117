// The about box, also the start-up splash.
#include "AboutBox.h"

#include "core/Constants.h"
#include "platform/Colors.h"
#include "platform/DialogFlags.h"
#include "platform/Fonts.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int BoxWidth = 483;
constexpr int BoxHeight = 240;

QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// The box's picture: an evening sky over a flat trajectory line.
QPixmap BackgroundPicture() {
    QPixmap picture(BoxWidth, BoxHeight);
    QPainter p(&picture);
    QLinearGradient sky(0, 0, 0, BoxHeight);
    sky.setColorAt(0, QColor(0x1e, 0x3a, 0x6e));
    sky.setColorAt(1, QColor(0xc0, 0xc0, 0xc0));
    p.fillRect(picture.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xff, 0xd7, 0x00), 2));
    QPainterPath path(QPointF(20, 170));
    path.quadTo(QPointF(240, 40), QPointF(463, 190));
    p.drawPath(path);
    p.setPen(Qt::white);
    p.setFont(ArialFont(40, true));
    p.drawText(QRect(0, 20, BoxWidth, 50), Qt::AlignCenter, Latin1(ProductName));
    return picture;
}

// A small mark of a bullet, drawn on a transparent ground.
QPixmap BulletPicture() {
    QPixmap picture(48, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0xb8, 0x73, 0x33));
    p.setPen(Qt::NoPen);
    QPainterPath shape(QPointF(2, 3));
    shape.lineTo(30, 3);
    shape.quadTo(QPointF(46, 8), QPointF(30, 13));
    shape.lineTo(2, 13);
    shape.closeSubpath();
    p.drawPath(shape);
    return picture;
}

} // namespace

TAboutBoxForm::TAboutBoxForm(QWidget* parent)
    : QDialog(parent, NoBorderIconsDialog) {
    setObjectName(QStringLiteral("AboutBoxForm"));
    setFixedSize(BoxWidth, BoxHeight);
    SetWindowColor(this, 0xC0C0C0); // silver
    setFont(ArialFont(15));

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(0, 0, BoxWidth, BoxHeight);
    image->setPixmap(BackgroundPicture());

    lblBottomLine = new QLabel(this);
    lblBottomLine->setObjectName(QStringLiteral("lblBottomLine"));
    lblBottomLine->setGeometry(0, BoxHeight - 22, BoxWidth, 20);
    lblBottomLine->setAlignment(Qt::AlignCenter);
    lblBottomLine->setStyleSheet(QStringLiteral("color: blue;"));

    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(0, 80, BoxWidth, 40);
    lblVersion->setAlignment(Qt::AlignCenter);
    lblVersion->setFont(BoldArialBlackPoints(23));
    lblVersion->setStyleSheet(QStringLiteral("color: red;"));

    lblVersion2 = new QLabel(this);
    lblVersion2->setObjectName(QStringLiteral("lblVersion2"));
    lblVersion2->hide();

    auto* bullet = new QLabel(this);
    bullet->setObjectName(QStringLiteral("Image2"));
    bullet->setGeometry(20, 190, 48, 16);
    bullet->setPixmap(BulletPicture());

    sbtnStart = new QPushButton(this);
    sbtnStart->setObjectName(QStringLiteral("sbtnStart"));
    sbtnStart->setFlat(true);
    sbtnStart->setCursor(Qt::PointingHandCursor);
    QFont buttonFont = ArialPoints(27, true);
    buttonFont.setUnderline(true);
    sbtnStart->setFont(buttonFont);
    sbtnStart->setStyleSheet(QStringLiteral("color: blue; border: none;"));
    sbtnStart->setGeometry(BoxWidth / 2 - 70, 135, 140, 50);
    connect(sbtnStart, &QPushButton::clicked, this, &TAboutBoxForm::sbtnStartClick);

    CloseTimer = new QTimer(this);
    CloseTimer->setObjectName(QStringLiteral("CloseTimer"));
    CloseTimer->setInterval(250);
    connect(CloseTimer, &QTimer::timeout, this, &TAboutBoxForm::CloseTimerTimer);

    // FormCreate
    CloseTimer->stop();
    Activated = false;
    AboutMode = false;
    SetStartButton(false);
}

void TAboutBoxForm::SetStartButton(bool about) {
    if (!about) {
        sbtnStart->setText(QStringLiteral("Start"));
        sbtnStart->setToolTip(QStringLiteral("Start Quillmark"));
    } else if (AboutMode) {
        sbtnStart->setText(QStringLiteral("Close"));
        sbtnStart->setToolTip(QStringLiteral("Close help about"));
    }
}

void TAboutBoxForm::SetMode(int mode) {
    lblVersion2->clear();
    lblBottomLine->setText(QStringLiteral("Exterior ballistics: trajectories, drift and energy for up to three loads"));
    lblVersion->setText(Latin1(VersionCaption));
    if (mode == 0) {
        AboutMode = true;
        setWindowTitle(QStringLiteral("About"));
        SetStartButton(true);
    } else if (mode == 1) {
        AboutMode = false;
    }
}

void TAboutBoxForm::FormActivate() {
    if (Activated) return;
    Activated = true;
    if (AboutMode) return;
    setWindowTitle(QStringLiteral("Welcome"));
    CloseTimer->start();
}

// A window that the desktop never activates (as under a headless display) is still
// shown, so showing counts as the first activation.
void TAboutBoxForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TAboutBoxForm::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}
