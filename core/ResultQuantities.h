#pragma once
// What a result quantity is, once for every view: its result column, whether it is a
// deflection the user may see as an angle (and the program-wide flag that asks for it),
// the decimals of its tables and its unit in both unit systems, and the one conversion
// of a deflection into an angle in the sight-adjust unit. The views keep only their
// captions and layout, looked up by the quantity code; a new quantity is added here.
#include "SharedState.h"
#include "ViewState.h"

#include <array>
#include <optional>
#include <string>

// Result quantity codes, in the alphabetical order of the result columns; the views'
// heading tables, quantity choices and graph kinds use them. The last entry is no
// quantity but their number, so that a new code raises the count and the compiler names
// every per-quantity list (each is sized by it or checked against it).
enum TResultQuantity : int {
    rqCDFC = 0, rqDrop, rqEnergy, rqMomentum, rqPath, rqTOF, rqVelocity, rqWindDrift, rqZeroAdj,
    rqCount
};
inline constexpr int ResultQuantityCount = rqCount;

// How a step the engine could not compute is recognised in a quantity's column: a value
// past the quantity's mark (`Mark`) on the side named here. Every view asks the table.
enum TFailureSide : int { fsNone = 0, fsAbove, fsAtOrAbove, fsBelow, fsAtOrBelow };

// How the classic graph finds the span of its vertical axis for a quantity.
enum class TGraphAxisRule : int {
    Cdfc,         // from the least value up
    TimeOfFlight, // from the first value up to the last step reached
    Drop,         // downward, from the highest value to the lowest
    Magnitude,    // from zero up (energy, momentum, velocity)
    Path,         // above and below the line of sight
    WindDrift,    // either side of zero, with a zero tick
    ZeroAdjustment
};
// The classic graph's vertical axis of a quantity: its span rule, and its title and the
// crosshair's unit in each unit system. A deflection shown as an angle, and a quantity
// without titles (the zero adjustment), take the sight-adjust unit's symbol.
struct TGraphAxisColumn {
    TGraphAxisRule Rule;
    const char* EnglishTitle;
    const char* MetricTitle;
    const char* EnglishUnit;
    const char* MetricUnit;
};

struct TQuantityInfo {
    TTraceResultArray* Column; // the engine's result array, rows by slot, display units
    bool TViewState::*AngleFlag; // a deflection: shown as an angle while this flag is set
    int Decimals;              // in the range tables and the data grid
    const char* EnglishUnit;   // the unit written out ("inches", "ft-lb"); nullptr: the
    const char* MetricUnit;    // sight-adjust unit (the zero adjustment)
    const char* ReportUnit;    // the Report's units row, where it shortens the unit; nullptr: the unit
    double Min, Max;           // the tables show a value only within (the zero adjustment: the unit's limit)
    TFailureSide FailureSide;  // the engine's mark of a failed step, if the column has one
    double Mark;
    // What the engine writes into every row of a trace it could not compute, where it
    // writes the column at all.
    std::optional<double> FailedRows;
    bool InClassicGraph; // a tab of the classic graph and a choice of its controls
    bool InExplore;      // a chart page of the Explore window
    TGraphAxisColumn GraphAxis;
};
// The entry of a quantity code; a code outside the codes gets Velocity's.
const TQuantityInfo& QuantityInfo(int quantity);

// The value is the engine's mark of a step it could not compute, not a result.
bool IsFailureMark(int quantity, double value);
// The same for a quantity's entry; inline, as a table asks it of every cell.
inline bool IsFailureMark(const TQuantityInfo& q, double value) {
    switch (q.FailureSide) {
    case fsAbove: return value > q.Mark;
    case fsAtOrAbove: return value >= q.Mark;
    case fsBelow: return value < q.Mark;
    case fsAtOrBelow: return value <= q.Mark;
    default: return false;
    }
}

// The result column of every quantity, in code order.
std::array<const TTraceResultArray*, ResultQuantityCount> QuantityColumns();

// The program-wide angle flag of a deflection (C.D.F.C., drop, path, wind drift);
// nullptr for the other quantities.
const bool* AngleFlagOf(int quantity);
// The one command that has a deflection shown as an angle or as a length, whichever view
// asks; nothing for a quantity that is no deflection.
void SetShownAsAngle(int quantity, bool on);
bool IsDeflection(int quantity);

// The unit a quantity is shown in: the sight-adjust unit (`sightUnit`, the symbol of the
// record being shown) for a deflection shown as an angle and for the zero adjustment,
// else its unit in the unit system.
std::string QuantityUnit(int quantity, bool metricUnits, bool asAngle, const std::string& sightUnit);
// The same unit as the Report's units row writes it ("sec" for seconds).
std::string ReportUnitText(int quantity, bool metricUnits, bool asAngle, const std::string& sightUnit);

// The factor that turns a result length into inches: the lengths are centimetres in the
// metric unit system.
double LengthToInchesOf(bool metricUnits);

// A deflection (a result length) seen from the muzzle at a range in feet, as an angle in
// the sight-adjust unit: inches divided by the inches one MOA subtends at that range,
// times the unit's units per MOA. The muzzle sees no angle: 0 at range 0.
double DeflectionAngle(double deflection, double rangeFeet, double lengthToInches, double sightUnitFactor);
