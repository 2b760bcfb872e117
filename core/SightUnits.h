#pragma once
// The sight-adjust units, built-in and custom, in one table: the code the restart file
// stores, the symbol, the factors and limits, and the Options menu's item. The unit
// selection, the menu, the restart file's check and the custom-unit dialogs all read it,
// so that a new built-in unit is its code and one row here.
#include "SharedState.h"

#include <cstdint>
#include <iterator>
#include <string>

struct TSightUnit {
    std::uint8_t Code; // a `TSightAdjUnitCode`, as the restart file stores it
    const char* Symbol;
    double PerMOA, MOAPer;    // units per MOA and MOA per unit
    float MinValue, MaxValue; // the sight adjustment's field limits
    double Limit;             // the greatest adjustment in the unit
    // The item of the Options menu: object name and caption (without its "&", the unit's
    // choice in the custom-unit dialog). The custom unit has none: its items are the
    // units of "ClickUnits.ini".
    const char* MenuItem;
    const char* MenuCaption;
};

// The built-in units in the menu's order, then the custom unit, whose symbol, factors and
// limits come from "ClickUnits.ini" (its row holds MOA's, which it falls back to). The
// limits are fixed values of their own, not 1800 MOA times the factor.
inline constexpr TSightUnit SightUnits[] = {
    {SightUnitCPHM, "CPHM", 2.908882087, 0.34377467703798337, -289.6f, 5235, 5235, "CPHM1",
     "&CPHM (Centimeter Per Hundred Meters)"},
    {SightUnitIPHM, "IPHM", 1.145229167, 0.8731876805229848, -114, 2061, 2061, "IPHM1",
     "&IPHM (Inch Per Hundred Meters)"},
    {SightUnitIPHY, "IPHY", 1.047197551, 0.9549296587306476, -104, 1884, 1884, "IPHY1",
     "I&PHY (Inch Per Hundred Yards)"},
    {SightUnitMOA, "MOA", 1.0, 1.0, -99.99f, 1800, 1800, "MOA1", "&MOA (Minute Of Angle)"},
    {SightUnitMDot, "MDot", 0.2962962962962963, 3.375, -29, 523, 523, "MDot1",
     "M&Dot (6400 mills/circle used by Army)"},
    {SightUnitMRad, "MRad", 0.290888208647524, 3.437746771, -29, 523, 523, "MRad1",
     "M&Rad (true Milliradian used by USMC)"},
    {SightUnitCustom, "MOA", 1.0, 1.0, -99.99f, 1800, 1800, nullptr, nullptr},
};

// The built-in units: the rows with a menu item, which come first.
inline constexpr std::size_t BuiltInSightUnitCount = std::size(SightUnits) - 1;

// The row of a code; nullptr for a code no unit has.
const TSightUnit* FindSightUnit(int code);
// The unit the program falls back to.
const TSightUnit& MOASightUnit();
// A built-in unit's choice in the custom-unit dialog: its menu caption without the "&".
std::string SightUnitChoiceText(const TSightUnit& unit);
