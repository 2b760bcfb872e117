// The nine result columns of a table of traces against the figures the engine gave when
// they were stored, so that work on the engine's speed cannot change what it computes.
// With QM_WRITE_ENGINE_GOLDEN=<file> set the test writes the figures of the present engine
// to that file instead of comparing (how fixtures/engine-golden.txt was made).
#include "EngineFixture.h"

#include "core/EngineState.h"
#include "core/EngineUnits.h"
#include "core/SharedState.h"
#include "core/TraceNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using EngineGolden = EngineTest;

// Same figures: 1e-9 of the larger magnitude, or 1e-9 absolute near zero.
bool Same(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max({std::fabs(a), std::fabs(b), 1.0}); }

struct GoldenCase {
    const char* name;
    bool metric, rangeInMeters;
    int scale, mode;
    std::function<void()> setUp; // after the typical trace is written into slot 1
};

void Set(int field, const char* text) {
    SharedState.TraceInputs[1][field] = text;
}
void Wind(const char* speed, const char* clock) { Set(tf::WindSpeed, speed), Set(tf::WindClock, clock); }
void G7() { Set(tf::DragTableName, "G7"), Set(tf::BC, "0.243"); }
void SpinDrift(bool right) {
    SharedState.SpinDriftOn[1] = true, SharedState.TwistRight[1] = right;
}
void Coriolis(const char* azimuth, const char* latitude) {
    SharedState.CoriolisOn[1] = true;
    SharedState.SpinDriftInputs[1][4] = azimuth;
    SharedState.SpinDriftInputs[1][5] = latitude;
}
// Coefficient bands below the main coefficient: band velocities 1..3 with coefficients 2..4.
void Bands(const char* v1, const char* bc2, const char* v2, const char* bc3, const char* v3, const char* bc4) {
    Set(tf::BandVel1, v1), Set(tf::BandBC2, bc2), Set(tf::BandVel2, v2), Set(tf::BandBC3, bc3);
    Set(tf::BandVel3, v3), Set(tf::BandBC4, bc4);
}

// Every case flies from a fresh state; each line says what it covers beside its inputs.
const GoldenCase Cases[] = {
    {"sight adj", false, false, 5, fmSightAdj, [] {}},
    {"zeroed range", false, false, 5, fmZeroedRange, [] { Set(tf::SightAdj, "3.918"), Set(tf::ZeroRange, "10"); }},
    {"muzzle velocity", false, false, 5, fmMuzzleVel,
     [] { Set(tf::SightAdj, "5.87"), Set(tf::ZeroRange, "200"), Set(tf::MuzzleVel, "2000"); }},
    {"point blank", false, false, 5, fmPointBlank, [] {}},
    {"G7 cross wind", false, false, 5, fmSightAdj, [] { G7(), Wind("10", "3:00"); }},
    {"quartering wind and spin drift, 6000 yd", false, false, 12, fmSightAdj,
     [] { Wind("15", "10:30"), SpinDrift(false), Set(tf::BC, "0.68"), Set(tf::MuzzleVel, "2900"); }},
    {"Coriolis, 6000 yd", false, false, 12, fmSightAdj, [] { Coriolis("90", "45"); }},
    {"Coriolis and spin drift, zeroed range", false, false, 12, fmZeroedRange,
     [] { Coriolis("270", "-30"), SpinDrift(true), Wind("8", "2:00"), Set(tf::SightAdj, "4.5"); }},
    {"coefficient bands", false, false, 5, fmSightAdj,
     [] { Bands("2000", "0.43", "1600", "0.4", "1200", "0.38"); }},
    {"coefficient bands, G7, point blank", false, false, 5, fmPointBlank,
     [] { G7(), Bands("2200", "0.235", "1400", "0.228", "0", "0.2"); }},
    {"slope, altitude, 50 yd", false, false, 1, fmSightAdj,
     [] { Set(tf::RangeSlope, "20"), Set(tf::Altitude, "5000"), Set(tf::ZeroRange, "25"); }},
    {"zero beyond the scale, 50 yd", false, false, 1, fmSightAdj, [] { Set(tf::ZeroRange, "100"); }},
    {"downhill, cold, thin air, humid", false, false, 12, fmZeroedRange,
     [] {
         Set(tf::RangeSlope, "-15"), Set(tf::Temperature, "20"), Set(tf::Pressure, "25"), Set(tf::Humidity, "80");
         Set(tf::SightAdj, "6");
     }},
    {"tail wind", false, false, 5, fmSightAdj, [] { Wind("20", "6:00"); }},
    {"head wind, point blank, large zone", false, false, 5, fmPointBlank,
     [] { Wind("20", "12:00"), Set(tf::VitalZone, "12"); }},
    {"zero offset, tall sight", false, false, 5, fmSightAdj,
     [] { Set(tf::ZeroOffset, "2"), Set(tf::SightHeight, "3.25"), Set(tf::ZeroRange, "300"); }},
    {"path never crosses", false, false, 5, fmZeroedRange, [] { Set(tf::SightAdj, "0"); }},
    {"muzzle velocity, 6000 yd, spin drift", false, false, 12, fmMuzzleVel,
     [] { Set(tf::SightAdj, "10"), Set(tf::ZeroRange, "400"), SpinDrift(true), Wind("5", "4:00"); }},
    {"metric sight adj", true, true, 5, fmSightAdj, [] {}},
    {"metric G7 wind spin drift", true, true, 5, fmSightAdj, [] { G7(), Wind("4", "9:00"), SpinDrift(true); }},
    {"metric zeroed range, 50 m", true, true, 1, fmZeroedRange, [] { Set(tf::SightAdj, "8"); }},
    {"metric point blank, 50 m", true, true, 1, fmPointBlank, [] { Set(tf::VitalZone, "10"); }},
    {"metric muzzle velocity, 6000 m, Coriolis", true, true, 12, fmMuzzleVel,
     [] { Set(tf::SightAdj, "6"), Set(tf::ZeroRange, "200"), Coriolis("0", "60"), Set(tf::BC, "0.7"); }},
    {"metric bands, yards", true, false, 5, fmSightAdj, [] { Bands("610", "0.43", "490", "0.4", "0", "0.38"); }},
    {"metric units, yards, point blank", true, false, 5, fmPointBlank, [] { Set(tf::ZeroOffset, "1"); }},
};

