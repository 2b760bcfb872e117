#pragma once
// A results record over arrays of the test's own, not the engine's: a view drawing from it
// shows these values only if it reads the record it was handed. Every row is filled by
// rule, so a test knows what any cell must show.
#include "core/ResultData.h"

#include <memory>

class TPreparedResults {
public:
    // Trace slot t (1..4) at engine step s: velocity 3000 - s; time of flight s / 1000;
    // path 1.0472 * s / 100 inches (1 MOA at every range of a 1-yard step); zero
    // adjustment 2 + s / 100 MOA against a sight adjustment of 2 MOA; the other quantities
    // 100 * t + s. The record: scale 4 (500 yards in 1-yard steps), English units, every
    // deflection shown as a length, the sight-adjust unit MOA.
    TPreparedResults() : rows_(std::make_unique<TRows>()) {
        for (int q = 0; q < ResultQuantityCount; ++q) {
            TTraceResultArray& a = (*rows_)[static_cast<std::size_t>(q)];
            for (std::size_t t = 0; t < a.size(); ++t)
                for (std::size_t s = 0; s < ResultStepCount; ++s) a[t][s] = Rule(q, static_cast<int>(t), static_cast<int>(s));
            record.Columns[static_cast<std::size_t>(q)] = &a;
        }
        record.RangeScale = 4;
        record.StepFeet = 3;
        record.StepUnits = 1;
        record.SightAdj.fill(2);
        record.UnitLabels = {"Inches", "Inches", "Ft-LB", "Lb-Sec", "Inches", "Sec.", "F/S", "Inches", "MOA"};
        record.Generation = 100;
    }

    static double Rule(int q, int t, int s) {
        switch (q) {
        case rqVelocity: return 3000 - s;
        case rqTOF: return s / 1000.0;
        case rqPath: return 1.0472 * s / 100;
        case rqZeroAdj: return 2 + s / 100.0;
        default: return 100 * t + s;
        }
    }
    // The record showing the quantity's deflection as an angle.
    TResultData WithAngle(int quantity) const {
        TResultData d = record;
        d.Angle[static_cast<std::size_t>(quantity)] = true;
        d.UnitLabels[static_cast<std::size_t>(quantity)] = "MOA";
        return d;
    }

    TResultData record;

private:
    using TRows = std::array<TTraceResultArray, ResultQuantityCount>;
    std::unique_ptr<TRows> rows_;
};
