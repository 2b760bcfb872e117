#pragma once
// The state of the views that the core, the files and the shell read or write: open
// flags and the view settings carried in the restart settings record. The views
// themselves own what they draw; these values only travel.
#include "ShortString.h"

#include <array>
#include <cstdint>

// Views are open and built (set by a view only while its contents are built).
extern bool ExamineOpen, ChartOpen, ReportOpen, GraphOpen, TravisorOpen, GraphPlusOpen, BoresightOpen,
    AmmoDataOpen, DragToolOpen;

// Result views.
extern int ExamineListScale;   // 0 = increment list not built
extern bool ExamineListMetric;
extern int ExamineQuantity, ExamineIncrement, ChartIncrement, ReportIncrement;
extern std::array<int, 9> ReportHeadingOrder; // column position 1..9 or 0 per quantity
extern int ReportMaxIncrements;
extern int ChartTrace, ReportTrace;
extern int ExamineLeftCol, ExamineSavedLeftCol;
extern int GraphPointsType; // 99 = stale
// Deflections shown as angles in the sight-adjust unit instead of lengths, by all views.
extern bool MOACDFC, MOADrop, MOAPath, MOAWindDrift;

// A view window's place on the main window's client area.
struct TPlacement {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};
extern TPlacement ReportPlacement;

// Pictures printed in colour; in monochrome every drawing colour is black.
extern bool PrintInColor;
extern std::array<std::array<float, 101>, 4> GraphPoints; // [1..3][0..100]

// Classic graph settings (colours are ColorIndex values).
extern int GraphType, GraphRange, GraphMagnify, GraphTitleColor, GraphGridColor, GraphAxisLineColor,
    GraphAxisLabelColor, GraphLegendColor;
extern std::array<int, 4> GraphTraceColors; // [1..3]
extern std::array<bool, 4> GraphTraceOn;    // [1..3]
extern bool GraphGrid, GraphCrosshair, GraphSymbols;
extern ShortString<55> GraphTitle;
extern int GraphPrintSize;
extern float GraphPrintLeft, GraphPrintTop;

// Projectile library.
extern int DrawnLoadRecord, DrawnCaseCalibre, DrawnBulletRecord;
extern std::array<int, 3> PickListPlacement; // left and top offsets, calibre list height
extern bool AbFirstOpen;
// The library's disclaimer is still to be accepted before the library view opens in this run.
extern bool DisclaimerPending;
// The coefficient a bullet brings into a trace: its G1 BC, its G7 BC, or its own custom
// drag function with that function's BC.
enum TBcChoice : int { bcG1 = 0, bcG7 = 1, bcCustom = 2 };
// Whether a bullet with an alternative coefficient asks which one to use, and the choice
// applied without asking once the user chose one for the rest of the run.
extern bool AskBcOption;
extern TBcChoice SessionBcChoice;
extern bool MagMultBcChecked, MagnifyBulletChecked;

// Sets every value above to its default.
void SetDefaultViewState();
