#include "TypicalTrace.h"

#include "core/FieldLimits.h"
#include "core/SharedState.h"

#include <cstddef>

void FillTypicalTrace(int slot) {
    const bool m = SharedState.MetricUnits;
    TTraceInputRec& r = SharedState.TraceInputs[static_cast<std::size_t>(slot)];
    r = {};
    r[tf::TraceName] = "308 Win 168";
    r[tf::FindText] = "Sight Adj (" + SharedState.SightUnitSymbol.str() + ")";
    r[tf::BC] = FormatTraceField(0.462, 3);
    r[tf::MuzzleVel] = FormatTraceField(m ? 807 : 2650, 4);
    r[tf::SightAdj] = FormatTraceField(0, 5);
    r[tf::ZeroRange] = FormatTraceField(100, 6);
    r[tf::VitalZone] = FormatTraceField(m ? 15.2 : 6, 7);
    r[tf::BulletWgt] = FormatTraceField(m ? 10.89 : 168, 8);
    r[tf::Altitude] = FormatTraceField(0, 9);
    r[tf::Temperature] = FormatTraceField(m ? 15 : 59, 10);
    r[tf::Pressure] = FormatTraceField(m ? 750.1 : 29.53, 11);
    r[tf::Humidity] = FormatTraceField(78, 12);
    r[tf::WindSpeed] = FormatTraceField(10, 13);
    r[tf::WindClock] = "03:00";
    r[tf::RangeSlope] = FormatTraceField(0, 15);
    r[tf::SightHeight] = FormatTraceField(m ? 3.81 : 1.5, 16);
    r[tf::Category] = "Hunting";
    r[tf::ZeroOffset] = "Zeroed ";
    r[tf::DragTableName] = "G1";
    for (int j = 1; j <= 5; ++j)
        SharedState.SpinDriftInputs[static_cast<std::size_t>(slot)][static_cast<std::size_t>(j)] =
            FormatSpinField(SharedState.SpinFieldDefault[static_cast<std::size_t>(j)], j);
    SharedState.TraceFindModes[static_cast<std::size_t>(slot)] = fmSightAdj;
    SharedState.TwistRight[static_cast<std::size_t>(slot)] = true;
}
