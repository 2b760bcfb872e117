// The Explore window's target: five rings sized to the chosen target size, the strike
// path and the strike mark (a dot or a circle of the strike radius) of each plotted trace
// at the target range with the windage adjustment applied, the ring labels and the
// cross-wind legend. Drawn on the cached bitmap, on screen and at print size.
#include "TravisorForm.h"

#include "core/RangeSteps.h"
#include "core/ResultData.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/Messages.h"
#include "platform/UpDown.h"

#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <cmath>

namespace {

const QColor LegendGrey(0x80, 0x80, 0x80);

// A row the engine could not compute.
bool Failed(double drift, double path) { return IsFailureMark(rqWindDrift, drift) || IsFailureMark(rqPath, path); }

double UnitPerMOA(const TResultData& data) {
    if (data.Metric) return 0.0290888208;
    return data.MetricRange ? 0.0114522916 : 0.0104719755;
}

} // namespace

// ---- Up-downs ----------------------------------------------------------------------------------------

void TTravisorForm::ShowTargetTexts() {
    const TResultData& data = Results();
    const std::string unit = " " + data.SightUnitSymbol.str();
    EditAreaSize->setText(
        FromAnsi(StrikeRadiusText(ViewSettings.TravisorStrikeRadius, data.SightUnitFactor, data.SightUnitInvFactor) +
                 unit));
    EditMagTarget->setText(FromAnsi(
        std::to_string(
            TargetSizeTable[static_cast<std::size_t>(std::clamp(ViewSettings.TravisorTargetSize, 0, 24))]) +
        " " + data.Labels.CmOrIn.str()));
    EditWindageAdj->setText(
        FromAnsi(WindageText(ViewSettings.TravisorWindageAdj, data.SightUnitFactor, data.SightUnitInvFactor) + unit));
}

void TTravisorForm::UpDownAreaSizeClick() {
    ViewSettings.TravisorStrikeRadius = UpDownAreaSize->Position();
    ShowTargetTexts();
    StartCalcDelay();
}

void TTravisorForm::UpDownTargetSizeClick() {
    ViewSettings.TravisorTargetSize = UpDownTargetSize->Position();
    ShowTargetTexts();
    TargetBitmapW = 0;
    StartCalcDelay();
}

void TTravisorForm::UpDownWindAdjClick() {
    ViewSettings.TravisorWindageAdj = UpDownWindAdj->Position();
    ShowTargetTexts();
    StartCalcDelay();
}

// ---- Drawing -------------------------------------------------------------------------------------------

