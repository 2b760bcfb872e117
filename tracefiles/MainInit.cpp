#include "MainInit.h"

#include "core/Constants.h"
#include "core/DragTables.h"
#include "core/FieldLimits.h"
#include "core/FileReplace.h"
#include "core/GenRtn.h"
#include "core/Host.h"
#include "core/RecalcState.h"
#include "core/SettingsIni.h"
#include "core/SharedState.h"
#include "core/ViewState.h"
#include "tracefiles/DefaultTrace.h"
#include "tracefiles/RestartFile.h"
#include "tracefiles/TraceDatabase.h"
#include "tracefiles/TraceFileChoice.h"
#include "tracefiles/TraceRecord.h"

#include <clocale>
#include <filesystem>

namespace {

class TNoMenus final : public TStartupShell {
public:
    void BuildCustomUnitMenu() override {}
    void UpdateScaleMenu() override {}
    void UpdateOptionsMenu() override {}
};

TNoMenus noMenus;
TStartupShell* startupShell = &noMenus;

// A write killed half-way leaves its temporary file beside the file it was replacing;
// the old file is whole, and the temporary is ours to remove.
void RemoveStaleTemporaries() {
    for (const std::string_view name :
         {RestartFileName, CustomDragFunctionsFileName, ClickUnitsFileName, std::string_view(DefaultTraceFileName)})
        RemoveStaleTemporary(ProgramFolder + std::string(name));
}

} // namespace

TStartupShell& StartupShell() { return *startupShell; }
void SetStartupShell(TStartupShell* shell) { startupShell = shell ? shell : &noMenus; }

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
    // Flags, file modes, trace slots and calculator inputs start from their initial values.
    ResetSharedState();
    SetDefaultViewState();
    FillRangeScaleTables();
    TraceLegacyValues = {};
    TraceCategoryList.clear();
    TraceRecordCategories.clear();
    TraceRecordNames.clear();
    MarkedTraceRecords.clear();
    SetLocaleTexts(LocaleDecimalSep());
    ProgramFolder = AddBackslash(programFolder);
    RemoveStaleTemporaries();
    ReadCustomDragFunctions();
    DragLimitWarned = false;
    HelpFolder = ProgramFolder + "HelpFiles/";
    ProductCaption = std::string(ProductName);
    Host().EndBusy(0);
    ReadClickUnits();
    StartupShell().BuildCustomUnitMenu();
    TracesSaved = 0;
    ReadRestartFile(std::string());
    RemoveStaleTemporary(TraceFilePath.str());
    InitUnitsAndDragTables();
}

void InitUnitsAndDragTables() {
    PrevTraceFilePath = TraceFilePath;
    SetUnitLabels();
    StartupShell().UpdateScaleMenu();
    StartupShell().UpdateOptionsMenu();
    OpenTraceCatalog();
    LoadAllDragTables();
    // A trace whose drag table is gone gets the first registered table.
    for (int t = 1; t <= 3; ++t) {
        TraceText& tableName = TraceInputs[static_cast<std::size_t>(t)][tf::DragTableName];
        ApplyDragTableLimits(tableName.str());
        if (ErrorCode <= 0) continue;
        const std::string first = DragTables[0].TableName;
        Host().MessageDlg("Error loading restart record for Trace " + std::to_string(t) + std::string(CrLf) +
                              std::string(CrLf) + "The " + tableName.str() + " drag table is not in a" +
                              std::string(CrLf) + "specified directory at startup.  The " + first + std::string(CrLf) +
                              "drag table will be used instead.",
                          TMsgDlgType::mtError, mbOK);
        tableName = first;
    }
    CalculatorOpen = false;
    InputsPreloaded = false;
    CalcMsgSuppressed = {};
    AskBcOption = true;
    SessionBcChoice = bcG1;
}
