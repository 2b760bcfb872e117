#include "ViewState.h"

bool ExamineOpen, ChartOpen, ReportOpen, GraphOpen, TravisorOpen, GraphPlusOpen, BoresightOpen, AmmoDataOpen,
    DragToolOpen;

int ExamineListScale;
bool ExamineListMetric;
int ExamineQuantity, ExamineIncrement, ChartIncrement, ReportIncrement;
std::array<int, 9> ReportHeadingOrder;
int ReportMaxIncrements;
int ChartTrace, ReportTrace;
int ExamineLeftCol, ExamineSavedLeftCol;
int GraphPointsType;
bool MOACDFC, MOADrop, MOAPath, MOAWindDrift;
TPlacement ReportPlacement;
bool PrintInColor;
std::array<std::array<float, 101>, 4> GraphPoints;

int GraphType, GraphRange, GraphMagnify, GraphTitleColor, GraphGridColor, GraphAxisLineColor,
    GraphAxisLabelColor, GraphLegendColor;
std::array<int, 4> GraphTraceColors;
std::array<bool, 4> GraphTraceOn;
bool GraphGrid, GraphCrosshair, GraphSymbols;
ShortString<55> GraphTitle;
int GraphPrintSize;
float GraphPrintLeft, GraphPrintTop;

int DrawnLoadRecord, DrawnCaseCalibre, DrawnBulletRecord;
std::array<int, 3> PickListPlacement;
bool AbFirstOpen;
bool DisclaimerPending;
bool AskBcOption;
TBcChoice SessionBcChoice;
bool MagMultBcChecked, MagnifyBulletChecked;

namespace {
struct DefaultsAtLoad {
    DefaultsAtLoad() { SetDefaultViewState(); }
} defaultsAtLoad;
} // namespace

void SetDefaultViewState() {
    ExamineOpen = ChartOpen = ReportOpen = GraphOpen = TravisorOpen = GraphPlusOpen = BoresightOpen =
        AmmoDataOpen = DragToolOpen = false;
    ExamineListScale = 0;
    ExamineListMetric = false;
    ExamineQuantity = 6;
    ExamineIncrement = ChartIncrement = ReportIncrement = 0;
    ReportHeadingOrder = {7, 4, 2, 8, 3, 6, 1, 5, 9};
    ReportMaxIncrements = 30;
    ChartTrace = ReportTrace = 1;
    ExamineLeftCol = 0;
    ExamineSavedLeftCol = 1;
    GraphPointsType = 99;
    MOACDFC = MOADrop = MOAPath = MOAWindDrift = false;
    ReportPlacement = {20, 60, 470, 293};
    PrintInColor = true;
    GraphPoints = {};
    GraphType = 6;
    GraphRange = 0;
    GraphMagnify = 1;
    GraphTitleColor = 11;
    GraphTraceColors = {0, 12, 2, 9};
    GraphGridColor = 0;
    GraphAxisLineColor = 1;
    GraphAxisLabelColor = 11;
    GraphLegendColor = 9;
    GraphTraceOn = {false, true, true, true};
    GraphGrid = GraphCrosshair = GraphSymbols = true;
    GraphTitle = "Bullet Velocity";
    GraphPrintSize = 2;
    GraphPrintLeft = GraphPrintTop = 2.0f;
    DrawnLoadRecord = DrawnCaseCalibre = DrawnBulletRecord = 0;
    PickListPlacement = {235, 80, 360};
    AbFirstOpen = true;
    DisclaimerPending = true;
    AskBcOption = true;
    SessionBcChoice = bcG1;
    MagMultBcChecked = MagnifyBulletChecked = false;
}
