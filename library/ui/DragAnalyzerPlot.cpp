// The drag analyzer's chart: the curves of the shown traces within the velocity window,
// the Mach 1 bars, titles, legend, grid and axes; and the rules of the two velocity
// track bars, which work in f/s whatever the unit system.
#include "DragAnalyzerForm.h"

#include "core/Constants.h"
#include "core/GenRtn.h"
#include "core/IntConversion.h"
#include "core/Host.h"
#include "core/SharedState.h"
#include "core/ViewState.h"
#include "platform/Chart.h"
#include "platform/Messages.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <cmath>

namespace {

constexpr double MetroSoundSpeed = 1120.27;
constexpr float Gravity = 32.1741f;

int Round(double x) { return RoundToInt(x); }

} // namespace

bool TfrmDragTool::TraceShown(int t) const {
    return Results().Open(t) && ShowTrace[t];
}

double TfrmDragTool::VelocityX(double f) const {
    if (cbMach->isChecked()) return f / MetroSoundSpeed;
    return Results().Metric ? f * MeterPerFootDbl : f;
}

void TfrmDragTool::ShowInfo() {
    for (int t = 1; t <= 3; ++t) {
        const bool shown = TraceShown(t);
        pnlInfoTabTraceData[t]->setVisible(shown);
        if (!shown) continue;
        const TDragInfoTexts texts = InfoTexts(Data[t]);
        lblInfoMachVel[t]->setText(FromAnsi(texts.MachVelocity));
        lblInfoAirDensity[t]->setText(FromAnsi(texts.AirDensity));
        lblInfoWind[t]->setText(FromAnsi(texts.Wind));
    }
}

void TfrmDragTool::ApplyAxes() {
    SetChartTitleFonts(*Chart1, 12, 10);
    Chart1->SetTitleColor(Qt::black);
    Chart1->SetTitle(cbChartTitle->isChecked() ? EditChartTitle->text() : QString());
    Chart1->SetLegendVisible(cbChartLegend->isChecked());
    Chart1->SetGridVisible(TChartAxis::Left, cbChartGrid->isChecked());
    Chart1->SetGridVisible(TChartAxis::Bottom, cbChartGrid->isChecked());
    QString bottom = Results().Metric ? "Ground Velocity M/S" : "Ground Velocity F/S";
    if (cbMach->isChecked()) bottom = "Ground Velocity as Metro Std. Mach Number";
    Chart1->SetAxisTitle(TChartAxis::Bottom, bottom);
    Chart1->SetAxisTitle(TChartAxis::Left, "Drag in G's");
    Chart1->SetAxisInverted(TChartAxis::Bottom, cbInvertVel->isChecked());
    Chart1->SetAxisAutomatic(TChartAxis::Bottom);
    Chart1->SetAxisAutomatic(TChartAxis::Left);
}

void TfrmDragTool::FreeSeries() {
    Chart1->RemoveAllSeries();
    for (TTraceSeries& s : Series)
        s = TTraceSeries{};
}

void TfrmDragTool::AddTraceSeries(int t, int minVelocity, int maxVelocity, float& gMin, float& gMax) {
    TTraceSeries& s = Series[static_cast<std::size_t>(t)];
    s.Curve = Chart1->AddSeries();
    s.Curve->SetWidth(2);
    s.Curve->SetInLegend(false);
    s.Curve->SetColor(TraceColor[t]);
    s.Legend = Chart1->AddSeries();
    s.Legend->SetWidth(5);
    s.Legend->SetColor(TraceColor[t]);
    s.Legend->SetTitle(cbUseTraceName->isChecked() ? FromAnsi(TrimBlanks(TraceNameText(Results(), t))) + "  "
                                                   : QString("Trace %1  ").arg(t));
    const TDragTraceData& d = Data[t];
    QList<QPointF> points;
    for (int k = 1; k <= d.TableCount; ++k) {
        const int f = (k + d.TableFirstIndex) * d.TableStep;
        if (f >= minVelocity) {
            const float g = d.CurveGs[static_cast<std::size_t>(k)];
            points.append(QPointF(VelocityX(f), g));
            gMin = std::min(gMin, g);
            gMax = std::max(gMax, g);
        }
        if (f >= maxVelocity) break;
    }
    s.Curve->SetPoints(points);
}

void TfrmDragTool::AddMachBars(int minVelocity, int maxVelocity, float gMin, float gMax) {
    if (!cbMachBars->isChecked()) return;
    for (int t = 1; t <= 3; ++t) {
        TTraceSeries& s = Series[static_cast<std::size_t>(t)];
        if (!s.Curve) continue;
        s.MachBar = Chart1->AddSeries();
        s.MachBar->SetWidth(2);
        s.MachBar->SetInLegend(false);
        s.MachBar->SetColor(TraceColor[t]);
        const TDragTraceData& d = Data[t];
        const double ground = d.SoundSpeed + d.WindComponent;
        const int g = Round(ground);
        if (!(minVelocity < g && g < maxVelocity)) continue;
        const int va = Round(d.SoundSpeed * d.SoundRatio);
        // A table that does not reach Mach 1 has no coefficient there, and no bar.
        const float bc = BandBCAt(d, MetroSoundSpeed);
        if (bc <= 0) continue;
        const double G = DecelerationAt(d, t, va, bc) / Gravity * SlopeDensityFactor(d, t, va, Results());
        const double o = (gMax - gMin) * 0.015;
        const double x = VelocityX(ground);
        s.MachBar->SetPoints({QPointF(x, G + o), QPointF(x, G - o)});
    }
}

