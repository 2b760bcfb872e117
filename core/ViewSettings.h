#pragma once
// Placements and saved settings of the views that travel in the restart settings
// record: the windows of the result views, the exploration view, the chart graph, the
// laser boresight view and the drag analyzer. One record whose members start at the
// defaults that the restart settings table (tracefiles/RestartSettings) gives them when
// the restart file is read or cannot be read.
#include "GenRtn.h"
#include "ShortString.h"
#include "SystemColors.h"
#include "ViewState.h"

#include <array>

// The plain colours the settings start with.
inline constexpr TColor SettingRed = 255, SettingGreen = 32768, SettingBlue = 16711680,
                        SettingLightYellow = 14155775, SettingGray = 8421504;

// ---- Chart graph ("Graph Traces") ------------------------------------------------------------
struct TGraphPlusSettings {
    bool OpenAtRestore = false;
    int WindowState = 1;
    TPlacement Bounds{10, 10, 600, 500};
    int XAxis = 0; // 0 range, 1 time of flight
    std::array<bool, 4> TraceShown{false, true, true, true}; // [1..3]
    int Kind = 1; // result quantity 0..8
    int SliderPos = 0, SliderPage = 50;
    bool MachBars = false, Grid = true;
    int CursorColor = 5, GridHeaderColor = 28, GridColor = 18, SliderColor = 10, LegendColor = 34; // ColorIndex
    int CursorWidth = 2; // 1..3
    int MachBarSize = 3; // 2, 3 or 5
    bool CursorOn = false;
    double CursorPos = -1.0; // -1 = none
    bool TOFInSeconds = true, ZeroLine = true;
    int MachIndex = 0; // 0..16
    int ScaleAtSave = 0; // not stored
    // Not stored either: the smallest slider page of the range scale, and the chart
    // pixel of the last cursor placement (-1 none).
    int MinPage = 50;
    int CursorPixelX = -1, CursorPixelY = -1;
    bool operator==(const TGraphPlusSettings&) const = default;
};

// ---- Laser boresight target ---------------------------------------------------------------------
struct TBoresightRange {
    int TargetRange = 0; // printed-target range, hundredths
    int GraphRange = 0;
    bool operator==(const TBoresightRange&) const = default;
};
struct TBoresightSettings {
    TPlacement Bounds{10, 10, 500, 500};
    int WindowState = 1;
    bool OpenAtRestore = false;
    int Trace = 0;
    std::array<TBoresightRange, 4> Ranges{{{}, {50, 100}, {50, 100}, {50, 100}}}; // [1..3]
    // Two colours the record carries (always written as 0 and gray); no view uses them.
    TColor SpareColor1 = 0, SpareColor2 = SettingGray;
    bool operator==(const TBoresightSettings&) const = default;
};

// ---- Drag analyzer ----------------------------------------------------------------------------------
struct TDragToolSettings {
    TPlacement Bounds{20, 60, 470, 293};
    int WindowState = 0;
    bool OpenAtRestore = false;
    ShortString<120> Title = "Drag vs. Velocity";
    bool ShowTitle = true, ShowLegend = true, ShowGrid = true, VelocityAsMach = true;
    std::array<bool, 4> TraceActive{false, true, true, true}; // [1..3]
    int VelRangeTab = 0, LeftTab = 0;
    int MaxTrackMax = 6000, MaxTrackMin = 200, MaxTrackPos = 4500;
    int MinTrackMax = 6000, MinTrackMin = 200, MinTrackPos = 500;
    bool MachBars = false, InvertVelocity = true, UseTraceName = true, UseGraphColors = true;
    std::array<TColor, 4> TraceColors{0, SettingRed, SettingGreen, SettingBlue}; // [1..3]
    // Two colours the record carries (always written as 0 and gray); no view uses them.
    TColor SpareColor1 = 0, SpareColor2 = SettingGray;
    bool operator==(const TDragToolSettings&) const = default;
};

struct TViewSettings {
    TPlacement ChartPlacement{10, 30, 470, 292}, ExaminePlacement{30, 180, 580, 205};
    // Left, Top, client width and client height.
    TPlacement GraphPlacement{5, 1, 614, 390}, AbDataPlacement{5, 1, 612, 390};

    // ---- Exploration view ----
    TPlacement TravisorPlacement{5, 1, 620, 525};
    TColor TravisorWindowColor = clBtnFace;
    // [1..3] the traces, [4] the fourth plot colour
    std::array<TColor, 5> TravisorColors{0, SettingRed, SettingGreen, SettingBlue, SettingLightYellow};
    int TravisorUpdateDelay = 250; // milliseconds
    std::array<bool, 4> TravisorPlotTrace{false, true, true, true}; // [1..3]
    bool TravisorUseGraphColors = true, TravisorWindScale = true, TravisorPlotPaths = true,
         TravisorStrikeAreas = true, TravisorZeroLock = true;
    int TravisorDisplayTab = 0;      // 0..8
    int TravisorStrikeRadius = 10;   // 1..205
    int TravisorTargetSize = 0;      // 0..24, the size shown now (written)
    int TravisorTargetSizeSaved = 0; // the size read back, taken once by the view
    int TravisorWindageAdj = 0;      // -865..865
    int TravisorTargetRange = 50;    // 10..6000
    int TravisorTrace = 1;           // 1..3
    // "ZZXz" once the exploration settings are initialised.
    std::array<char, 4> TravisorSettingsMark{'Z', 'Z', 'X', 'z'};

    TGraphPlusSettings GraphPlusSettings{};
    // Options "Enable classic displays"; stored with the chart graph's block.
    bool ShowClassicViews = true;
    TBoresightSettings BoresightSettings{};
    TDragToolSettings DragToolSettings{};
    bool operator==(const TViewSettings&) const = default;
};

extern TViewSettings ViewSettings;
