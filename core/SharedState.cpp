#include "SharedState.h"

std::array<TTraceInputRec, 5> TraceInputs;
std::array<TFindMode, 5> TraceFindModes{};
std::array<std::array<ShortString<7>, 6>, 5> SpinDriftInputs;
std::array<bool, 5> SpinDriftOn{};
std::array<bool, 5> CoriolisOn{};
std::array<bool, 5> TwistRight{};
std::array<ShortString<255>, 4> TraceNotes;
std::array<ShortString<50>, 4> TraceLegends;

TTraceResultArray ResultVelocity, ResultTOF, ResultDrop, ResultPath, ResultDrift, ResultEnergy,
    ResultCDFC, ResultZeroAdj, ResultMomentum;

int ErrorCode = 0;
int CalcErrorCode = 0;
int CurrentTrace = 0;
int DialogTrace = 1;
std::array<bool, 4> TraceActive{};
std::array<int, 4> TraceNeedsRecalc{1, 1, 1, 1};
int ResultsStale = 1;
bool RecalcSingleTrace = false;
bool RecalcRunning = false;
bool ClosingAllWindows = false;
bool VaporTableBuilt = false;
bool LockedZerosNotice = true;
bool G1NoteShown = false;
bool CalculatorOpen = false;
bool InputsPreloaded = false;

int OpenModeRead = 32;
int OpenModeReadWrite = 18;

char DecimalSep = '.';
char TextDecimalSep = '.';
std::string ProgramFolder;
std::string HelpFolder;
std::string ProductCaption;
std::string ProjectFileName;
std::string ProjectFolder;

bool MetricUnits = false;
bool RangeInMeters = false;
int RangeScale = 4;

std::array<int, 13> RangeScaleMax{};
std::array<std::array<int, 9>, 13> RangeStepTable{};

UnitLabel LblVelocity, LblDistance, LblBulletWgt, LblCmOrIn, LblCmOrInches, LblMmOrIn, LblTemperature,
    LblTemperatureOem, LblWindSpeed, LblPeakPressure, LblRange, LblEnergy, LblMomentum, LblGunWgt;
std::array<ShortString<6>, 9> ReportUnitLabels;

std::array<int, 53> TraceFieldWidth{};
std::array<int, 53> TraceFieldDecimals{};
std::array<float, 53> TraceFieldMin{};
std::array<float, 53> TraceFieldMax{};
std::array<float, 53> TraceFieldDefault{};
std::array<int, 6> SpinFieldWidth{};
std::array<int, 6> SpinFieldDecimals{};
std::array<float, 6> SpinFieldMin{};
std::array<float, 6> SpinFieldMax{};
std::array<float, 6> SpinFieldDefault{};

std::uint8_t SightAdjUnit = SightUnitMOA;
UnitLabel SightUnitSymbol = "MOA";
double SightUnitFactor = 1.0;
double SightUnitInvFactor = 1.0;
double SightUnitLimit = 1800.0;

TCalcBCInputs CalcBCInputs;
TCalcMVInputs CalcMVInputs;
float CalcPressInput = 29.53f;
float CalcWetBulbInput = 55.0f;
TStdAtmosphereTexts StdAtmosphereTexts;

void ResetSharedState() {
    TraceInputs = {};
    TraceFindModes = {};
    SpinDriftInputs = {};
    SpinDriftOn = {};
    CoriolisOn = {};
    TwistRight = {};
    TraceNotes = {};
    TraceLegends = {};
    for (auto* a : {&ResultVelocity, &ResultTOF, &ResultDrop, &ResultPath, &ResultDrift, &ResultEnergy,
                    &ResultCDFC, &ResultZeroAdj, &ResultMomentum})
        for (auto& row : *a) row.fill(0.0);
    ErrorCode = CalcErrorCode = CurrentTrace = 0;
    TraceActive = {};
    TraceNeedsRecalc = {1, 1, 1, 1};
    ResultsStale = 1;
    RecalcSingleTrace = RecalcRunning = ClosingAllWindows = VaporTableBuilt = false;
    LockedZerosNotice = true;
    G1NoteShown = CalculatorOpen = InputsPreloaded = false;
    DecimalSep = TextDecimalSep = '.';
    MetricUnits = RangeInMeters = false;
    RangeScale = 4;
    SightAdjUnit = SightUnitMOA;
    SightUnitSymbol = "MOA";
    SightUnitFactor = SightUnitInvFactor = 1.0;
    SightUnitLimit = 1800.0;
    CalcBCInputs = {};
    CalcMVInputs = {};
    OpenModeRead = 32;
    OpenModeReadWrite = 18;
    ProjectFileName.clear();
    ProjectFolder.clear();
}
