#include "ResultQuantities.h"

#include "Constants.h"
#include "SharedState.h"
#include "ViewState.h"


namespace {

const TQuantityInfo Quantities[] = {
    {&ResultCDFC, &MOACDFC, 2, "inches", "cm"},
    {&ResultDrop, &MOADrop, 2, "inches", "cm"},
    {&ResultEnergy, nullptr, 0, "ft-lb", "joules"},
    {&ResultMomentum, nullptr, 1, "lb-f/s", "kg-m/s"},
    {&ResultPath, &MOAPath, 2, "inches", "cm"},
    {&ResultTOF, nullptr, 5, "seconds", "seconds"},
    {&ResultVelocity, nullptr, 0, "f/s", "m/s"},
    {&ResultDrift, &MOAWindDrift, 2, "inches", "cm"},
    {&ResultZeroAdj, nullptr, 2, nullptr, nullptr},
};
static_assert(std::size(Quantities) == ResultQuantityCount);

// The records' per-quantity members, which keep their sizes for the files they are stored in.
static_assert(std::tuple_size_v<decltype(TViewState::ReportHeadingOrder)> == ResultQuantityCount);
static_assert(std::tuple_size_v<decltype(TSharedState::ReportUnitLabels)> == ResultQuantityCount);

} // namespace

const TQuantityInfo& QuantityInfo(int quantity) {
    return Quantities[static_cast<std::size_t>(quantity >= 0 && quantity < ResultQuantityCount ? quantity
                                                                                               : rqVelocity)];
}

std::array<const TTraceResultArray*, ResultQuantityCount> QuantityColumns() {
    std::array<const TTraceResultArray*, ResultQuantityCount> columns{};
    for (std::size_t q = 0; q < columns.size(); ++q) columns[q] = Quantities[q].Column;
    return columns;
}

bool* AngleFlagOf(int quantity) {
    return quantity >= 0 && quantity < ResultQuantityCount ? Quantities[static_cast<std::size_t>(quantity)].AngleFlag
                                                           : nullptr;
}

bool IsDeflection(int quantity) { return AngleFlagOf(quantity) != nullptr; }

std::string QuantityUnit(int quantity, bool metricUnits, bool asAngle) {
    const TQuantityInfo& q = QuantityInfo(quantity);
    const char* unit = metricUnits ? q.MetricUnit : q.EnglishUnit;
    return (asAngle && q.AngleFlag) || !unit ? SightUnitSymbol.str() : unit;
}

double LengthToInchesOf(bool metricUnits) { return metricUnits ? static_cast<double>(InchPerCm) : 1.0; }

double DeflectionAngle(double deflection, double rangeFeet, double lengthToInches, double sightUnitFactor) {
    if (!(rangeFeet > 0.0)) return 0.0;
    return deflection * lengthToInches / (rangeFeet * MOAInchesPerFoot) * sightUnitFactor;
}
