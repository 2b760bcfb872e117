#pragma once
// Settings of the main window that travel in the restart settings record: window
// colours, the desktop record of the main and trace windows and of the views, the
// printing options and the unit choices for the next start. The shell gives them their
// meaning. One record whose members start at the values a start without a restart file
// gives them (the defaults of the restart settings table, tracefiles/RestartSettings),
// so that the reset and a missing file agree.
#include "GenRtn.h"
#include "ShortString.h"
#include "SystemColors.h"
#include "ViewState.h"

#include <array>
#include <cstdint>

struct TDesktopSettings {
    // Unit choices that take effect at the next start.
    bool MetricAtNextStart = false, RangeInMetersAtNextStart = false;

    // Window colours.
    TColor ActiveEditColor = clWindow, FrameWindowColor = clBtnShadow, ChartWindowColor = clBtnFace,
           ExamineWindowColor = clBtnFace, GraphWindowColor = clBtnFace, AmmoDataWindowColor = clBtnFace,
           ReportWindowColor = clBtnFace, TraceWindowColor = clBtnFace, EditBoxColor = clWindow;
    int ColorScheme = 2; // 0 custom, 1..3 the desktop presets

    bool ShowHints = true;
    bool AutoRestoreDesktop = true;

    // The desktop record. Window states: 0 minimized, 1 normal, 2 maximized.
    int MainWindowState = 1; // 1 normal, otherwise maximized
    TPlacement MainPlacement{0, 0, 639, 479};
    std::array<TPlacement, 4> TraceWinPlacement{
        {{}, {2, 1, 214, 414}, {218, 1, 214, 414}, {434, 1, 214, 414}}}; // [1..3]
    std::array<int, 4> TraceNotMinimized{0, 1, 1, 1};                      // [1..3]
    std::array<bool, 4> TraceWasOpen{};                                    // [1..3]
    // Indexed 0 ammunition and bullet data, 1 zero chart, 2 examine, 3 classic graph,
    // 4 report, 5 unused, 6 exploration view.
    std::array<int, 7> ViewWinStates{1, 1, 1, 1, 1, 1, 1};
    std::array<bool, 7> ViewWasOpen{};

    // Printing options.
    int PrintBandingIndex = 0;         // 0 none, 1 blue, 2 gray, 3 green, 4 red, 5 yellow
    TColor PrintBandingColor = 0xFFFFFF; // the shading of alternate printed rows: none is white
    std::array<int, 4> PrintMargins{70, 70, 70, 70}; // top, bottom, left, right, hundredths of an inch
    bool PrintPortrait = true, PrintAllowSetup = true, PrintPreview = true;
    bool UseCustomHeading = false;
    ShortString<40> CustomPrintHeading;

    bool operator==(const TDesktopSettings&) const = default;
};

extern TDesktopSettings DesktopSettings;
