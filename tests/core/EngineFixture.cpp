#include "EngineFixture.h"

#include "core/Constants.h"
#include "core/DragTables.h"
#include "core/EngineState.h"
#include "core/FieldLimits.h"
#include "core/GenRtn.h"
#include "core/ProgramState.h"
#include "core/SettingsIni.h"
#include "core/SharedState.h"
#include "core/TraceComputation.h"
#include "core/TraceNumbers.h"
#include "core/WorkingDragTable.h"

#include <filesystem>

namespace {

std::string Number(double value, int decimals) { return FormatFixed(value, 15, decimals); }

} // namespace

EngineTest::EngineTest() {
    for (const char* name : {"G1.dct", "G7.dct"})
        std::filesystem::copy_file(std::string(QM_PROGRAM_DIR) + "/" + name, dir.file(name));
    SelectUnits(false, false);
}

EngineTest::~EngineTest() {
    WorkingDragTable.LoadedDragTableName.clear();
    ResetEngineState();
    ResetProgramState();
}

void EngineTest::SelectUnits(bool metric, bool rangeInMeters) {
    ResetProgramState();
    ResetEngineState();
    SharedState.MetricUnits = metric;
    SharedState.RangeInMeters = rangeInMeters;
    SharedState.RangeScale = 5;
    SharedState.TraceNeedsRecalc = {};
    SetFieldFormatsAndLimits();
    SelectSightUnit();
    SetUnitLabels();
    FillRangeScaleTables();
    SharedState.ProgramFolder = dir.folder();
    for (auto& slot : DragFunctionsIni.CustomDragFolders)
        slot = {};
    DragFunctionsIni.CustomDragActive = false;
    LoadAllDragTables();
}

void EngineTest::SetField(int slot, int field, const std::string& text) {
    SharedState.TraceInputs[slot][field] = text;
}

void EngineTest::SetTypicalTrace(int slot, int findMode) {
    TTraceInputRec& rec = SharedState.TraceInputs[slot];
    rec = {};
    const bool m = SharedState.MetricUnits;
    rec[tf::TraceName] = "Typical";
    rec[tf::BC] = "0.462";
    rec[tf::DragTableName] = "G1";
    rec[tf::MuzzleVel] = m ? Number(2650 * 0.3048, 3) : "2650";
    rec[tf::BulletWgt] = m ? Number(168 / GrainPerGram, 6) : "168";
    rec[tf::SightHeight] = m ? Number(1.5 * 2.54, 3) : "1.5";
    rec[tf::ZeroRange] = SharedState.RangeInMeters ? Number(100 * 0.9144, 4) : "100";
    rec[tf::SightAdj] = "0";
    rec[tf::VitalZone] = m ? Number(6 * 2.54, 2) : "6";
    rec[tf::Altitude] = "0";
    rec[tf::Temperature] = m ? "15" : "59";
    rec[tf::Pressure] = m ? Number(29.92 * 25.4, 3) : "29.92";
    rec[tf::Humidity] = "0";
    rec[tf::WindSpeed] = "0";
    rec[tf::WindClock] = "3:00";
    rec[tf::RangeSlope] = "0";
    rec[tf::ZeroOffset] = "0";
    for (int f : {tf::BandVel1, tf::BandVel2, tf::BandVel3, tf::BandVel4}) rec[f] = "0";
    for (int f : {tf::BandBC2, tf::BandBC3, tf::BandBC4, tf::BandBC5}) rec[f] = "0.001";
    SharedState.TraceFindModes[slot] = static_cast<TFindMode>(findMode);
    auto& spin = SharedState.SpinDriftInputs[slot];
    spin[1] = m ? "25.4" : "10";
    spin[2] = m ? "31.34" : "1.234";
    spin[3] = m ? "7.823" : "0.308";
    spin[4] = "90";
    spin[5] = "45";
    SharedState.SpinDriftOn[slot] = SharedState.CoriolisOn[slot] = false;
    SharedState.TwistRight[slot] = true;
}

TEngineStatus EngineTest::Compute(int slot) {
    return CalcCurrentTrace(slot, SharedState.TraceFindModes[static_cast<std::size_t>(slot)]);
}

TEngineStatus EngineTest::ComputeFull(int slot) {
    if (slot < static_cast<int>(SharedState.TraceNeedsRecalc.size())) SharedState.TraceNeedsRecalc[slot] = 1;
    return Compute(slot);
}
