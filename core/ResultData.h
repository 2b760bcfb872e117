#pragma once
// What a view draws for its traces, as a value: the result rows, the range step and scale
// the results were computed with, the units row, the unit system and the settings that
// show deflections as angles, and the traces as the views show them (open, legend, find
// mode and inputs). The central recalculation builds the record once per run
// (BuildResultData) and hands it to the views it has redraw; a view that redraws between
// runs (the angle flags or the sight-adjust unit changed, a trace closed) is handed it by
// its host with the display settings and traces of the moment (CurrentResultData). The
// record shares the engine's rows as they stand; the engine writes a row a record shares
// into a copy of its own, so a record a view keeps is what the view drew, whatever the
// engine computes later, and a row no run changed exists once. Its generation tells a
// view whether the results changed since it drew them.
#include "EngineState.h"
#include "RangeSteps.h"
#include "ResultQuantities.h"
#include "SharedState.h"
#include "UnitLabels.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <string>

// Every quantity's row of one trace slot, by quantity code, values in display units.
using TSlotResultRows = std::array<TSharedResultRow, ResultQuantityCount>;
// Rows of zeros for every slot: the rows of a record no run has filled.
TPerSlot<TSlotResultRows> NoResultRows();

struct TResultData {
    // ---- From the recalculation ----
    // The rows of each slot: the traces' 1..3. The scratch slots 0 and 4 are the engine's
    // alone (its solves, the classic graph's own run), and stay zeros here, so that the
    // engine's many runs in them never copy a row a record holds.
    TPerSlot<TSlotResultRows> Rows = NoResultRows();
    int Scale = 0;         // the range scale the results were computed for; 0 before the first run
    int ScaleMax = 0;      // the scale's greatest range in range units
    int RowCount = 0;      // engine range steps of the scale
    double StepFeet = 3;   // one engine range step in feet
    double StepUnits = 1;  // one engine range step in range units
    TPerSlot<double> SightAdj{}; // each slot's sight adjustment in MOA, as the engine read it
    // Raised whenever the results change (a recalculation that has the views redraw, a
    // zero step of the Examine view): a view that drew an older one draws again.
    unsigned Generation = 0;

    // ---- Display settings ----
    bool Metric = false;        // the unit system is metric
    bool MetricRange = false;   // the range is in meters (always so in the metric system)
    std::string RangeLabel = "Yards"; // "Meters" or "Yards"
    // The greatest range of the scale chosen now, in range units: the scale of the next
    // run, which differs from ScaleMax while no run computed it yet.
    int ChosenScaleMax = 0;
    std::array<ShortString<6>, ResultQuantityCount> UnitLabels{}; // the units row per quantity
    std::array<bool, ResultQuantityCount> Angle{}; // the deflection is shown as an angle
    TUnitLabels Labels{}; // the unit labels of the unit system
    UnitLabel SightUnitSymbol = "MOA"; // the sight-adjust unit's symbol
    double SightUnitFactor = 1;   // units per MOA
    double SightUnitInvFactor = 1; // MOA per unit
    double SightUnitLimit = 1800; // 1800 MOA in the unit
    double LengthToInches = 1;    // turns the result lengths into inches
    char DecimalSep = '.';        // the locale's decimal separator

    // ---- The traces [1..3] ----
    std::array<bool, 4> TraceOpen{};               // the trace's window is open
    std::array<ShortString<50>, 4> Legends{};      // the graphs' legend of the trace
    std::array<TFindMode, 4> FindModes{};          // what the trace solves for
    std::array<TTraceInputRec, 4> Inputs{};        // the trace's input texts
    std::array<bool, 4> SpinDriftOn{};             // the trace computes its spin drift
    std::array<bool, 4> TwistRight{};              // its barrel twists to the right
    std::array<bool, 4> CoriolisOn{};              // the trace computes the Coriolis effect
    // The trace's spin-drift and Coriolis texts, indexes 1..5: barrel twist, bullet
    // length, bullet diameter, shooting direction, latitude.
    std::array<std::array<ShortString<7>, 6>, 4> SpinDriftInputs{};

    bool operator==(const TResultData&) const = default;

    // The range unit as the trace windows and the printed parameters write it; the same
    // flag as `RangeLabel`, the tables' heading.
    const char* RangeUnit() const { return MetricRange ? "meters" : "yards"; }
    // The range units a number of engine steps spans on the record's scale (the step rule
    // of `core/RangeSteps`).
    int UnitsOfSteps(int steps) const { return RangeUnitsOfSteps(Scale, steps); }
    // The quantity is a deflection shown as an angle.
    bool ShownAsAngle(int quantity) const {
        return quantity >= 0 && quantity < ResultQuantityCount && Angle[static_cast<std::size_t>(quantity)];
    }
    // The unit the record shows a quantity in, in its unit system and sight-adjust unit.
    std::string QuantityUnit(int quantity) const {
        return ::QuantityUnit(quantity, Metric, ShownAsAngle(quantity), SightUnitSymbol.str());
    }
    // Whether trace 1..3 is open.
    bool Open(int trace) const { return trace >= 1 && trace <= 3 && TraceOpen[static_cast<std::size_t>(trace)]; }
    bool AnyOpen() const { return TraceOpen[1] || TraceOpen[2] || TraceOpen[3]; }
    // An input text of trace 1..3.
    const TraceText& Input(int trace, int field) const { return Inputs[static_cast<std::size_t>(trace)][field]; }
    // The value of a quantity of a slot at an engine step as the views show it: drop
    // downward, the zero adjustment against the slot's own sight adjustment in the
    // sight-adjust unit, a deflection as an angle while its flag is set (0 at the muzzle).
    double Shown(int quantity, int slot, int step) const;

    // The value of a quantity of a slot at an engine step.
    double Value(int quantity, int slot, int step) const { return Row(quantity, slot)[static_cast<std::size_t>(step)]; }
    // The row of a quantity of a slot, by engine step.
    const TTraceResultRow& Row(int quantity, int slot) const {
        return *Rows[static_cast<std::size_t>(slot)][static_cast<std::size_t>(quantity)];
    }
};

// The record of the last recalculation.
extern TResultData ResultData;

// Builds the record from the state a recalculation leaves. A run whose results the views
// redraw raises the generation; one that changed nothing they show (newResults false)
// keeps it, so that no view draws again at its next activation. The traces' Find modes
// are those the run computed them in (`modes`), by default their own.
void BuildResultData(bool newResults = true);
void BuildResultData(bool newResults, const TTraceFindModes& modes);
// Takes the engine's rows of traces 1..3 into the record, shared as they stand.
void TakeResultRows(TResultData& data);
// The record with the display settings and the traces in force now.
TResultData CurrentResultData();
// Puts the display settings and the traces in force now into a record, the traces in
// their own Find modes or in `modes`.
void SetResultDisplay(TResultData& data);
void SetResultDisplay(TResultData& data, const TTraceFindModes& modes);
// Whether a view that drew `drawn` shows something else from `now`: the results changed
// (the generation), or the angle flag of one of the quantities it shows.
bool ShownResultsDiffer(const TResultData& drawn, const TResultData& now, std::initializer_list<int> angleQuantities);
