// The two settings files: the input up to its first zero byte read as "ClickUnits.ini",
// the rest as "CustomDragFunctions.ini"; the units are selected and both files written
// back.
#include "FuzzProgram.h"

#include "core/SettingsIni.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartFuzzProgram();
    const std::uint8_t* zero = std::find(data, data + size, 0);
    WriteFuzzFile(std::string(ClickUnitsFileName), data, static_cast<std::size_t>(zero - data));
    const std::uint8_t* rest = zero == data + size ? zero : zero + 1;
    WriteFuzzFile(std::string(CustomDragFunctionsFileName), rest, static_cast<std::size_t>(data + size - rest));
    ReadClickUnits();
    SelectLastClickUnit();
    ReadCustomDragFunctions();
    WriteClickUnits();
    WriteLastClickUnit();
    WriteCustomDragFunctions();
    return 0;
}
