#include "MainInit.h"

#include "core/Constants.h"
#include "core/FieldLimits.h"
#include "core/GenRtn.h"
#include "core/Host.h"
#include "core/SharedState.h"
#include "core/ViewState.h"
#include "tracefiles/RestartFile.h"
#include "tracefiles/TraceDatabase.h"
#include "tracefiles/TraceRecord.h"

#include <clocale>
#include <filesystem>

std::string ExecutableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return AddBackslash(std::filesystem::current_path().string());
    return AddBackslash(exe.parent_path().string());
}

char LocaleDecimalSep() {
    const std::lconv* lc = std::localeconv();
    return (lc && lc->decimal_point && lc->decimal_point[0]) ? lc->decimal_point[0] : '.';
}

void InitProgram(const std::string& programFolder) {
    ResetSharedState();
    SetDefaultViewState();
    ClosingAllWindows = false;
    ProjectFileName.clear();
    ProjectFolder.clear();
    OpenModeRead = 32;
    OpenModeReadWrite = 18;
    FillRangeScaleTables();
    TraceActive = {};
    TraceNeedsRecalc = {1, 1, 1, 1};
    TraceLegacyValues = {};
    TraceCategoryList.clear();
    TraceRecordCategories.clear();
    TraceRecordNames.clear();
    MarkedTraceRecords.clear();
    SetLocaleTexts(LocaleDecimalSep());
    CalcBCInputs = {};
    CalcMVInputs = {};
    VaporTableBuilt = false;
    RecalcSingleTrace = false;
    ResultsStale = 1;
    LockedZerosNotice = true;
    RecalcRunning = false;
    G1NoteShown = false;
    ProgramFolder = AddBackslash(programFolder);
    HelpFolder = ProgramFolder + "HelpFiles/";
    ProductCaption = std::string(ProductName);
    Host().EndBusy(0);
    TracesSaved = 0;
    ReadRestartFile(std::string());
    InitUnitsAndDragTables();
}

void InitUnitsAndDragTables() {
    SetUnitLabels();
    OpenTraceCatalog();
    CalculatorOpen = false;
    InputsPreloaded = false;
    AskBcOption = true;
    SessionBcChoice = 0;
}
