#include "ViewSettings.h"

TPlacement ChartPlacement, ExaminePlacement, GraphPlacement, AbDataPlacement;

TPlacement TravisorPlacement;
TColor TravisorWindowColor;
std::array<TColor, 5> TravisorColors{};
int TravisorUpdateDelay;
std::array<bool, 4> TravisorPlotTrace{};
bool TravisorUseGraphColors, TravisorWindScale, TravisorPlotPaths, TravisorStrikeAreas, TravisorZeroLock;
int TravisorDisplayTab;
int TravisorStrikeRadius;
int TravisorTargetSize;
int TravisorTargetSizeSaved;
int TravisorWindageAdj;
int TravisorTargetRange;
int TravisorTrace;
std::array<char, 4> TravisorSettingsMark{};

TGraphPlusSettings GraphPlusSettings;
bool ShowClassicViews;
TBoresightSettings BoresightSettings;
TDragToolSettings DragToolSettings;
