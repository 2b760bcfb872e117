// Lookups in the table of sight-adjust units.
#include "SightUnits.h"

namespace {

constexpr bool CodesDistinct() {
    for (std::size_t i = 0; i < std::size(SightUnits); ++i)
        for (std::size_t j = i + 1; j < std::size(SightUnits); ++j)
            if (SightUnits[i].Code == SightUnits[j].Code) return false;
    return true;
}
static_assert(CodesDistinct(), "two sight units share a stored code");

constexpr bool BuiltInUnitsFirst() {
    for (std::size_t i = 0; i < std::size(SightUnits); ++i)
        if ((SightUnits[i].MenuItem != nullptr) != (i < BuiltInSightUnitCount)) return false;
    return SightUnits[BuiltInSightUnitCount].Code == SightUnitCustom;
}
static_assert(BuiltInUnitsFirst(), "the built-in units come first, each with its menu item, then the custom unit");

} // namespace

const TSightUnit* FindSightUnit(int code) {
    for (const TSightUnit& u : SightUnits)
        if (u.Code == code) return &u;
    return nullptr;
}

const TSightUnit& MOASightUnit() { return *FindSightUnit(SightUnitMOA); }

std::string SightUnitChoiceText(const TSightUnit& unit) {
    std::string text;
    for (const char* c = unit.MenuCaption; c && *c; ++c)
        if (*c != '&') text += *c;
    return text;
}
