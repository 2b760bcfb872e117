#pragma once
// What a view reads for its traces: the result columns, the range step the results were
// computed with (in feet and in range units), the units row and the settings that show
// deflections as angles. The central recalculation builds the record once per run
// (BuildResultData) and hands it to the views it has redraw; a view that redraws between
// runs (the angle flags or the sight-adjust unit changed) is handed it by its host with
// the display settings of the moment (CurrentResultData). Its generation tells a view
// whether the results changed since it drew them.
#include "EngineState.h"
#include "ResultQuantities.h"
#include "SharedState.h"

#include <array>
#include <initializer_list>
#include <string>

struct TResultData {
    // ---- From the recalculation ----
    // The result array of each quantity (rows by slot, values in display units).
    std::array<const TTraceResultArray*, ResultQuantityCount> Columns = QuantityColumns();
    int RangeScale = 0;    // the scale the results were computed for; 0 before the first run
    double StepFeet = 3;   // one engine range step in feet
    double StepUnits = 1;  // one engine range step in range units
    TPerSlot<double> SightAdj{}; // each slot's sight adjustment in MOA, as the engine read it
    // Raised whenever the results change (a recalculation that has the views redraw, a
    // zero step of the Examine view): a view that drew an older one draws again.
    unsigned Generation = 0;

    // ---- Display settings ----
    bool RangeInMeters = false;
    std::string RangeLabel = "Yards"; // "Meters" or "Yards"
    std::array<ShortString<6>, ResultQuantityCount> UnitLabels{}; // the units row per quantity
    std::array<bool, ResultQuantityCount> Angle{}; // the deflection is shown as an angle
    double SightUnitFactor = 1;   // units per MOA
    double SightUnitLimit = 1800; // 1800 MOA in the unit
    double LengthToInches = 1;    // turns the result lengths into inches

    bool operator==(const TResultData&) const = default;

    // The quantity is a deflection shown as an angle.
    bool ShownAsAngle(int quantity) const {
        return quantity >= 0 && quantity < ResultQuantityCount && Angle[static_cast<std::size_t>(quantity)];
    }
    // The value of a quantity of a slot at an engine step as the views show it: drop
    // downward, the zero adjustment against the slot's own sight adjustment in the
    // sight-adjust unit, a deflection as an angle while its flag is set (0 at the muzzle).
    double Shown(int quantity, int slot, int step) const;

    // The value of a quantity of a slot at an engine step.
    double Value(int quantity, int slot, int step) const { return Row(quantity, slot)[static_cast<std::size_t>(step)]; }
    // The row of a quantity of a slot, by engine step.
    const TTraceResultRow& Row(int quantity, int slot) const {
        return (*Columns[static_cast<std::size_t>(quantity)])[static_cast<std::size_t>(slot)];
    }
};

// The record of the last recalculation.
extern TResultData ResultData;

// Builds the record from the state a recalculation leaves. A run whose results the views
// redraw raises the generation; one that changed nothing they show (newResults false)
// keeps it, so that no view draws again at its next activation.
void BuildResultData(bool newResults = true);
// The record with the display settings in force now.
TResultData CurrentResultData();
// Puts the display settings in force now into a record.
void SetResultDisplay(TResultData& data);
// Whether a view that drew `drawn` shows something else from `now`: the results changed
// (the generation), or the angle flag of one of the quantities it shows.
bool ShownResultsDiffer(const TResultData& drawn, const TResultData& now, std::initializer_list<int> angleQuantities);
