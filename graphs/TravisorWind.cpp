// The Explore window's wind panel: the cross and head/tail bars loaded from the trace's
// wind, which the captions show as the trace has it; the wind a moved bar sets (held at
// 63 mph) written back as speed and clock; the arrow on the picture of the firing line,
// the speed rings and clock dots, and the captions.
#include "TravisorWind.h"

#include "TravisorControls.h"
#include "TravisorForm.h"

#include "core/GenRtn.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "platform/Messages.h"
#include "platform/SpeedButtons.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <cmath>

namespace {

constexpr double RadPerDeg = 1 / 57.2957795;
const QColor GridGreen(0, 0x80, 0);

} // namespace

QWidget* TTravisorWind::BuildPanel(QWidget* parent) {
    pnlWind = NewPanel(parent, "pnlWind");
    pnlWind->setAutoFillBackground(true);
    QPalette p = pnlWind->palette();
    p.setColor(QPalette::Window, WindPanelColor);
    p.setColor(QPalette::WindowText, Qt::white);
    pnlWind->setPalette(p);
    auto* field = NewPanel(pnlWind, "pnlWindFieldBase");
    field->setFixedSize(151, 151);
    ImageWind = NewLabel(field, "ImageWind");
    ImageWind->setGeometry(0, 0, 151, 151);
    picture_ = QImage(151, 151, QImage::Format_RGB32);
    picture_.fill(WindPanelColor);
    ImageWind->setPixmap(QPixmap::fromImage(picture_));
    for (const char* name : {"ShapeLOF", "ShapeTarget", "ShapeShooter"}) {
        auto* shape = NewLabel(field, name);
        shape->setAutoFillBackground(true);
        QPalette sp = shape->palette();
        sp.setColor(QPalette::Window, QString(name) == "ShapeTarget"    ? QColor(Qt::red)
                                      : QString(name) == "ShapeShooter" ? QColor(Qt::yellow)
                                                                        : QColor(Qt::white));
        shape->setPalette(sp);
    }
    field->findChild<QLabel*>("ShapeLOF")->setGeometry(75, 6, 1, 66);
    field->findChild<QLabel*>("ShapeTarget")->setGeometry(72, 2, 7, 5);
    field->findChild<QLabel*>("ShapeShooter")->setGeometry(72, 72, 7, 7);
    lblWindDir = NewLabel(field, "lblWindDir");
    lblWindSpeed = NewLabel(field, "lblWindSpeed");
    for (QLabel* label : {lblWindDir, lblWindSpeed}) {
        QPalette lp = label->palette();
        lp.setColor(QPalette::WindowText, QColor(0, 255, 255));
        label->setPalette(lp);
        label->setGeometry(4, 122, 145, 14);
    }
    lblWindSpeed->move(4, 137);
    TrackBarCrossWind = NewTrackBar(pnlWind, "TrackBarCrossWind", Qt::Horizontal, 0, 160, "sets cross wind");
    TrackBarTailHeadWind =
        NewTrackBar(pnlWind, "TrackBarTailHeadWind", Qt::Vertical, 0, 160, "sets head / tail wind");
    TrackBarCrossWind->setValue(80);
    TrackBarTailHeadWind->setValue(80);
    lblCrossWind = NewLabel(pnlWind, "lblCrossWind", "No Wind");
    GradientLabelTailHeadWind = new TVerticalLabel("No Wind", pnlWind);
    GradientLabelTailHeadWind->setObjectName("GradientLabelTailHeadWind");
    CheckBoxWindScale = NewCheckBox(pnlWind, "CheckBoxWindScale", "", "wind grid control");
    auto* grid = new QGridLayout(pnlWind);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(0);
    grid->addWidget(field, 0, 0);
    grid->addWidget(TrackBarTailHeadWind, 0, 1);
    grid->addWidget(GradientLabelTailHeadWind, 0, 2);
    grid->addWidget(TrackBarCrossWind, 1, 0);
    grid->addWidget(CheckBoxWindScale, 1, 1);
    grid->addWidget(lblCrossWind, 2, 0, 1, 3);

    QObject::connect(TrackBarCrossWind, &QSlider::valueChanged, &form_, [this] { BarMoved(true); });
    QObject::connect(TrackBarTailHeadWind, &QSlider::valueChanged, &form_, [this] { BarMoved(false); });
    QObject::connect(CheckBoxWindScale, &QCheckBox::clicked, &form_, [this] { ScaleClick(); });
    return pnlWind;
}

