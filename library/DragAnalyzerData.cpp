// The drag analyzer's per-trace drag data: the table read from the trace's drag-function
// file, its bands, air and wind, and the drag curve.
#include "DragAnalyzerData.h"

#include "core/Constants.h"
#include "core/DragFileText.h"
#include "core/DragTableBuild.h"
#include "core/DragTables.h"
#include "core/DrgPoints.h"
#include "core/EngineState.h"
#include "core/GenRtn.h"
#include "core/IntConversion.h"
#include "core/SettingsIni.h"
#include "core/SharedState.h"
#include "core/TextFiles.h"
#include "core/TraceAtmosphere.h"
#include "core/TraceNumbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr float FeetPerMeterView = 3.28084f;
constexpr float Gravity = 32.1741f;
constexpr int LastTableIndex = DragToolTableSize - 1;

// A stored wind or band velocity may be any float: the conversion clamps first.
int Round(double x) { return RoundToInt(x); }

float Field(int t, int field) {
    return TextToFloat(SharedState.TraceInputs[static_cast<std::size_t>(t)][field].str(), 0);
}

// A table whose steps are its fault: nothing left of it, and the failure marked.
void EmptyTable(TDragTraceData& d) {
    d.TableCount = d.TableStep = d.TableMinVelocity = d.TableMaxVelocity = d.TableFirstIndex = 0;
    d.Retardation.fill(0.0f);
    d.CurveVelocity.fill(0);
    d.CurveGs.fill(0.0f);
    d.TableFailed = true;
}

void TakeTable(TDragTraceData& d, const TDragTableSpan& span, const std::vector<float>& scratch,
               const std::string& path) {
    d.Retardation.fill(0.0f);
    std::copy(scratch.begin(), scratch.end(), d.Retardation.begin());
    d.Retardation[0] = 0;
    d.TableCount = span.Count;
    d.TableStep = span.Step;
    d.TableFirstIndex = span.FirstIndex;
    d.TableMinVelocity = span.MinVel;
    d.TableMaxVelocity = span.MaxVel;
    d.LoadedDragFile = path;
    d.TableOK = true;
}

// Lines 0..2 are headers, line 3 the first point; a later line is a point only when its
// trimmed text is longer than 4 characters.
void ReadDct(TDragTraceData& d, const std::vector<std::string>& lines, const std::string& path) {
    if (lines.size() < 4) {
        EmptyTable(d); // a read error: nothing usable is held either way
        return;
    }
    std::vector<float> scratch{0.0f};
    const int first = DctLineVelocity(lines[3]);
    scratch.push_back(TextToFloat(FixDecimalSeparator(DctLineValue(lines[3])), 0));
    // Steps in 64 bits: two velocities of a damaged file can be further apart than an int holds.
    long long minStep = 32000, maxStep = 0;
    long long previous = first;
    for (std::size_t i = 4; i < lines.size(); ++i) {
        if (TrimText(lines[i]).size() <= 4) continue;
        const int v = DctLineVelocity(lines[i]);
        minStep = std::min(minStep, v - previous);
        maxStep = std::max(maxStep, v - previous);
        previous = v;
        scratch.push_back(TextToFloat(FixDecimalSeparator(DctLineValue(lines[i])), 0));
        // More points than the table holds: refused like a table of uneven steps.
        if (scratch.size() > static_cast<std::size_t>(LastTableIndex)) return EmptyTable(d);
    }
    const int n = static_cast<int>(scratch.size()) - 1;
    if (minStep != maxStep || minStep < 1 || minStep > std::numeric_limits<int>::max() / 4 || n < 3)
        return EmptyTable(d);
    const int step = static_cast<int>(minStep);
    // A table whose extension or resampling needs more values than the table holds.
    if (!DctTableFits(n, first, step, LastTableIndex)) return EmptyTable(d);
    scratch.resize(DragToolTableSize, 0.0f);
    TDragTableSpan span;
    span.Values = scratch.data();
    span.LastIndex = LastTableIndex;
    span.Count = n;
    span.Step = step;
    span.MinVel = first;
    if (!ExtendAndResampleDct(span)) return EmptyTable(d);
    TakeTable(d, span, scratch, path);
}

