// The speed of sound a trace's bullet meets, for the Mach bars of the chart graph.
#include "SoundSpeed.h"

#include "core/Constants.h"

TTraceSound TraceSoundSpeed(const TTraceInputRec& inputs, bool metric) {
    TTraceSound sound;
    sound.HeadWind = TraceHeadWind(inputs, metric);
    sound.SoundSpeed = FieldAtmosphere(inputs, metric).SoundSpeed + sound.HeadWind;
    if (metric) sound.SoundSpeed *= MeterPerFoot;
    return sound;
}
