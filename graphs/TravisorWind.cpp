// The Explore window's wind panel: the cross and head/tail bars loaded from the trace's
// wind, the wind they set (held at 63 mph) written back as speed and clock, the arrow on
// the picture of the firing line, the speed rings and clock dots, and the captions.
#include "TravisorForm.h"

#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "platform/Messages.h"
#include "shell/TraceWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <cmath>

namespace {

constexpr double RadPerDeg = 1 / 57.2957795;
const QColor GridGreen(0, 0x80, 0);

} // namespace

void TTravisorForm::LoadWind(int t) {
    const TWindParts parts =
        WindComponents(WindSpeedMph(EditText(t, tf::WindSpeed), Results().Metric), ClockHours(EditText(t, tf::WindClock)));
    TravisorWindFactor = WindFactorFor(parts);
    const std::array<int, 2> positions = WindBarPositions(parts, TravisorWindFactor);
    TrackBarCrossWind->setValue(positions[0]);
    TrackBarTailHeadWind->setValue(positions[1]);
}

void TTravisorForm::WindChange() {
    int cross = TrackBarCrossWind->value(), headTail = TrackBarTailHeadWind->value();
    HoldWindLimit(cross, headTail, TravisorLastBarCross, TravisorWindFactor);
    if (cross != TrackBarCrossWind->value() || headTail != TrackBarTailHeadWind->value()) {
        // Pulled back without running the bars' handlers again.
        const QSignalBlocker blockCross(TrackBarCrossWind), blockHeadTail(TrackBarTailHeadWind);
        TrackBarCrossWind->setValue(cross);
        TrackBarTailHeadWind->setValue(headTail);
    }
    ShowAndStoreWind(WindOfBars(cross, headTail, TravisorWindFactor));
}

void TTravisorForm::ShowAndStoreWind(const TBarWind& wind) {
    const int t = SelectedTabTrace();
    const auto side = static_cast<std::size_t>(std::clamp(t, 0, 3));
    TravisorWindSide[side] = 1;
    lblWindSpeed->clear();
    lblWindDir->clear();
    DrawWindGrid();
    const std::string text = std::to_string(Results().Metric ? RoundEven(wind.Speed * 0.44704) : RoundEven(wind.Speed));
    const bool calm = text == "0";
    if (!calm) DrawWindArrow(wind);
    ImageWind->setPixmap(QPixmap::fromImage(WindPicture));
    const double c = wind.Angle;
    if (c > 110 && c < 250) {
        lblWindDir->move(lblWindDir->x(), 12);
        lblWindSpeed->move(lblWindSpeed->x(), 27);
    } else if (c > 290 || c < 70) {
        lblWindDir->move(lblWindDir->x(), 122);
        lblWindSpeed->move(lblWindSpeed->x(), 137);
    }
    lblWindSpeed->setText(FromAnsi("Speed: " + text + " " + Results().Labels.WindSpeed.str()));
    const std::string clock = ClockText(c);
    if (!calm) {
        lblWindDir->setText(FromAnsi("Wind Dir: " + clock + " o'clk"));
        GradientLabelTailHeadWind->setText(c > 90 && c < 270 ? "Tail Wind" : (c == 90 || c == 270 ? "No Wind" : "Head Wind"));
        if (c > 0 && c < 180) {
            lblCrossWind->setText("Right Cross Wind");
            TravisorWindSide[side] = -1;
        } else {
            lblCrossWind->setText(c == 0 || c == 180 ? "No Cross Wind" : "Left Cross Wind");
        }
    } else {
        GradientLabelTailHeadWind->setText("No Wind");
        lblCrossWind->setText("No Wind");
    }
    GradientLabelTailHeadWind->update();
    SetTraceField(t, tf::WindSpeed, text);
    SetTraceField(t, tf::WindClock, clock);
}

void TTravisorForm::DrawWindGrid() {
    WindPicture.fill(WindPanelColor);
    if (!CheckBoxWindScale->isChecked()) return;
    QPainter painter(&WindPicture);
    painter.setPen(QPen(GridGreen, 1));
    painter.setBrush(Qt::NoBrush);
    double a = 144 / (80 / TravisorWindFactor);
    if (Results().Metric) a /= 0.44704;
    const int count = Results().Metric ? 3 : 7;
    for (int n = count; n >= 1; --n) {
        const int r = RoundEven(a * 5 * n) + (n <= 3 ? 1 : 0);
        painter.drawEllipse(Corners(70 - r, 70 - r, r + 81, r + 81));
    }
    const int q = RoundEven(a * 5 * count);
    const int c = q + (Results().Metric ? 6 : 5);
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

void TTravisorForm::DrawWindArrow(const TBarWind& wind) {
    const double k = 75.5 / 44;
    const int sx = wind.A >= 0 ? 1 : -1, sy = wind.B >= 0 ? 1 : -1;
    const double d = wind.D * RadPerDeg;
    const QPoint p1(75 + sx * RoundEven(4 * k * std::cos(d)), 75 - sy * RoundEven(4 * k * std::sin(d)));
    const QPoint p2(75 + sx * RoundEven((wind.M + 4) * k * std::cos(d)), 75 - sy * RoundEven((wind.M + 4) * k * std::sin(d)));
    const double e = (90 - (wind.Angle + 45)) * RadPerDeg, f = (wind.Angle + 45) * RadPerDeg;
    const QPoint barb1(p1.x() + RoundEven(12 * std::cos(e)), p1.y() - RoundEven(12 * std::sin(e)));
    const QPoint barb2(p1.x() - RoundEven(12 * std::cos(f)), p1.y() - RoundEven(12 * std::sin(f)));
    QPainter painter(&WindPicture);
    for (const QPen& pen : {QPen(QColor(0, 0, 255), 3), QPen(QColor(0, 255, 255), 1)}) {
        painter.setPen(pen);
        painter.drawLine(p1, p2);
        painter.drawLine(barb1, p1);
        painter.drawLine(barb2, p1);
    }
}

void TTravisorForm::CheckBoxWindScaleClick() {
    ViewSettings.TravisorWindScale = CheckBoxWindScale->isChecked();
    WindChange();
    StartCalcDelay();
    (TravisorLastBarCross ? TrackBarCrossWind : TrackBarTailHeadWind)->setFocus();
}
