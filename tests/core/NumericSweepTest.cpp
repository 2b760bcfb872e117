// A sweep of random traces inside the fields' limits, in both unit systems, with every
// Find mode, every standard drag table, coefficient bands, spin drift and Coriolis on
// and off: no computed row element is NaN or infinite, every failure carries its code
// and the failure rows, and a trace computed again, right away or after others, gives
// the same rows and code. Each shard draws its own fixed sequence of traces.
#include "EngineFixture.h"

#include "core/EngineState.h"
#include "core/FieldLimits.h"
#include "core/GenRtn.h"
#include "core/ResultQuantities.h"
#include "core/SharedState.h"
#include "core/TraceComputation.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace {

const char* const StandardTables[] = {"G1", "G2", "G5", "G6", "G7", "G8", "GI", "GS", "RA4"};
constexpr int TracesPerShard = 150;
constexpr int Shards = 16; // 2400 traces in all

// The computed elements (0..RangeStepCount) of the nine result rows of a slot, the codes
// of its computation and the inputs with the solved value written back.
struct TOutcome {
    std::array<std::vector<double>, 9> rows;
    int calcErrorCode;
    int errorCode;
    std::vector<std::string> inputs;
    bool operator==(const TOutcome&) const = default;
};

const TTraceResultArray* const ResultArrays[9] = {
    &SharedState.ResultDrop,     &SharedState.ResultPath,    &SharedState.ResultDrift,
    &SharedState.ResultVelocity, &SharedState.ResultEnergy,  &SharedState.ResultMomentum,
    &SharedState.ResultTOF,      &SharedState.ResultZeroAdj, &SharedState.ResultCDFC};

class NumericSweep : public EngineTest, public ::testing::WithParamInterface<int> {
protected:
    std::mt19937 random{static_cast<unsigned>(20261216 + GetParam())};

    NumericSweep() {
        for (const char* name : StandardTables) {
            const std::string file = std::string(name) + ".dct";
            if (!std::filesystem::exists(dir.file(file)))
                std::filesystem::copy_file(std::string(QM_PROGRAM_DIR) + "/" + file, dir.file(file));
        }
    }

    double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    bool Coin() { return Pick(2) == 1; }

    // A value of field `field` inside its limits, in the field's own text format.
    void RandomField(int slot, int field) {
        const int i = field + 1;
        SetField(slot, field,
                 FormatTraceField(Uniform(SharedState.TraceFieldMin[i], SharedState.TraceFieldMax[i]), i));
    }

    // A random trace in slot 1: every numeric field inside its limits.
    void RandomTrace() {
        SetTypicalTrace(1, Pick(4));
        SharedState.RangeScale = 1 + Pick(12);
        const std::string table = StandardTables[Pick(9)];
        SetField(1, tf::DragTableName, table);
        ApplyDragTableLimits(table);
        for (int field : {tf::BC, tf::MuzzleVel, tf::SightAdj, tf::ZeroRange, tf::VitalZone, tf::BulletWgt, tf::Altitude,
                          tf::Temperature, tf::Pressure, tf::Humidity, tf::WindSpeed, tf::RangeSlope, tf::SightHeight})
            RandomField(1, field);
        SetField(1, tf::WindClock, std::to_string(1 + Pick(12)) + ":" + (Coin() ? "00" : "30"));
        if (Coin()) {
            SetField(1, tf::ZeroOffset, "Zeroed");
        } else {
            RandomField(1, tf::ZeroOffset);
        }
        // Coefficient bands below the muzzle velocity, highest first, in half of the traces.
        if (Coin()) {
            double below = TextToFloat(SharedState.TraceInputs[1][tf::MuzzleVel], 0);
            const int bands[][2] = {{tf::BandVel1, tf::BandBC2}, {tf::BandVel2, tf::BandBC3},
                                    {tf::BandVel3, tf::BandBC4}, {tf::BandVel4, tf::BandBC5}};
            for (const auto& [vel, bc] : bands) {
                below = Uniform(SharedState.TraceFieldMin[vel + 1],
                                std::max<double>(SharedState.TraceFieldMin[vel + 1], below));
                SetField(1, vel, FormatTraceField(below, vel + 1));
                RandomField(1, bc);
            }
        }
        for (int j = 1; j <= 5; ++j)
            SharedState.SpinDriftInputs[1][static_cast<std::size_t>(j)] =
                FormatSpinField(Uniform(SharedState.SpinFieldMin[static_cast<std::size_t>(j)],
                                        SharedState.SpinFieldMax[static_cast<std::size_t>(j)]),
                                j);
        SharedState.SpinDriftOn[1] = Coin();
        SharedState.CoriolisOn[1] = Coin();
        SharedState.TwistRight[1] = Coin();
    }

