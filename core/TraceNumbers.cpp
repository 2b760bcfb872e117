#include "TraceNumbers.h"

TTraceNumbers TraceMuzzleVel{}, TraceBulletWgt{}, TraceAltitude{}, TraceTemperature{}, TracePressure{},
    TraceHumidity{}, TraceWindSpeed{}, TraceSlope{}, TraceSightAdj{}, TraceZeroRange{}, TraceZeroOffset{},
    TraceVitalZone{}, TraceSightHeight{};