void TTravisorWind::BarMoved(bool cross) {
    lastBarCross_ = cross;
    if (ready_) Change();
    form_.StartCalcDelay();
}

void TTravisorWind::SetSideFromClock(int t, const std::string& clockText) {
    const double clock = ClockHours(clockText);
    sides_[static_cast<std::size_t>(t)] = clock > 6 && clock < 12 ? 1 : -1;
}

void TTravisorWind::Load(int t) {
    ready_ = false;
    try {
        const TWindParts parts = WindComponents(WindSpeedMph(form_.EditText(t, tf::WindSpeed), form_.Results().Metric),
                                                ClockHours(form_.EditText(t, tf::WindClock)));
        factor_ = WindFactorFor(parts);
        const std::array<int, 2> positions = WindBarPositions(parts, factor_);
        TrackBarCrossWind->setValue(positions[0]);
        TrackBarTailHeadWind->setValue(positions[1]);
    } catch (...) {
        // The bars keep what they held.
    }
    ready_ = true;
}

void TTravisorWind::ShowLoaded(int t) {
    const std::string speed = TrimBlanks(form_.EditText(t, tf::WindSpeed));
    const std::string clock = TrimBlanks(form_.EditText(t, tf::WindClock));
    shown_ = WindOfBars(TrackBarCrossWind->value(), TrackBarTailHeadWind->value(), factor_);
    ShowWind(t, speed, ClockAngle(clock), !(TrimTextToFloat(speed, 0) > 0));
    lblWindDir->setText(calm_ ? QString() : FromAnsi("Wind Dir: " + clock + " o'clk"));
}

void TTravisorWind::Change() {
    int cross = TrackBarCrossWind->value(), headTail = TrackBarTailHeadWind->value();
    HoldWindLimit(cross, headTail, lastBarCross_, factor_);
    if (cross != TrackBarCrossWind->value() || headTail != TrackBarTailHeadWind->value()) {
        // Pulled back without running the bars' handlers again.
        const QSignalBlocker blockCross(TrackBarCrossWind), blockHeadTail(TrackBarTailHeadWind);
        TrackBarCrossWind->setValue(cross);
        TrackBarTailHeadWind->setValue(headTail);
    }
    shown_ = WindOfBars(cross, headTail, factor_);
    const int t = form_.SelectedTabTrace();
    const bool metric = form_.Results().Metric;
    const std::string text = WindSpeedText(shown_.Speed, metric);
    const std::string clock = ClockText(shown_.Angle);
    ShowWind(t, text, shown_.Angle, !(TrimTextToFloat(text, 0) > 0));
    if (!calm_) lblWindDir->setText(FromAnsi("Wind Dir: " + clock + " o'clk"));
    form_.WriteField(t, tf::WindSpeed, text);
    form_.WriteField(t, tf::WindClock, clock);
}

void TTravisorWind::ShowWind(int t, const std::string& speedText, double c, bool calm) {
    const TResultData& data = form_.Results();
    const auto side = static_cast<std::size_t>(std::clamp(t, 0, 3));
    sides_[side] = 1;
    calm_ = calm;
    lblWindSpeed->clear();
    lblWindDir->clear();
    DrawPicture();
    if (c > 110 && c < 250) {
        lblWindDir->move(lblWindDir->x(), 12);
        lblWindSpeed->move(lblWindSpeed->x(), 27);
    } else if (c > 290 || c < 70) {
        lblWindDir->move(lblWindDir->x(), 122);
        lblWindSpeed->move(lblWindSpeed->x(), 137);
    }
    lblWindSpeed->setText(FromAnsi("Speed: " + speedText + " " + data.Labels.WindSpeed.str()));
    if (!calm) {
        GradientLabelTailHeadWind->setText(c > 90 && c < 270 ? "Tail Wind" : (c == 90 || c == 270 ? "No Wind" : "Head Wind"));
        if (c > 0 && c < 180) {
            lblCrossWind->setText("Right Cross Wind");
            sides_[side] = -1;
        } else {
            lblCrossWind->setText(c == 0 || c == 180 ? "No Cross Wind" : "Left Cross Wind");
        }
    } else {
        GradientLabelTailHeadWind->setText("No Wind");
        lblCrossWind->setText("No Wind");
    }
    GradientLabelTailHeadWind->update();
}

