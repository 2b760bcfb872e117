#pragma once
// Placements and saved settings of the views that travel in the restart settings
// record: the windows of the result views, the exploration view, the chart graph, the
// laser boresight view and the drag analyzer. Their defaults come from the restart
// settings table (tracefiles/RestartSettings), which sets them when the restart file is
// read or cannot be read.
#include "GenRtn.h"
#include "ShortString.h"
#include "ViewState.h"

#include <array>

extern TPlacement ChartPlacement, ExaminePlacement;
// Left, Top, client width and client height.
extern TPlacement GraphPlacement, AbDataPlacement;

// ---- Exploration view -------------------------------------------------------------------
extern TPlacement TravisorPlacement;
extern TColor TravisorWindowColor;
extern std::array<TColor, 5> TravisorColors;  // [1..3] the traces, [4] the fourth plot colour
extern int TravisorUpdateDelay;               // milliseconds
extern std::array<bool, 4> TravisorPlotTrace; // [1..3]
extern bool TravisorUseGraphColors, TravisorWindScale, TravisorPlotPaths, TravisorStrikeAreas,
    TravisorZeroLock;
extern int TravisorDisplayTab;      // 0..8
extern int TravisorStrikeRadius;    // 1..205
extern int TravisorTargetSize;      // 0..24, the size shown now (written)
extern int TravisorTargetSizeSaved; // the size read back, taken once by the view
extern int TravisorWindageAdj;      // -865..865
extern int TravisorTargetRange;     // 10..6000
extern int TravisorTrace;           // 1..3
// "ZZXz" once the exploration settings are initialised.
extern std::array<char, 4> TravisorSettingsMark;

// ---- Chart graph ("Graph Traces") ------------------------------------------------------------
struct TGraphPlusSettings {
    bool OpenAtRestore;
    int WindowState;
    TPlacement Bounds;
    int XAxis; // 0 range, 1 time of flight
    std::array<bool, 4> TraceShown{}; // [1..3]
    int Kind; // result quantity 0..8
    int SliderPos, SliderPage;
    bool MachBars, Grid;
    int CursorColor, GridHeaderColor, GridColor, SliderColor, LegendColor; // ColorIndex
    int CursorWidth; // 1..3
    int MachBarSize; // 2, 3 or 5
    bool CursorOn;
    double CursorPos; // -1 = none
    bool TOFInSeconds, ZeroLine;
    int MachIndex; // 0..16
    int ScaleAtSave; // not stored
    // Not stored either: the smallest slider page of the range scale, and the chart
    // pixel of the last cursor placement (-1 none).
    int MinPage = 50;
    int CursorPixelX = -1, CursorPixelY = -1;
};
extern TGraphPlusSettings GraphPlusSettings;
// Options "Enable classic displays"; stored with the chart graph's block.
extern bool ShowClassicViews;

// ---- Laser boresight target ---------------------------------------------------------------------
struct TBoresightRange {
    int TargetRange; // printed-target range, hundredths
    int GraphRange;
};
struct TBoresightSettings {
    TPlacement Bounds;
    int WindowState;
    bool OpenAtRestore;
    int Trace;
    std::array<TBoresightRange, 4> Ranges{}; // [1..3]
    // Two colours the record carries (always written as 0 and gray); no view uses them.
    TColor SpareColor1, SpareColor2;
};
extern TBoresightSettings BoresightSettings;

// ---- Drag analyzer ----------------------------------------------------------------------------------
struct TDragToolSettings {
    TPlacement Bounds;
    int WindowState;
    bool OpenAtRestore;
    ShortString<120> Title;
    bool ShowTitle, ShowLegend, ShowGrid, VelocityAsMach;
    std::array<bool, 4> TraceActive{}; // [1..3]
    int VelRangeTab, LeftTab;
    int MaxTrackMax, MaxTrackMin, MaxTrackPos;
    int MinTrackMax, MinTrackMin, MinTrackPos;
    bool MachBars, InvertVelocity, UseTraceName, UseGraphColors;
    std::array<TColor, 4> TraceColors{}; // [1..3]
    // Two colours the record carries (always written as 0 and gray); no view uses them.
    TColor SpareColor1, SpareColor2;
};
extern TDragToolSettings DragToolSettings;
