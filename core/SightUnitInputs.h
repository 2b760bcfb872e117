#pragma once
// The checks and arithmetic behind the custom sight-adjust unit dialogs: whether a new or
// edited unit's symbol, menu name, description and value may be stored, and a unit's
// value (units per MOA) worked out from a count of built-in units or from the distance
// one unit moves the aim at a range. No widgets: the dialogs show what these return.
#include <string>

// The inputs of the unit being created or edited, as typed.
struct TUnitInputs {
    std::string Symbol, MenuName, Description;
    std::string UnitValue; // the value edit's text ("0" until a value was worked out)
};

// Which edit a refusal sends the user back to.
enum class TUnitInputField { None, Symbol, MenuName, Description, UnitValue };

struct TUnitInputCheck {
    bool Failed = false;
    std::string Message;
    TUnitInputField Focus = TUnitInputField::None;
};

// The accepted unit values: 25 MOA per unit up to 25 units per MOA.
inline constexpr double MinUnitValue = 0.04, MaxUnitValue = 25;

// Checks in the dialog's order; forCalculation stops after the symbol's checks and
// prefixes its messages. editIndex is the entry being edited (-1 for a new unit), whose
// own symbol does not count as used.
TUnitInputCheck CheckUnitInputs(const TUnitInputs& inputs, bool forCalculation, int editIndex);

// The first of `characters` (in their order) that occurs in `text`; empty when none.
std::string FirstCharFound(const std::string& characters, const std::string& text);

// A worked-out unit value, or the refusal's message.
struct TUnitValueResult {
    bool Accepted = false;
    double Value = 0; // units per MOA
    std::string Message;
};

// n units of the custom unit make one built-in unit of moaPerUnit MOA.
TUnitValueResult UnitValueFromCount(double count, double moaPerUnit);
// One unit moves the aim by distanceIn inches at rangeIn inches.
TUnitValueResult UnitValueFromDistance(double distanceIn, double rangeIn);
