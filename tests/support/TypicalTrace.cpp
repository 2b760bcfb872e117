#include "TypicalTrace.h"

#include "core/GenRtn.h"
#include "core/SharedState.h"

#include <cstddef>

void FillTypicalTrace(int slot) {
    const auto num = [](double v, int n) {
        return FormatFixed(v, TraceFieldWidth[static_cast<std::size_t>(n)],
                           TraceFieldDecimals[static_cast<std::size_t>(n)]);
    };
    const bool m = MetricUnits;
    TTraceInputRec& r = TraceInputs[static_cast<std::size_t>(slot)];
    r = {};
    r[tf::TraceName] = "308 Win 168";
    r[tf::FindText] = "Sight Adj (" + SightUnitSymbol.str() + ")";
    r[tf::BC] = num(0.462, 3);
    r[tf::MuzzleVel] = num(m ? 807 : 2650, 4);
    r[tf::SightAdj] = num(0, 5);
    r[tf::ZeroRange] = num(100, 6);
    r[tf::VitalZone] = num(m ? 15.2 : 6, 7);
    r[tf::BulletWgt] = num(m ? 10.89 : 168, 8);
    r[tf::Altitude] = num(0, 9);
    r[tf::Temperature] = num(m ? 15 : 59, 10);
    r[tf::Pressure] = num(m ? 750.1 : 29.53, 11);
    r[tf::Humidity] = num(78, 12);
    r[tf::WindSpeed] = num(10, 13);
    r[tf::WindClock] = "03:00";
    r[tf::RangeSlope] = num(0, 15);
    r[tf::SightHeight] = num(m ? 3.81 : 1.5, 16);
    r[tf::Category] = "Hunting";
    r[tf::ZeroOffset] = "Zeroed ";
    r[tf::DragTableName] = "G1";
    for (int j = 1; j <= 5; ++j)
        SpinDriftInputs[static_cast<std::size_t>(slot)][static_cast<std::size_t>(j)] =
            FormatFixed(SpinFieldDefault[static_cast<std::size_t>(j)], SpinFieldWidth[static_cast<std::size_t>(j)],
                        SpinFieldDecimals[static_cast<std::size_t>(j)]);
    TraceFindModes[static_cast<std::size_t>(slot)] = fmSightAdj;
    TwistRight[static_cast<std::size_t>(slot)] = true;
}