void TTravisorForm::DrawTarget(const TResultData& handed, int w, int h) {
    Keep(handed);
    if (TargetBitmap.isNull() || TargetBitmapW != w || TargetBitmapH != h || TargetBitmap.width() != w ||
        TargetBitmap.height() != h) {
        TargetBitmap = QImage(w, h, QImage::Format_RGB32);
        TargetBitmapW = w;
        TargetBitmapH = h;
    }
    TravisorUnitPerMOA = UnitPerMOA(Results());
    if (Results().ScaleMax != TravisorLastScaleMax) AutoTargetSize();
    TravisorLastScaleMax = Results().ScaleMax;
    DrawRings();
    const int size = std::clamp(ViewSettings.TravisorTargetSize, 0, 24);
    TravisorPxPerUnit = TravisorRingRadius[0] / static_cast<double>(TargetSizeTable[static_cast<std::size_t>(size)]);

    QPainter painter(&TargetBitmap);
    const QFont font = ArialFont(RoundEven(TravisorFontSize * 96.0 / 72.0));
    painter.setFont(font);
    const QFontMetrics metrics(font);
    auto text = [&](int x, int y, const QString& s) {
        painter.drawText(QRect(x, y, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, s);
    };
    const int cx = TravisorCentreX, cy = TravisorCentreY;
    // Ring labels, four times each.
    painter.setPen(LegendGrey);
    const int half = font.pixelSize() / 2;
    for (int r : TravisorRingRadius) {
        const QString label = FromAnsi(GroupedNumber(r / TravisorPxPerUnit, Results().DecimalSep));
        const int lw = metrics.horizontalAdvance(label) / 2;
        text(cx - lw, cy - r - half, label);
        text(cx + r - lw, cy - half, label);
        text(cx - lw, cy + r - half - 2, label);
        text(cx - r - lw, cy - half, label);
    }
    const double u = TravisorFontSize / 7.0;
    const int s = RoundEven(u * 15);
    text(5, 5, "Ring dimensions");
    text(5, 5 + s, "are the radius");
    text(5, 5 + 2 * s, FromAnsi("in " + Results().Labels.CmOrInches.str()));
    // The cross-wind legend, bottom up.
    int y = RoundEven(u * 5);
    for (int k = 2; k >= 0; --k) {
        const int t = TravisorTabTrace[static_cast<std::size_t>(k)];
        if (t < 1 || t > 3 || !ViewSettings.TravisorPlotTrace[static_cast<std::size_t>(t)]) continue;
        y += s;
        const QColor colour = TravisorTraceColors[static_cast<std::size_t>(t)];
        painter.setPen(colour);
        const QString line = FromAnsi(
            CrossWindText(Results().Input(t, tf::WindSpeed).str(), Results().Input(t, tf::WindClock).str()) +
            " " + Results().Labels.WindSpeed.str());
        text(5, h - y, line);
        DrawLegendArrow(painter, 5 + metrics.horizontalAdvance(line + " "), h - y + metrics.height() / 2, colour,
                        TravisorWindSide[static_cast<std::size_t>(t)]);
    }
    y += s;
    QFont underlined = font;
    underlined.setUnderline(true);
    painter.setFont(underlined);
    painter.setPen(LegendGrey);
    text(5, h - y, "Cross Wind");
    painter.end();

    const TResultData& data = Results();
    const int k = TargetPathStep(data.Scale, data.ScaleMax);
    for (int t : TravisorTabTrace) {
        if (t < 1 || t > 3 || !ViewSettings.TravisorPlotTrace[static_cast<std::size_t>(t)]) continue;
        TravisorWindageMOA = WindageScale(ViewSettings.TravisorWindageAdj, data.SightUnitInvFactor);
        if (ViewSettings.TravisorPlotPaths) {
            QPolygon points;
            for (int m = 0; m <= 50; ++m) {
                const int i = std::min(m * k, ResultStepCount - 1);
                const double drift = data.Value(rqWindDrift, t, i), path = data.Value(rqPath, t, i);
                // The path ends where the engine stopped computing.
                if (Failed(drift, path)) break;
                const int shift = RoundEven(m * data.ScaleMax / 50.0 * TravisorUnitPerMOA * TravisorWindageMOA * TravisorPxPerUnit);
                points.append({cx + RoundEven(TravisorPxPerUnit * drift) + shift, cy - RoundEven(path * TravisorPxPerUnit)});
            }
            if (points.size() > 1) {
                points.prepend(points[1]);
                QPainter p(&TargetBitmap);
                p.setRenderHint(QPainter::Antialiasing, false);
                p.setPen(QPen(TravisorTraceColors[static_cast<std::size_t>(t)], 2 * TravisorPenWidth));
                p.drawPolyline(points);
            }
        }
        DrawStrike(ViewSettings.TravisorStrikeRadius, t, ViewSettings.TravisorTargetRange);
    }
}

void TTravisorForm::DrawRings() {
    const int w = TargetBitmap.width(), h = TargetBitmap.height();
    TargetBitmap.fill(Qt::white);
    QPainter painter(&TargetBitmap);
    painter.setPen(QPen(Qt::black, 2 * TravisorPenWidth));
    TravisorCentreX = w / 2;
    TravisorCentreY = h / 2;
    const int cx = TravisorCentreX, cy = TravisorCentreY;
    const int r0 = w > h ? (h - 18 * TravisorPenWidth) / 2 : (w - 32 * TravisorPenWidth) / 2;
    painter.setBrush(ColorToQColor(ViewSettings.TravisorColors[4]));
    for (int i = 0; i < 5; ++i) {
        const int r = r0 - (r0 / 5) * i;
        painter.drawEllipse(Corners(cx - r, cy - r, cx + r, cy + r));
        TravisorRingRadius[static_cast<std::size_t>(i)] = r;
    }
    const int c = RoundEven(TravisorFontSize / 7.0 * 5);
    painter.drawLine(cx - c, cy - c, cx + c, cy + c);
    painter.drawLine(cx - c, cy + c, cx + c, cy - c);
}

void TTravisorForm::DrawStrike(int radiusPosition, int t, double x) {
    const TResultData& data = Results();
    if (x > data.ScaleMax) return;
    const double e = data.StepUnits;
    const int f = static_cast<int>(std::trunc(x / e));
    const double g = x - e * f;
    auto at = [&](int q, int i) { return data.Value(q, t, std::clamp(i, 0, ResultStepCount - 1)); };
    double drift = at(rqWindDrift, f), path = at(rqPath, f);
    if (std::fabs(g) >= 0.1) {
        const double fraction = g / e;
        drift += (at(rqWindDrift, f + 1) - drift) * fraction;
        path += (at(rqPath, f + 1) - path) * fraction;
    }
    if (Failed(drift, path)) return; // not computed that far
    const int X = TravisorCentreX + RoundEven(TravisorPxPerUnit * drift) +
                  RoundEven(TravisorPxPerUnit * x * TravisorUnitPerMOA * TravisorWindageMOA);
    const int Y = TravisorCentreY - RoundEven(path * TravisorPxPerUnit);
    const QColor colour = TravisorTraceColors[static_cast<std::size_t>(t)];
    QPainter painter(&TargetBitmap);
    if (!ViewSettings.TravisorStrikeAreas) {
        painter.setPen(QPen(Qt::black, TravisorPenWidth));
        painter.setBrush(colour);
        const int d = RoundEven(TravisorFontSize / 7.0 * 5);
        painter.drawEllipse(Corners(X - d, Y - d, X + d, Y + d));
        return;
    }
    const int C = std::max(2, RoundEven(StrikeRadiusScale(radiusPosition, data.SightUnitInvFactor) *
                                        x * TravisorUnitPerMOA * TravisorPxPerUnit));
    painter.setPen(QPen(colour, 2 * TravisorPenWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(Corners(X - C, Y - C, X + C, Y + C));
    painter.setPen(QPen(colour, TravisorHiRes ? 3 : 1));
    painter.drawLine(X, Y - C + 1, X, Y + C - 1);
    painter.setPen(QPen(colour, TravisorHiRes ? 4 : 1));
    painter.drawLine(X - C + 1, Y, X + C - 1, Y);
}

void TTravisorForm::DrawLegendArrow(QPainter& painter, int x, int y, const QColor& colour, int side) {
    painter.setPen(QPen(colour, TravisorPenWidth % 2 == 0 ? TravisorPenWidth + 1 : TravisorPenWidth));
    const double u = TravisorFontSize / 7.0;
    const int length = RoundEven(9 * u), g = RoundEven(4 * u);
    const bool right = side != -1;
    const int tip = right ? x + length : x;
    const int back = right ? x + length - g : x + g;
    const int other = right ? x : x + length;
    const QPoint points[] = {{tip, y}, {back, y - g}, {tip, y}, {back, y + g}, {tip, y}, {other, y}, {tip, y}};
    painter.drawPolyline(points, 7);
    painter.setPen(colour);
}

void TTravisorForm::AutoTargetSize() {
    TravisorWindageMOA = WindageScale(ViewSettings.TravisorWindageAdj, Results().SightUnitInvFactor);
    const int scaleMax = Results().ScaleMax;
    if (const int t = SelectedTabTrace(); t != 0) {
        // The same value again: no change handler runs.
        const QSignalBlocker block(TrackBarZeroedRange);
        const int zr = ZeroRangeValue(EditText(t, tf::ZeroRange));
        TrackBarZeroedRange->setMaximum(std::max(zr, scaleMax));
        TrackBarZeroedRange->setValue(zr);
    }
    ClampTargetRange();
    if (TrackBarTargetRange->value() > scaleMax) {
        TrackBarTargetRange->setValue(scaleMax);
        ViewSettings.TravisorTargetRange = TrackBarTargetRange->value();
    }
    const double x = ViewSettings.TravisorTargetRange;
    int i;
    const TResultData& data = Results();
    if (data.Scale == 1) i = std::min(100, RoundEven(x / 0.5));
    else if (data.Scale <= 8) i = std::min(static_cast<int>(x), scaleMax);
    else i = RoundEven(x / 5);
    i = std::clamp(i, 0, ResultStepCount - 1);
    double largest = 0;
    for (int t : TravisorTabTrace) {
        if (t < 1 || t > 3 || !ViewSettings.TravisorPlotTrace[static_cast<std::size_t>(t)]) continue;
        const double drift = data.Value(rqWindDrift, t, i), path = data.Value(rqPath, t, i);
        if (Failed(drift, path)) continue;
        const double w = RoundEven(x * TravisorUnitPerMOA * TravisorWindageMOA);
        largest = std::max(largest, std::sqrt((w + drift) * (w + drift) + path * path));
    }
    for (std::size_t k = 0; k < TargetSizeTable.size(); ++k)
        if (TargetSizeTable[k] > largest) {
            ViewSettings.TravisorTargetSize = static_cast<int>(k);
            break;
        }
    if (ViewSettings.TravisorTargetSizeSaved >= 0 && ViewSettings.TravisorTargetSizeSaved <= 24)
        ViewSettings.TravisorTargetSize = ViewSettings.TravisorTargetSizeSaved;
    ViewSettings.TravisorTargetSizeSaved = -1;
    UpDownTargetSize->SetPosition(ViewSettings.TravisorTargetSize);
    ShowTargetTexts();
}