const TTraceResultArray* const Columns[] = {
    &SharedState.ResultDrop,     &SharedState.ResultPath,    &SharedState.ResultDrift,
    &SharedState.ResultVelocity, &SharedState.ResultEnergy,  &SharedState.ResultMomentum,
    &SharedState.ResultTOF,      &SharedState.ResultZeroAdj, &SharedState.ResultCDFC};
constexpr int SampledRows = 24;
constexpr std::size_t HeaderFigures = 8, ColumnCount = std::size(Columns), PathColumn = 1, CDFCColumn = 8;

// The figures of one computed trace: its outcome, solved texts and values, the sum of the
// magnitudes of every column over all its rows (so that a change at any row shows) and
// every column at about SampledRows rows.
struct TraceFigures {
    std::vector<double> values;
    std::string texts;
};

// The range steps of the sampled rows: about SampledRows of them, and the last step.
std::vector<int> SampledSteps() {
    std::vector<int> steps;
    const int stride = std::max(1, EngineState.RangeStepCount / SampledRows);
    for (int k = 0; k <= EngineState.RangeStepCount; k += stride)
        steps.push_back(k);
    steps.push_back(EngineState.RangeStepCount);
    return steps;
}

TraceFigures FiguresOfSlot1() {
    TraceFigures f;
    const auto& rec = SharedState.TraceInputs[1];
    f.texts = rec[tf::MuzzleVel].str() + "|" + rec[tf::SightAdj].str() + "|" + rec[tf::ZeroRange].str();
    f.values = {double(SharedState.CalcErrorCode),  double(EngineState.TraceChangeKind),
                double(EngineState.RangeStepCount), EngineState.RangeStepFt,
                TraceNumberState.TraceSightAdj[1],  TraceNumberState.TraceMuzzleVel[1],
                EngineState.TraceMPBR[1],           EngineState.TraceCloseZero[1]};
    for (const auto* column : Columns) {
        double sum = 0;
        for (int k = 0; k <= EngineState.RangeStepCount; ++k)
            sum += std::fabs((*column)[1][k]);
        f.values.push_back(sum);
    }
    for (int k : SampledSteps())
        for (const auto* column : Columns) f.values.push_back((*column)[1][k]);
    return f;
}

// In the modes that solve the sight adjustment, a zero range on a range step raises the
// adjustment by 0.00005 MOA while the path there lies below the zero offset, and whether
// it lies below by rounding turns on the last bit of the drop there. The path may
// therefore move by one such raise (and the C.D.F.C. with it); everything else may not.
double RaiseAt(int k) {
    return k * EngineState.RangeStepFt * HeightPerFtPerMOA() * 0.00005;
}

