// The humidity table "WDTable.Qkw": any file used for relative humidity across the
// whole dry-bulb range and every wet-bulb depression, in both unit systems.
#include "FuzzProgram.h"

#include "core/Atmosphere.h"
#include "core/SharedState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartFuzzProgram(size > 0 && (data[0] & 1));
    WriteFuzzFile("WDTable.Qkw", data, size);
    const float low = SharedState.MetricUnits ? -12 : 10, high = SharedState.MetricUnits ? 42 : 108;
    for (float dry = low; dry <= high; dry += 6.1f)
        for (float depression = 0; depression <= 22; depression += 2.3f) CalcRelHumidity(dry - depression, dry);
    return 0;
}