void TTravisorWind::DrawPicture() {
    DrawWindGrid();
    if (!calm_) DrawWindArrow(shown_);
    ImageWind->setPixmap(QPixmap::fromImage(picture_));
}

void TTravisorWind::DrawWindGrid() {
    picture_.fill(WindPanelColor);
    if (!CheckBoxWindScale->isChecked()) return;
    const bool metric = form_.Results().Metric;
    QPainter painter(&picture_);
    painter.setPen(QPen(GridGreen, 1));
    painter.setBrush(Qt::NoBrush);
    double a = 144 / (80 / factor_);
    if (metric) a /= 0.44704;
    const int count = metric ? 3 : 7;
    for (int n = count; n >= 1; --n) {
        const int r = RoundEven(a * 5 * n) + (n <= 3 ? 1 : 0);
        painter.drawEllipse(Corners(70 - r, 70 - r, r + 81, r + 81));
    }
    const int q = RoundEven(a * 5 * count);
    const int c = q + (metric ? 6 : 5);
    const int e = RoundEven(c * 0.5), g = RoundEven(c * 0.8660254);
    const QPoint dots[] = {{75, 69 - q},     {75 + e, 75 - g}, {75 + g, 75 - e}, {q + 81, 75},
                           {75 + g, 75 + e}, {75 + e, 75 + g}, {75, q + 81},     {75 - e, 75 + g},
                           {75 - g, 75 + e}, {69 - q, 75},     {75 - g, 75 - e}, {75 - e, 75 - g}};
    painter.setBrush(GridGreen);
    for (const QPoint& p : dots) {
        painter.drawEllipse(Corners(p.x() - 2, p.y() - 2, p.x() + 3, p.y() + 3));
        painter.drawLine(p, QPoint(75, 75));
    }
}

void TTravisorWind::DrawWindArrow(const TBarWind& wind) {
    const double k = 75.5 / 44;
    const int sx = wind.A >= 0 ? 1 : -1, sy = wind.B >= 0 ? 1 : -1;
    const double d = wind.D * RadPerDeg;
    const QPoint p1(75 + sx * RoundEven(4 * k * std::cos(d)), 75 - sy * RoundEven(4 * k * std::sin(d)));
    const QPoint p2(75 + sx * RoundEven((wind.M + 4) * k * std::cos(d)), 75 - sy * RoundEven((wind.M + 4) * k * std::sin(d)));
    const double e = (90 - (wind.Angle + 45)) * RadPerDeg, f = (wind.Angle + 45) * RadPerDeg;
    const QPoint barb1(p1.x() + RoundEven(12 * std::cos(e)), p1.y() - RoundEven(12 * std::sin(e)));
    const QPoint barb2(p1.x() - RoundEven(12 * std::cos(f)), p1.y() - RoundEven(12 * std::sin(f)));
    QPainter painter(&picture_);
    for (const QPen& pen : {QPen(QColor(0, 0, 255), 3), QPen(QColor(0, 255, 255), 1)}) {
        painter.setPen(pen);
        painter.drawLine(p1, p2);
        painter.drawLine(barb1, p1);
        painter.drawLine(barb2, p1);
    }
}

void TTravisorWind::ScaleClick() {
    // The grid is drawn again; the trace's wind stays as it is.
    ViewSettings.TravisorWindScale = CheckBoxWindScale->isChecked();
    DrawPicture();
    form_.StartCalcDelay();
    (lastBarCross_ ? TrackBarCrossWind : TrackBarTailHeadWind)->setFocus();
}

void TTravisorWind::ShowScaleSetting() { CheckBoxWindScale->setChecked(ViewSettings.TravisorWindScale); }