void TfrmDragTool::PlotChart() {
    ShowInfo();
    TrackUpdating = true;
    const int maxVelocity = GetMaxVelocity(), minVelocity = GetMinVelocity();
    ApplyAxes();
    FreeSeries();
    float gMin = 9000, gMax = 0;
    for (int t = 1; t <= 3; ++t)
        if (TraceShown(t)) AddTraceSeries(t, minVelocity, maxVelocity, gMin, gMax);
    AddMachBars(minVelocity, maxVelocity, gMin, gMax);
    TrackUpdating = false;
    Chart1->Refresh();
}

void TfrmDragTool::RefreshView(const TResultData& data) { RebuildCurves(data); }

void TfrmDragTool::RebuildCurves(const TResultData& handed) {
    if (!ViewState.DragToolOpen || RefreshSuspended) return;
    const TResultData& results = Keep(handed);
    TrackUpdating = true;
    const int maxVelocity = GetMaxVelocity(), minVelocity = GetMinVelocity();
    FreeSeries();
    float gMin = 9000, gMax = 0;
    for (int t = 1; t <= 3; ++t) {
        TDragTraceData& d = Data[t];
        BuildDragTable(d, t);
        if (!d.TableOK) continue;
        BuildTraceCurve(d, t, results);
        ShowInfo();
        if (TraceShown(t)) AddTraceSeries(t, minVelocity, maxVelocity, gMin, gMax);
    }
    AddMachBars(minVelocity, maxVelocity, gMin, gMax);
    TrackUpdating = false;
    Chart1->Refresh();
}

// ---- Velocity window -------------------------------------------------------------------------

int TfrmDragTool::GetMaxVelocity() const {
    return VelocityInverted ? TrackMax + TrackMin - TrackBarMax->value() : TrackBarMax->value();
}

int TfrmDragTool::GetMinVelocity() const {
    return VelocityInverted ? TrackMax + TrackMin - TrackBarMin->value() : TrackBarMin->value();
}

void TfrmDragTool::SetMaxVelocity(int v) {
    TrackUpdating = true;
    TrackBarMax->setValue(VelocityInverted ? TrackMax + TrackMin - v : v);
    TrackUpdating = false;
}

void TfrmDragTool::SetMinVelocity(int v) {
    TrackUpdating = true;
    TrackBarMin->setValue(VelocityInverted ? TrackMax + TrackMin - v : v);
    TrackUpdating = false;
}

void TfrmDragTool::SetVelocityInverted(bool on) {
    TrackUpdating = true;
    const int maxVelocity = GetMaxVelocity(), minVelocity = GetMinVelocity();
    VelocityInverted = on;
    SetMaxVelocity(maxVelocity);
    SetMinVelocity(minVelocity);
}

void TfrmDragTool::TrackBarMaxChange() {
    if (TrackUpdating) return;
    if (GetMaxVelocity() < GetMinVelocity() + 100) {
        TrackUpdating = true;
        const int b = GetMaxVelocity() - 100;
        if (b < TrackBarMin->minimum()) {
            SetMinVelocity(TrackBarMin->minimum());
            SetMaxVelocity(TrackBarMin->minimum() + 100);
        } else {
            SetMinVelocity(b);
        }
        Host().ProcessMessages();
        // Held until the next plot, so that the bar being dragged is not corrected again.
        TrackUpdating = true;
    }
    StartTimerPlot();
}

void TfrmDragTool::TrackBarMinChange() {
    if (TrackUpdating) return;
    if (GetMaxVelocity() < GetMinVelocity() + 100) {
        TrackUpdating = true;
        const int b = GetMinVelocity() + 100;
        if (b > TrackBarMax->maximum()) {
            SetMaxVelocity(TrackBarMax->maximum());
            SetMinVelocity(TrackBarMax->maximum() - 100);
        } else {
            SetMaxVelocity(b);
        }
        Host().ProcessMessages();
        TrackUpdating = true;
    }
    StartTimerPlot();
}

void TfrmDragTool::cbInvertVelClick() {
    if (InvertUpdating) return;
    SetVelocityInverted(cbInvertVel->isChecked());
    StartTimerPlot();
}

void TfrmDragTool::UpdateVelocityLimits() {
    int keepMax = 6000, keepMin = 100;
    if (TrackBarMax->isEnabled()) keepMax = GetMaxVelocity();
    if (TrackBarMin->isEnabled()) keepMin = GetMinVelocity();
    const bool maxWasEnabled = TrackBarMax->isEnabled(), minWasEnabled = TrackBarMin->isEnabled();
    TrackMin = 99999;
    TrackMax = 0;
    for (int t = 1; t <= 3; ++t) {
        const QCheckBox* box = cbTraceActive[t];
        if (!box->isChecked() || !box->isEnabled()) continue;
        TrackMin = std::min(TrackMin, Data[t].TableMinVelocity);
        TrackMax = std::max(TrackMax, Data[t].TableMaxVelocity);
    }
    TrackUpdating = true;
    if (TrackMax < 99999 && TrackMin < TrackMax) {
        for (QSlider* bar : {TrackBarMax, TrackBarMin})
            bar->setRange(TrackMin, TrackMax);
        SetMaxVelocity(std::clamp(maxWasEnabled ? keepMax : TrackMax, TrackMin, TrackMax));
        SetMinVelocity(std::clamp(minWasEnabled ? keepMin : TrackMin, TrackMin, TrackMax));
        TrackBarMax->setEnabled(true);
        TrackBarMin->setEnabled(true);
    } else {
        TrackBarMax->setEnabled(false);
        TrackBarMin->setEnabled(false);
        TrackMax = 6000;
        TrackMin = 200;
        TrackUpdating = true;
        for (QSlider* bar : {TrackBarMax, TrackBarMin})
            bar->setRange(TrackMin, TrackMax);
        SetMaxVelocity(4500);
        SetMinVelocity(500);
    }
    TrackUpdating = false;
}
