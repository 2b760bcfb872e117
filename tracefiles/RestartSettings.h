#pragma once
// The 1024-byte settings record of the restart and project files: one table of fields
// that stores the program's settings into the record, loads them back (each block from
// the version that introduced it) and gives them their defaults.
#include "core/Constants.h"
#include "core/ShortString.h"

#include <array>
#include <cstdint>

// Values the record carries from one run to the next without other use.
struct TRestartCarried {
    int Value4;                  // offset 4
    std::array<int, 4> Values187; // offsets 187..193
    int Value264;                // offset 264
    ShortString<12> Text460;     // offset 460
    int Byte473;                 // offset 473
};

// The settings record being written or read, and what a read learns of its writer.
struct TRestartState {
    std::array<std::uint8_t, RestartSettingsSize> RestartSettingsBuf{};
    // The version text of the file being read ("6.0.0" after a failed version read).
    ShortString<7> RestartVersion;
    // The version text and build of the program that wrote the record being read; the
    // running program's own after every read.
    ShortString<7> ProgramVersionText;
    int RestartBuild = 0;
    TRestartCarried RestartCarried{};
    int OutOfRange = 0; // the settings of the record being loaded that lay outside their ranges
};
extern TRestartState RestartState;

// The blocks of the record: the main settings and the exploration view's (always read),
// the writer's build and the drag analyzer (since 6.6.0), the views' traces and the
// boresight view (since 6.7.0), the chart graph (since 6.8.0).
enum class TSettingsBlock { Main, Explore, Build, DragTool, ViewTrace, GraphPlus };

// RestartSettingsBuf from the settings; unused bytes are 0.
void StoreRestartSettings();
// The settings from RestartSettingsBuf, gated by RestartVersion. A setting that lies
// outside its range gets its default; returns how many did (a flag byte other than 0
// or 1, a colour that is none, a text with control characters or longer than its
// field, a placement no screen could show, a value outside its list): none in a file
// the program wrote.
int LoadRestartSettings();
// Every setting of the block gets its default ("kept" settings keep their value).
void SetBlockDefaults(TSettingsBlock block);
void SetAllBlockDefaults();
