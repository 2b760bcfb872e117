// Program start-up: the shared records, the settings files, the restart file and the drag tables.
#include "MainInit.h"

#include "core/Constants.h"
#include "core/DragTables.h"
#include "core/FieldLimits.h"
#include "core/FileReplace.h"
#include "core/GenRtn.h"
#include "core/Host.h"
#include "core/ProgramState.h"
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
#include <map>
#include <vector>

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
        RemoveStaleTemporary(SharedState.ProgramFolder + std::string(name));
}

// "Trace 2", "Traces 1 and 3", "Traces 1, 2 and 3".
std::string TraceListText(const std::vector<int>& traces) {
    std::string text = traces.size() == 1 ? "Trace " : "Traces ";
    for (std::size_t i = 0; i < traces.size(); ++i) {
        if (i > 0) text += i + 1 == traces.size() ? " and " : ", ";
        text += std::to_string(traces[i]);
    }
    return text;
}

// One box for a damaged drag-function file, however many traces named it.
void ShowDamagedDragFile(const DragTableMetaData& entry, const std::vector<int>& traces, const std::string& first) {
    const std::string instead = first.empty() ? "No other drag table could be loaded."
                                              : TraceListText(traces) + " will use the " + first + " drag table instead.";
    Host().MessageDlg("This drag table file is damaged and cannot be used:" + std::string(CrLf) +
                          DragTableFilePath(entry) + std::string(CrLf) + std::string(CrLf) + instead,
                      TMsgDlgType::mtError, mbOK);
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
    // Flags, file modes, trace slots, calculator inputs and the views' state start from
    // their initial values; the drag-table registry is empty, its limit not yet told.
    ResetProgramState();
    FillRangeScaleTables();
    SetLocaleTexts(LocaleDecimalSep());
    SharedState.ProgramFolder = AddBackslash(programFolder);
    RemoveStaleTemporaries();
    ReadCustomDragFunctions();
    SharedState.HelpFolder = SharedState.ProgramFolder + "HelpFiles/";
    SharedState.ProductCaption = std::string(ProductName);
    Host().EndBusy(0);
    ReadClickUnits();
    StartupShell().BuildCustomUnitMenu();
    ReadRestartFile(std::string());
    RemoveStaleTemporary(TraceFileState.TraceFilePath.str());
    InitUnitsAndDragTables();
}

void InitUnitsAndDragTables() {
    TraceFileState.PrevTraceFilePath = TraceFileState.TraceFilePath;
    SetUnitLabels();
    StartupShell().UpdateScaleMenu();
    StartupShell().UpdateOptionsMenu();
    OpenTraceCatalog();
    LoadAllDragTables();
    // A trace whose drag table is gone or unusable gets the first table that loaded. A
    // damaged file is named once, with every trace that named it.
    std::map<int, std::vector<int>> damaged;
    std::string first;
    for (int t = 1; t <= 3; ++t) {
        TraceText& tableName = SharedState.TraceInputs[static_cast<std::size_t>(t)][tf::DragTableName];
        const TEngineStatus limits = ApplyDragTableLimits(tableName.str()).Status;
        const int found = FindDragTable(tableName.str());
        if (limits.Ok() && found >= 0 &&
            DragTableRegistry.DragTables[static_cast<std::size_t>(found)].Status == 0)
            continue;
        const int usable = FirstUsableDragTable();
        first = usable >= 0 ? DragTableRegistry.DragTables[static_cast<std::size_t>(usable)].TableName
                            : std::string();
        const int broken = FindDamagedDragFile(tableName.str());
        if (broken >= 0) {
            damaged[broken].push_back(t);
        } else {
            Host().MessageDlg("Error loading restart record for Trace " + std::to_string(t) + std::string(CrLf) +
                                  std::string(CrLf) + "The " + tableName.str() + " drag table is not in a" +
                                  std::string(CrLf) + "specified directory at startup.  The " + first +
                                  std::string(CrLf) + "drag table will be used instead.",
                              TMsgDlgType::mtError, mbOK);
        }
        tableName = first;
    }
    for (const auto& [entry, traces] : damaged)
        ShowDamagedDragFile(DragTableRegistry.DragTables[static_cast<std::size_t>(entry)], traces, first);
    SharedState.CalculatorOpen = false;
    RecalcState.CalcMsgSuppressed = {};
    ViewState.AskBcOption = true;
    ViewState.SessionBcChoice = bcG1;
}
