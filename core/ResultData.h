#pragma once
// What a view reads for its traces: the result columns, the range step the results were
// computed with (in feet and in range units), the units row and the settings that show
// deflections as angles. The central recalculation builds the record once per run
// (BuildResultData) before it has the views redraw; a view that redraws between runs
// (the angle flags or the sight-adjust unit changed) takes it with the display settings
// of the moment (CurrentResultData).
#include "EngineState.h"
#include "SharedState.h"

#include <array>
#include <string>

// Result quantity codes, in the alphabetical order of the result columns; the views'
// heading tables, quantity choices and graph kinds use them.
enum TResultQuantity : int {
    rqCDFC = 0, rqDrop, rqEnergy, rqMomentum, rqPath, rqTOF, rqVelocity, rqWindDrift, rqZeroAdj
};
inline constexpr int ResultQuantityCount = 9;

// The program-wide angle flag of a deflection (C.D.F.C., drop, path, wind drift);
// nullptr for the other quantities.
bool* ReportAngleFlag(int quantity);

struct TResultData {
    // ---- From the recalculation ----
    // The result array of each quantity (rows by slot, values in display units).
    std::array<const TTraceResultArray*, ResultQuantityCount> Columns{
        &ResultCDFC, &ResultDrop,     &ResultEnergy, &ResultMomentum, &ResultPath,
        &ResultTOF,  &ResultVelocity, &ResultDrift,  &ResultZeroAdj};
    int RangeScale = 0;    // the scale the results were computed for; 0 before the first run
    double StepFeet = 3;   // one engine range step in feet
    double StepUnits = 1;  // one engine range step in range units
    TPerSlot<double> SightAdj{}; // each slot's sight adjustment in MOA, as the engine read it

    // ---- Display settings ----
    bool RangeInMeters = false;
    std::string RangeLabel = "Yards"; // "Meters" or "Yards"
    std::array<ShortString<6>, ResultQuantityCount> UnitLabels{}; // the units row per quantity
    std::array<bool, ResultQuantityCount> Angle{}; // the deflection is shown as an angle
    double SightUnitFactor = 1;   // units per MOA
    double SightUnitLimit = 1800; // 1800 MOA in the unit
    double LengthToInches = 1;    // turns the result lengths into inches

    bool operator==(const TResultData&) const = default;

    // The value of a quantity of a slot at an engine step.
    double Value(int quantity, int slot, int step) const {
        return (*Columns[static_cast<std::size_t>(quantity)])[static_cast<std::size_t>(slot)]
                                                             [static_cast<std::size_t>(step)];
    }
};

// The record of the last recalculation.
extern TResultData ResultData;

// Builds the record from the state a recalculation leaves.
void BuildResultData();
// The record with the display settings in force now.
TResultData CurrentResultData();
// Puts the display settings in force now into a record.
void SetResultDisplay(TResultData& data);
