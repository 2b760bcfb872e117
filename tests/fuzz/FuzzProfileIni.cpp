// The profile (INI) codec: any text parsed, read by every section, changed and written
// back as text.
#include "core/ProfileIni.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TProfileIni ini;
    ini.Parse(std::string(reinterpret_cast<const char*>(data), size));
    for (const std::string& section : ini.SectionNames()) {
        ini.ReadString(section, "Symbol", "");
        ini.HasSection(section);
    }
    ini.WriteString("Last Selected Symbol", "Symbol", "MOA");
    ini.WriteString("Custom Drag Functions", "active", "True");
    TProfileIni again;
    again.Parse(ini.Text());
    again.Text();
    return 0;
}