void ReadDrg(TDragTraceData& d, const DragTableMetaData& entry, const std::vector<std::string>& lines,
             const std::string& path) {
    // The points the engine computes with; none, points the registry's check would
    // refuse (the file changed since), or no projectile to convert them for: no table.
    const TDrgPoints points = ReadDrgPoints(lines, entry.FormatCode == "CFM");
    if (points.Fault != TDrgFault::None || points.Count < 1 || entry.WeightKg <= 0) return EmptyTable(d);
    std::vector<float> scratch(DragToolTableSize, 0.0f);
    TDragTableSpan span;
    span.Values = scratch.data();
    span.LastIndex = LastTableIndex;
    if (!ConvertDrgFunction(entry, points, points.Count - 1, span)) return EmptyTable(d);
    TakeTable(d, span, scratch, path);
}

} // namespace

void BuildDragTable(TDragTraceData& d, int t) {
    d.TableFailed = false;
    SharedState.TextDecimalSep = '.';
    const int index =
        FindDragTable(SharedState.TraceInputs[static_cast<std::size_t>(t)][tf::DragTableName].str());
    if (index < 0) return;
    const DragTableMetaData& entry = DragTableRegistry.DragTables[static_cast<std::size_t>(index)];
    // A file the registry refused is refused here too, as the engine never computes with it.
    if (entry.Status != 0) {
        d.TableOK = false;
        d.LoadedDragFile.clear();
        return EmptyTable(d);
    }
    if (entry.FileKind != 0 && entry.FileKind != 1) return;
    const std::string path = DragTableFilePath(entry);
    // The table held stays in use while the trace names the same file.
    if (!PathExists(path) || path == d.LoadedDragFile) return;
    d.TableOK = false;
    std::vector<std::string> lines;
    if (!ReadTextLines(path, lines)) return EmptyTable(d);
    if (entry.FileKind == 0)
        ReadDct(d, lines, path);
    else
        ReadDrg(d, entry, lines, path);
}

void LoadBands(TDragTraceData& d, int t) {
    const float unit = SharedState.MetricUnits ? FeetPerMeterView : 1.0f;
    d.BandVelocity = {0.0f, Field(t, tf::BandVel4) * unit, Field(t, tf::BandVel3) * unit,
                      Field(t, tf::BandVel2) * unit, Field(t, tf::BandVel1) * unit};
    d.BandBC = {Field(t, tf::BandBC5), Field(t, tf::BandBC4), Field(t, tf::BandBC3), Field(t, tf::BandBC2),
                Field(t, tf::BC)};
}

float BandCoefficient(const TDragTraceData& d, int airVelocity) {
    int j = 4;
    while (j > 0 && !(Round(d.BandVelocity[static_cast<std::size_t>(j)]) < airVelocity + 1))
        --j;
    const float bc = d.BandBC[static_cast<std::size_t>(j)];
    return d.DensityFactor > 0 ? bc / d.DensityFactor : bc;
}

float BandBCAt(const TDragTraceData& d, double velocity) {
    if (velocity < d.TableMinVelocity || velocity > d.TableMaxVelocity) return -1;
    int j = 4;
    while (j > 0 && !(Round(velocity + 1) > Round(d.BandVelocity[static_cast<std::size_t>(j)])))
        --j;
    const float bc = d.BandBC[static_cast<std::size_t>(j)];
    return d.DensityFactor > 0 ? bc / d.DensityFactor : bc;
}

void CalcAtmosphere(TDragTraceData& d, int t) {
    const TFieldAtmosphere air =
        FieldAtmosphere(SharedState.TraceInputs[static_cast<std::size_t>(t)], SharedState.MetricUnits);
    d.DensityFactor = air.DensityFactor;
    d.SoundSpeed = air.SoundSpeed;
    d.SoundRatio = air.SoundSpeed > 0 ? StdSoundSpeed / air.SoundSpeed : 1.0f;
}

void CalcWind(TDragTraceData& d, int t) {
    d.WindComponent =
        TraceHeadWind(SharedState.TraceInputs[static_cast<std::size_t>(t)], SharedState.MetricUnits);
}

