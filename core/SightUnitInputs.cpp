// The checks and arithmetic of the custom sight-unit dialogs, Qt-free so that their cases are
// tested without a dialog.
#include "SightUnitInputs.h"

#include "Constants.h"
#include "GenRtn.h"
#include "SettingsIni.h"
#include "SightUnits.h"
#include "TextCompare.h"

#include <cmath>
#include <numbers>

namespace {

std::string Crlf() { return std::string(CrLf); }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

TUnitInputCheck Refuse(std::string message, TUnitInputField focus) {
    return {true, std::move(message), focus};
}

bool SymbolUsed(const std::string& symbol, int editIndex) {
    for (std::size_t u = 0; u < BuiltInSightUnitCount; ++u)
        if (SameTextNoCase(symbol, SightUnits[u].Symbol)) return true;
    for (int i = 0;
         i <= ClickUnitsIni.CustSightUnitLast && i < static_cast<int>(ClickUnitsIni.CustSightUnits.size());
         ++i)
        if (i != editIndex &&
            SameTextNoCase(symbol, ClickUnitsIni.CustSightUnits[static_cast<std::size_t>(i)].Symbol))
            return true;
    return false;
}

} // namespace

std::string FirstCharFound(const std::string& characters, const std::string& text) {
    for (const char c : characters)
        if (text.find(c) != std::string::npos) return std::string(1, c);
    return std::string();
}

TUnitInputCheck CheckUnitInputs(const TUnitInputs& inputs, bool forCalculation, int editIndex) {
    const std::string prefix = forCalculation ? "First set the Unit Symbol" + Crlf() + Crlf() : std::string();
    const std::string symbol = TrimBlanks(inputs.Symbol);
    if (symbol.empty() || symbol.size() > 4)
        return Refuse(prefix + "Unit Symbol must be unique and from 1 to 4 characters", TUnitInputField::Symbol);
    if (SymbolUsed(symbol, editIndex))
        return Refuse("Unit Symbol " + Quoted(symbol) + " is already used", TUnitInputField::Symbol);
    if (const std::string c = FirstCharFound("@=[]", symbol); !c.empty())
        return Refuse(prefix + "The character " + Quoted(c) + " is not allowed in Unit Symbol",
                      TUnitInputField::Symbol);
    if (forCalculation) return {};

    const std::string menuName = TrimBlanks(inputs.MenuName);
    if (menuName.compare(0, symbol.size(), symbol) != 0)
        return Refuse("The Menu Name must start with the Unit Symbol " + Quoted(symbol), TUnitInputField::MenuName);
    if (const std::string c = FirstCharFound("=[]", menuName); !c.empty())
        return Refuse("The character " + Quoted(c) + " is not allowed in Menu Name", TUnitInputField::MenuName);
    if (const std::string c = FirstCharFound("=[]", TrimBlanks(inputs.Description)); !c.empty())
        return Refuse("The character " + Quoted(c) + " is not allowed in Description", TUnitInputField::Description);

    if (inputs.UnitValue == "0")
        return Refuse("The Unit Value has not been set.  Use the" + Crlf() + "Calculate Unit Value button to set this value",
                      TUnitInputField::UnitValue);
    const double v = TrimTextToFloat(inputs.UnitValue, 1);
    if (!(v >= MinUnitValue && v <= MaxUnitValue))
        return Refuse("The Unit Value must be from 0.04 to 25 units per MOA." + Crlf() +
                          "Use the Calculate Unit Value button to set this value",
                      TUnitInputField::UnitValue);
    return {};
}

TUnitValueResult UnitValueFromCount(double count, double moaPerUnit) {
    const double low = moaPerUnit * MinUnitValue, high = moaPerUnit * MaxUnitValue;
    if (!(count >= low && count <= high))
        return {false, 0,
                "Value must be between " + FormatFixed(low, 15, 6) + " and " + FormatFixed(high, 15, 6) + ", which" +
                    Crlf() + "represents a range of from 25 MOA per unit to 25 units per MOA."};
    return {true, count / moaPerUnit, {}};
}

TUnitValueResult UnitValueFromDistance(double distanceIn, double rangeIn) {
    if (!(distanceIn >= 0.0000001)) return {false, 0, "Distance value is too small"};
    const double v = 2 * std::numbers::pi * rangeIn / distanceIn / 21600; // 21600 MOA in a circle
    if (v > MaxUnitValue)
        return {false, 0,
                "Either the distance is too small or the range is too large" + Crlf() +
                    "as the current values represent more than 25 units per MOA"};
    if (!(v >= MinUnitValue))
        return {false, 0,
                "Either the distance is too large or the range is too small" + Crlf() +
                    "as the current values represent more units of more then 25 MOA"};
    return {true, v, {}};
}