    TOutcome ComputeOutcome() {
        const TEngineStatus status = ComputeFull(1);
        TOutcome outcome{{}, SharedState.CalcErrorCode, status.Code, {}};
        for (int f = 0; f < 52; ++f)
            outcome.inputs.push_back(SharedState.TraceInputs[1][f].str());
        for (int k = 0; k < 9; ++k) {
            const TTraceResultRow& row = (*ResultArrays[k])[1];
            outcome.rows[static_cast<std::size_t>(k)].assign(row.begin(),
                                                             row.begin() + EngineState.RangeStepCount + 1);
        }
        return outcome;
    }
    // Every element of the slot's rows, also those past the last range step.
    void ExpectFiniteRows() {
        for (int k = 0; k < 9; ++k)
            for (std::size_t s = 0; s < (*ResultArrays[k])[1].size(); ++s)
                ASSERT_TRUE(std::isfinite((*ResultArrays[k])[1][s])) << "result " << k << " element " << s << ": " << Describe();
    }

    std::string Describe() const {
        std::string text = "find " + std::to_string(SharedState.TraceFindModes[1]) + " scale " +
                           std::to_string(SharedState.RangeScale) + ":";
        for (int f = 2; f <= 26; ++f)
            text += " " + SharedState.TraceInputs[1][f].str();
        for (int j = 1; j <= 5; ++j)
            text += " s" + SharedState.SpinDriftInputs[1][static_cast<std::size_t>(j)].str();
        return text + (SharedState.SpinDriftOn[1] ? " spin" : "") +
               (SharedState.CoriolisOn[1] ? " coriolis" : "");
    }

    void ExpectSound(const TOutcome& outcome) {
        ExpectFiniteRows();
        if (HasFatalFailure()) return;
        const bool failed = EngineState.TraceChangeKind == tcFailed;
        const int code = outcome.calcErrorCode;
        if (failed) {
            EXPECT_TRUE(code >= ceVelocityBelowTable && code <= ceSightAdjTooLarge && code != ceNoTracesActive)
                << code << ": " << Describe();
            EXPECT_EQ(SharedState.ResultPath[1][0], FailedPathValue) << Describe();
            // The views know a failed row only by the quantity table's marks.
            for (int q = 0; q < ResultQuantityCount; ++q) {
                const TQuantityInfo& info = QuantityInfo(q);
                if (info.FailedRows && info.FailureSide != fsNone) {
                    EXPECT_TRUE(IsFailureMark(q, (*info.Column)[1][0])) << "quantity " << q << ": " << Describe();
                }
            }
        } else {
            // Rows computed: a zeroed-range trace that never crosses its line of sight says so.
            EXPECT_TRUE(code == 0 || code == ceSightAdjChanged || code == ceNoZeroCrossing) << code << ": " << Describe();
        }
    }
};

// What slot 1 and the settings held for one trace, to compute it again later.
struct TSweepTrace {
    TTraceInputRec inputs;
    std::remove_reference_t<decltype(SharedState.SpinDriftInputs[1])> spin;
    TFindMode find;
    int scale;
    bool spinDrift, coriolis, twistRight;

    static TSweepTrace Take() {
        return {SharedState.TraceInputs[1], SharedState.SpinDriftInputs[1], SharedState.TraceFindModes[1],
                SharedState.RangeScale,     SharedState.SpinDriftOn[1],     SharedState.CoriolisOn[1],
                SharedState.TwistRight[1]};
    }
    void Put() const {
        SharedState.TraceInputs[1] = inputs;
        SharedState.SpinDriftInputs[1] = spin;
        SharedState.TraceFindModes[1] = find;
        SharedState.RangeScale = scale;
        SharedState.SpinDriftOn[1] = spinDrift;
        SharedState.CoriolisOn[1] = coriolis;
        SharedState.TwistRight[1] = twistRight;
    }
};

TEST_P(NumericSweep, RandomTracesGiveFiniteRowsCodedFailuresAndTheSameResultsAgain) {
    for (const bool metric : {false, true}) {
        SelectUnits(metric, metric);
        std::vector<std::pair<TSweepTrace, TOutcome>> kept;
        for (int n = 0; n < TracesPerShard / 2; ++n) {
            RandomTrace();
            // Taken before the computation, which writes the solved value into its field.
            const TSweepTrace trace = TSweepTrace::Take();
            const TOutcome outcome = ComputeOutcome();
            ExpectSound(outcome);
            if (HasFatalFailure()) return;
            if (n % 10 == 0) {
                trace.Put();
                EXPECT_EQ(ComputeOutcome(), outcome) << "computed again at once: " << Describe();
                kept.emplace_back(trace, outcome);
            }
        }
        for (const auto& [trace, outcome] : kept) {
            trace.Put();
            const TOutcome again = ComputeOutcome();
            EXPECT_EQ(again, outcome) << "computed again after others: " << Describe();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, NumericSweep, ::testing::Range(0, Shards),
                         [](const auto& info) { return "Shard" + std::to_string(info.param); });

} // namespace