// Compares the figures of slot 1 with the stored ones; returns the differences found.
std::vector<std::string> Differences(const TraceFigures& now, const TraceFigures& stored) {
    std::vector<std::string> found;
    if (now.texts != stored.texts) found.push_back("texts " + now.texts + ", stored " + stored.texts);
    if (now.values.size() != stored.values.size()) return {"figure count"};
    const std::vector<int> steps = SampledSteps();
    auto row = [&](const TraceFigures& f, std::size_t r, std::size_t column) {
        return f.values[HeaderFigures + ColumnCount * (r + 1) + column];
    };
    // Whole raises the path moved by, seen at the last row where one is largest.
    const std::size_t last = steps.size() - 1;
    const long raises = std::lround((row(now, last, PathColumn) - row(stored, last, PathColumn)) / RaiseAt(steps[last]));
    const bool raised = raises != 0 && std::labs(raises) <= 1;
    for (std::size_t i = 0; i < now.values.size(); ++i) {
        const double value = now.values[i];
        bool same = Same(value, stored.values[i]);
        const bool inRows = i >= HeaderFigures + ColumnCount;
        const std::size_t r = inRows ? (i - HeaderFigures) / ColumnCount - 1 : 0, column = (i - HeaderFigures) % ColumnCount;
        if (!same && raised && i >= HeaderFigures && (column == PathColumn || column == CDFCColumn)) {
            if (!inRows) continue; // the sums over the rows: each row is checked below
            const double path = row(stored, r, PathColumn) + raises * RaiseAt(steps[r]);
            const double drift = row(now, r, 2);
            const double cdfc = EngineState.TraceCrosswind[1] > 0.0 ? std::sqrt(path * path + drift * drift)
                                                                    : std::fabs(path);
            same = Same(value, column == PathColumn ? path : cdfc);
        }
        if (!same)
            found.push_back("figure " + std::to_string(i) + " is " + std::to_string(value) + ", stored " +
                            std::to_string(stored.values[i]));
    }
    return found;
}

std::string GoldenPath() { return std::string(QM_FIXTURES) + "/engine-golden.txt"; }

// One line per trace: name, tab, texts, tab, the figures.
std::map<std::string, TraceFigures> ReadGolden() {
    std::map<std::string, TraceFigures> golden;
    std::ifstream in(GoldenPath());
    std::string line;
    while (std::getline(in, line)) {
        const auto tab1 = line.find('\t'), tab2 = line.find('\t', tab1 + 1);
        if (tab1 == std::string::npos || tab2 == std::string::npos) continue;
        TraceFigures& f = golden[line.substr(0, tab1)];
        f.texts = line.substr(tab1 + 1, tab2 - tab1 - 1);
        std::istringstream numbers(line.substr(tab2 + 1));
        for (double v; numbers >> v;) f.values.push_back(v);
    }
    return golden;
}

std::string Line(const std::string& name, const TraceFigures& f) {
    std::string line = name + "\t" + f.texts + "\t";
    char buffer[32];
    for (double v : f.values) {
        std::snprintf(buffer, sizeof buffer, "%.17g ", v);
        line += buffer;
    }
    line.back() = '\n';
    return line;
}

TEST_F(EngineGolden, EveryTraceGivesTheStoredFigures) {
    const char* writeTo = std::getenv("QM_WRITE_ENGINE_GOLDEN");
    const auto golden = writeTo ? std::map<std::string, TraceFigures>{} : ReadGolden();
    if (!writeTo) {
        ASSERT_EQ(golden.size(), std::size(Cases)) << GoldenPath();
    }
    std::string written;
    for (const auto& c : Cases) {
        SelectUnits(c.metric, c.rangeInMeters);
        SharedState.RangeScale = c.scale;
        SetTypicalTrace(1, c.mode);
        c.setUp();
        ComputeFull(1);
        const TraceFigures now = FiguresOfSlot1();
        if (writeTo) {
            written += Line(c.name, now);
            continue;
        }
        const auto it = golden.find(c.name);
        ASSERT_NE(it, golden.end()) << c.name;
        const auto found = Differences(now, it->second);
        for (std::size_t i = 0; i < found.size() && i < 5; ++i) ADD_FAILURE() << c.name << ": " << found[i];
    }
    if (writeTo) std::ofstream(writeTo, std::ios::binary) << written;
}

} // namespace
