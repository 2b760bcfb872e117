// The working drag table: a ".dct" table extended and resampled, or a ".drg" custom
// function converted to the same quantity on a 10 f/s grid.
#include "WorkingDragTable.h"

#include "Constants.h"
#include "DragFileText.h"
#include "DragTableBuild.h"
#include "DragTables.h"
#include "DrgPoints.h"
#include "GenRtn.h"
#include "Host.h"
#include "SettingsIni.h"
#include "SharedState.h"
#include "TextCompare.h"
#include "TextFiles.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

std::array<float, DragValuesSize> DragValues{};
int DragValueCount = 0;
int DragVelStep = 10;
int DragFirstIndex = 0;
int DragMinVel = 0, DragMaxVel = 0;
AnsiString LoadedDragTableName;
std::array<double, 501> CustomDragMach{};
std::array<double, 501> CustomDragCd{};

namespace {

constexpr int LastDragIndex = DragValuesSize - 1; // the highest entry, kept for the guard

// The highest table velocity accepted, far above any real one, so that the table's
// velocity arithmetic stays inside the integer range.
constexpr long long MaxTableVelocity = std::numeric_limits<int>::max() / 4;

// The working table as a span for the shared table arithmetic.
TDragTableSpan WorkingSpan() {
    TDragTableSpan span;
    span.Values = DragValues.data();
    span.LastIndex = LastDragIndex;
    span.Count = DragValueCount;
    span.Step = DragVelStep;
    span.FirstIndex = DragFirstIndex;
    span.MinVel = DragMinVel;
    span.MaxVel = DragMaxVel;
    return span;
}

void TakeSpan(const TDragTableSpan& span) {
    DragValueCount = span.Count;
    DragVelStep = span.Step;
    DragFirstIndex = span.FirstIndex;
    DragMinVel = span.MinVel;
    DragMaxVel = span.MaxVel;
}

void FailDragTable() {
    DragValueCount = DragMinVel = DragMaxVel = 0;
    LoadedDragTableName.clear();
    SharedState.ErrorCode = 1;
}

void LoadDctTable(const DragTableMetaData& entry, const std::string& name) {
    const std::string path = DragTableFilePath(entry);
    if (!PathExists(path)) return FailDragTable();
    std::vector<std::string> lines;
    if (!ReadTextLines(path, lines)) {
        Host().MessageDlg("Exception in Rerezaz LoadDragTable() DCT", TMsgDlgType::mtError, mbOK);
        return FailDragTable();
    }

    // The values of lines 4.. up to the first empty line.
    std::vector<float> values{0.0f};
    // Steps in 64 bits: two velocities of a damaged file can be further apart than an int holds.
    long long minStep = 32000, maxStep = 0;
    int previous = 0;
    for (std::size_t i = 3; i < lines.size() && !lines[i].empty(); ++i) {
        const int v = DctLineVelocity(lines[i]);
        if (i == 3) {
            DragMinVel = v;
        } else {
            minStep = std::min(minStep, static_cast<long long>(v) - previous);
            maxStep = std::max(maxStep, static_cast<long long>(v) - previous);
        }
        previous = v;
        DragMaxVel = v;
        values.push_back(TextToFloat(FixDecimalSeparator(DctLineValue(lines[i])), 0));
    }
    const int n = static_cast<int>(values.size()) - 1;
    if (minStep != maxStep || minStep < 1 || minStep > MaxTableVelocity || n < 3) return FailDragTable();
    const int step = static_cast<int>(minStep);
    if (!DctTableFits(n, DragMinVel, step)) return FailDragTable();

    DragValues.fill(0.0f);
    std::copy(values.begin(), values.end(), DragValues.begin());
    TDragTableSpan span = WorkingSpan();
    span.Count = n;
    span.Step = step;
    if (!ExtendAndResampleDct(span)) return FailDragTable();
    TakeSpan(span);
    LoadedDragTableName = name;
}

void LoadDrgFunction(const DragTableMetaData& entry, const std::string& name) {
    const std::string path = DragTableFilePath(entry);
    if (!PathExists(path)) return FailDragTable();
    std::vector<std::string> lines;
    if (!ReadTextLines(path, lines)) {
        Host().MessageDlg("Exception in Rerezaz LoadDragTable() DRG", TMsgDlgType::mtError, mbOK);
        return FailDragTable();
    }
    const bool cdFirst = entry.FormatCode == "CFM";
    const double weight = entry.WeightKg;

    // Points the registry's check would refuse: the file changed since it was registered.
    const TDrgPoints points = ReadDrgPoints(lines, cdFirst);
    if (points.Fault != TDrgFault::None) return FailDragTable();
    const int last = points.Count - 1;
    // Without points or weight there is no drag to convert.
    if (last < 0 || weight <= 0) return FailDragTable();

    // A function reaching past the working array is cut at its end.
    TDragTableSpan span = WorkingSpan();
    ConvertDrgFunction(entry, last, span);
    TakeSpan(span);
    LoadedDragTableName = name;
}

} // namespace

bool DctTableFits(int valueCount, int minVel, int step) { return DctTableFits(valueCount, minVel, step, LastDragIndex); }

void LoadDragTable() {
    SharedState.ErrorCode = 0;
    SharedState.TextDecimalSep = '.';
    const std::string name =
        SharedState.TraceInputs[static_cast<std::size_t>(SharedState.CurrentTrace)][tf::DragTableName].str();
    if (!LoadedDragTableName.empty() && SameTextNoCase(name, LoadedDragTableName)) return;

    ApplyDragTableLimits(name);
    if (SharedState.ErrorCode > 0 || SharedState.TraceFieldMax[4] < 1) {
        Host().MessageDlg("ErrorCode: " + std::to_string(SharedState.ErrorCode), TMsgDlgType::mtCustom, mbOK);
        SharedState.ErrorCode = 1;
        return;
    }
    const int i = FindDragTable(name);
    const DragTableMetaData* entry = i >= 0 ? &DragTables[static_cast<std::size_t>(i)] : nullptr;
    if (!entry || (entry->FileKind != 0 && entry->FileKind != 1)) {
        Host().MessageDlg("Not finding name \"" + name + "\".  Rerezaz LoadDragTable()", TMsgDlgType::mtError, mbOK);
        return FailDragTable();
    }
    // A table the registry found unusable is never loaded.
    if (entry->Status != 0) return FailDragTable();
    if (entry->FileKind == 0) LoadDctTable(*entry, name);
    else LoadDrgFunction(*entry, name);
}

float InterpolateDragValue(int velocity) { return DragSpanValueAt(WorkingSpan(), velocity); }

double CdAtMach(int lastIndex, bool standardMach, double velocity) {
    const double mach = velocity / (standardMach ? SoundSpeedStd : SoundSpeedMetro);
    const int last = std::min(lastIndex, MaxCustomDragPoints - 1);
    int lower = 0, upper = 0;
    for (int i = 0; i <= last; ++i) {
        if (mach < CustomDragMach[static_cast<std::size_t>(i)]) break;
        lower = i;
        upper = i == last ? i : i + 1;
    }
    const double m0 = CustomDragMach[static_cast<std::size_t>(lower)], m1 = CustomDragMach[static_cast<std::size_t>(upper)];
    const double t = m1 > m0 ? (mach - m0) / (m1 - m0) : 0;
    const double c0 = CustomDragCd[static_cast<std::size_t>(lower)], c1 = CustomDragCd[static_cast<std::size_t>(upper)];
    return c0 + (c1 - c0) * t;
}