float DecelerationAt(const TDragTraceData& d, int t, int velocity, float bc) {
    const float slope = Field(t, tf::RangeSlope);
    const float gravity = Gravity * static_cast<float>(std::sin(slope / DegPerRad));
    if (d.TableStep < 1) return gravity;
    // A velocity outside the table reads its nearest pair of values.
    const int i = std::clamp(velocity / d.TableStep - d.TableFirstIndex, 0, LastTableIndex - 1);
    const float r0 = d.Retardation[static_cast<std::size_t>(i)],
                r1 = d.Retardation[static_cast<std::size_t>(i + 1)];
    const float r =
        r0 + static_cast<float>(velocity - (i + d.TableFirstIndex) * d.TableStep) * (r1 - r0) / d.TableStep;
    // Without a coefficient there is no drag to figure.
    const float drag = bc > 0 ? velocity * r / bc : 0.0f;
    return drag + gravity;
}

double SlopeDensityFactor(const TDragTraceData& d, int t, double v, const TResultData& results) {
    const auto s = static_cast<std::size_t>(t);
    if (std::fabs(TraceNumberState.TraceSlope[s]) < 1) return 1;
    const double unit = SharedState.MetricUnits ? FeetPerMeterView : 1.0;
    if (v > TraceNumberState.TraceMuzzleVel[s] * unit) return 1;
    const TTraceResultRow& row = results.Row(rqVelocity, t);
    const int last = std::min(EngineState.RangeStepCount, ResultStepCount - 1);
    int k = 0;
    double vel = 0;
    for (; k <= last; ++k) {
        vel = row[static_cast<std::size_t>(k)] * unit;
        if (vel <= v) break;
    }
    if (k > last || vel < 0 || k < 1) return 1;
    const double before = row[static_cast<std::size_t>(k - 1)] * unit;
    const double range =
        (k - 1) * EngineState.RangeStepFt + EngineState.RangeStepFt * (before - v) / (before - vel);
    const double h = TraceNumberState.TraceAltitude[s] * unit +
                     range * std::sin(TraceNumberState.TraceSlope[s] / DegPerRad);
    return d.AltitudeDensity > 0 ? StdDensityAt(h) / d.AltitudeDensity : 1;
}

void SetAltitudeDensity(TDragTraceData& d, int t) {
    const double unit = SharedState.MetricUnits ? FeetPerMeterView : 1.0;
    d.AltitudeDensity =
        d.TableOK ? StdDensityAt(TraceNumberState.TraceAltitude[static_cast<std::size_t>(t)] * unit) : 1.0;
}

void BuildDragCurve(TDragTraceData& d, int t, const TResultData& results) {
    d.CurveVelocity.fill(0);
    d.CurveGs.fill(0.0f);
    const int lo = (d.TableFirstIndex + 1) * d.TableStep;
    const int hi = (d.TableCount + d.TableFirstIndex) * d.TableStep;
    for (int k = 1; k <= d.TableCount; ++k) {
        const int vg = (k + d.TableFirstIndex) * d.TableStep;
        const int va = std::clamp(Round((vg - d.WindComponent) * d.SoundRatio), lo, std::max(lo, hi));
        const float bc = BandCoefficient(d, va);
        d.CurveVelocity[static_cast<std::size_t>(k)] = va;
        d.CurveGs[static_cast<std::size_t>(k)] =
            static_cast<float>(DecelerationAt(d, t, va, bc) / Gravity * SlopeDensityFactor(d, t, vg, results));
    }
}

void BuildTraceCurve(TDragTraceData& d, int t, const TResultData& results) {
    if (!d.TableOK) return;
    LoadBands(d, t);
    CalcAtmosphere(d, t);
    CalcWind(d, t);
    BuildDragCurve(d, t, results);
}

TDragInfoTexts InfoTexts(const TDragTraceData& d) {
    const double unit = SharedState.MetricUnits ? MeterPerFootDbl : 1.0;
    const std::string velocity = SharedState.LblVelocity.str();
    TDragInfoTexts texts;
    texts.MachVelocity = FormatFixed(d.SoundSpeed * unit, 15, 1) + " " + velocity;
    texts.AirDensity = FormatFixed(d.DensityFactor * 100.0, 15, 1) + " %";
    const double w = d.WindComponent * unit;
    if (Round(w) < 0)
        texts.Wind = FormatFixed(std::fabs(w), 15, 0) + " " + velocity + " headwind";
    else if (Round(w) > 0)
        texts.Wind = FormatFixed(w, 15, 0) + " " + velocity + " tailwind";
    else
        texts.Wind = "no wind";
    return texts;
}
