#pragma once
// The text of one result value in a range table, for the Report and the Examine view
// alike: the quantity table's decimals and bounds, no value at the engine's failure marks,
// at range 0 for the angles that have none there, and at range 0 for the zero adjustment.
// The two tables differ only where `TCellRules` names it.
#include "core/GenRtn.h"
#include "core/ResultData.h"

struct TCellRules {
    // A drop in a row whose time of flight is the engine's failure mark has no value.
    bool DropNeedsTimeOfFlight = false;
    // A path shown as a length is bounded above by its failure mark, not by the widest
    // value ("----" beyond it).
    bool PathLengthBoundedByMark = false;
};

// Quantity `quantity` of trace `trace` at engine step `step`, at most `width` characters;
// "----" where it has no value or lies outside its bounds.
TShownNumber QuantityCell(const TResultData& data, int quantity, int trace, int step, int width,
                          const TCellRules& rules);
