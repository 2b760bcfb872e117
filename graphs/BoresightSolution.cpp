// The boresight solution of the shown trace: the laser's offset at a range, and the
// chart of the line of sight, the bullet path, the laser beam and the printed-target
// marker, with the print button and the detail line that follow from the offset there.
#include "BoresightForm.h"

#include "ChartViews.h"
#include "GraphValues.h"
#include "core/Constants.h"
#include "core/GenRtn.h"
#include "core/RangeSteps.h"
#include "core/ResultData.h"
#include "core/SharedState.h"
#include "platform/Chart.h"
#include "platform/Messages.h"

#include <QLabel>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace {

// Colours as the chart draws them.
const QColor Blue(0, 0, 255), Olive(128, 128, 0), Red(255, 0, 0), Green(0, 128, 0);
const QColor Grey(128, 128, 128), Silver(192, 192, 192);

constexpr const char* PrintHint = "Print laser boresight target";

} // namespace

TTargetPaper TargetPaperFor(double offsetInches) {
    if (offsetInches >= -8.5 && offsetInches <= 7.5) return TTargetPaper::Letter;
    if (offsetInches >= -10.5 && offsetInches <= 10.5) return TTargetPaper::Legal;
    return TTargetPaper::None;
}

double TfrmBoresight::LaserOffset(double range) const {
    const auto t = static_cast<std::size_t>(shownTrace_);
    const TResultData& data = Results();
    const double feet = data.MetricRange ? range * static_cast<double>(FeetPerMeter) : range * 3.0;
    double height = TraceNumberState.TraceSightHeight[t];
    if (data.Metric) height *= static_cast<double>(InchPerCm);
    const double offset = InchPerFtPerMOA * data.SightAdj[t] * feet - height;
    return data.Metric ? offset * static_cast<double>(CmPerInch) : offset;
}

TChartSeries* TfrmBoresight::NewSeries(int slot, const char* title, const QColor& colour, int width) {
    TChartSeries* series = Chart1->AddSeries();
    series->SetTitle(title);
    series->SetColor(colour);
    series->SetWidth(width);
    seriesSlots_[static_cast<std::size_t>(slot)] = {true, series};
    return series;
}

void TfrmBoresight::FreeSeries() {
    Chart1->RemoveAllSeries();
    seriesSlots_.fill({});
}

void TfrmBoresight::DrawSolution(const TResultData& handed) {
    if (activating_ || shownTrace_ < 1 || shownTrace_ > 3) return;
    const int t = shownTrace_;
    const auto ts = static_cast<std::size_t>(t);
    const TResultData& data = Keep(handed);

    FreeSeries();
    SetChartTitleFonts(*Chart1, 12, 10);
    Chart1->SetTitleColor(Green);
    Chart1->SetTitle(QString("Trace %1: ").arg(t) + FromAnsi(data.Input(t, tf::TraceName).str()) + " Boresight Solution");
    Chart1->SetLegendVisible(true);
    Chart1->SetAxisTitle(TChartAxis::Bottom, data.MetricRange ? "Range in Meters" : "Range in Yards");
    Chart1->SetAxisTitle(TChartAxis::Left, data.Metric ? "Centimeters" : "Inches");

    TChartSeries* sight = NewSeries(0, "Line of Sight", Blue, 2);
    TChartSeries* path = NewSeries(1, "Bullet Path", Olive, 2);
    TChartSeries* marker = NewSeries(2, "Printed Target", Qt::black, 3);
    TChartSeries* beam = NewSeries(3, "Boresight Laser Beam", Red, 2);

    const int g = graphRanges_[ts];
    sight->SetPoints({{0, 0}, {static_cast<double>(g), 0}});

    double largest = -999999, smallest = 999999;
    auto track = [&](double y) {
        largest = std::max(largest, y);
        smallest = std::min(smallest, y);
    };
    // The path ends only where the engine could not compute a row (those carry marks,
    // not values). A negative drop is a value: a vertical jump from a cross wind lifts
    // the bullet above the bore line near the muzzle.
    const double u = data.StepUnits;
    const int last = std::min({static_cast<int>(g / u), data.RowCount, LastValidRow(data, t, data.RowCount)});
    QList<QPointF> points;
    for (int s = 0; s <= last; ++s) {
        const double y = data.Value(rqPath, t, s);
        points.append({s * u, y});
        track(y);
    }
    path->SetPoints(std::move(points));

    const double height = TraceNumberState.TraceSightHeight[ts];
    smallest = std::min(smallest, -(height + 1));

    const double beamEnd = LaserOffset(g);
    beam->SetPoints({{0, -height}, {static_cast<double>(g), beamEnd}});
    track(beamEnd);

    const double a = static_cast<double>(targetRanges_[ts]) / BoresightTargetScale;
    const double b = LaserOffset(a);
    double q = RoundToPlaces(2, b);
    if (data.Metric) q *= 0.39370078;
    const TTargetPaper paper = TargetPaperFor(q);
    sbnPrint->setEnabled(paper != TTargetPaper::None);
    switch (paper) {
    case TTargetPaper::Letter:
        marker->SetColor(Qt::black);
        sbnPrint->setToolTip(PrintHint);
        break;
    case TTargetPaper::Legal:
        marker->SetColor(Grey);
        sbnPrint->setToolTip(QString(PrintHint) + "\n" + FromAnsi("Legal 8\xBD\"x14\" (22x36cm) size paper required"));
        break;
    case TTargetPaper::None:
        marker->SetColor(Silver);
        sbnPrint->setToolTip("Laser to LOS postion to large to print target");
        break;
    }
    const double farEnd = b >= 0 ? b + 0.5 : b - 0.5;
    marker->SetPoints({{a, b >= 0 ? -0.5 : 0.5}, {a, farEnd}});
    track(farEnd);

    const double m = std::max(largest, std::fabs(smallest));
    Chart1->SetAxisLimits(TChartAxis::Left, -m, m + 0.01 * (m - smallest));
    Chart1->Refresh();

    laserAtTarget_ = b;
    targetRangeValue_ = a;
    rangeUnitWord_ = data.MetricRange ? "Meters" : "Yards";
    lengthUnitWord_ = data.Metric ? "cm" : "Inches";
    lblTargetDetail->setText(
        QString::fromStdString("Target Range: " + FormatFixed(a, 15, 2) + " " + rangeUnitWord_ +
                               " | Laser Position: " + FormatFixed(b, 15, 2) + " " + lengthUnitWord_));
    PlaceTopRow();
}
