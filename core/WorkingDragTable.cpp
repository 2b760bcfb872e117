// The working drag table: a ".dct" table extended and resampled, or a ".drg" custom
// function converted to the same quantity on a 10 f/s grid.
#include "WorkingDragTable.h"

#include "Constants.h"
#include "DragFileText.h"
#include "DragTables.h"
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

int ExtensionCount(int step) { return static_cast<int>(std::nearbyint(static_cast<double>(DragExtension) / step)); }

// Entries of the 10 f/s table from minVel to the first multiple of 10 f/s past maxVel;
// in 64 bits, as a damaged file's velocities can span the whole integer range.
long long ResampledCount(long long minVel, long long maxVel) { return maxVel < minVel ? 1 : (maxVel - minVel) / 10 + 2; }

// The highest table velocity accepted, far above any real one, so that the table's
// velocity arithmetic stays inside the integer range.
constexpr long long MaxTableVelocity = std::numeric_limits<int>::max() / 4;

void FailDragTable() {
    DragValueCount = DragMinVel = DragMaxVel = 0;
    LoadedDragTableName.clear();
    ErrorCode = 1;
}

void LoadDctTable(const DragTableMetaData& entry, const std::string& name) {
    const std::string path = ProgramFolder + TrimText(entry.FileName) + ".dct";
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
    DragValueCount = n;
    DragVelStep = step;
    DragFirstIndex = DragMinVel / step - 1;
    // The ratio of value to velocity continues linearly beyond the top of the table.
    const double vTop = static_cast<double>(n + DragFirstIndex) * step;
    if (vTop <= step) return FailDragTable();
    const double a = DragValues[static_cast<std::size_t>(n)] / vTop;
    const double b = a - DragValues[static_cast<std::size_t>(n - 1)] / (vTop - step);
    const int extension = ExtensionCount(step);
    for (int k = 1; k <= extension; ++k)
        DragValues[static_cast<std::size_t>(n + k)] =
            static_cast<float>((a + k * b) * (DragFirstIndex + n + k) * static_cast<double>(step));
    DragValueCount = n + extension;
    DragMaxVel = (DragValueCount + DragFirstIndex) * step;
    DragValues[static_cast<std::size_t>(DragValueCount + 1)] = DragValues[static_cast<std::size_t>(DragValueCount)];
    ResampleDragTable();
    LoadedDragTableName = name;
}

void LoadDrgFunction(const DragTableMetaData& entry, const std::string& name) {
    const std::string path =
        CustomDragFolders[static_cast<std::size_t>(std::clamp(entry.FolderIndex, 0, 9))].Folder + TrimText(entry.FileName) + ".drg";
    if (!PathExists(path)) return FailDragTable();
    std::vector<std::string> lines;
    if (!ReadTextLines(path, lines)) {
        Host().MessageDlg("Exception in Rerezaz LoadDragTable() DRG", TMsgDlgType::mtError, mbOK);
        return FailDragTable();
    }
    const bool cdFirst = entry.FormatCode == "CFM";
    const int topVelocity = entry.MaxVelocity + DragExtension;
    const double weight = entry.WeightKg;
    const double diameter = entry.DiameterM;
    const bool standardMach = entry.MachFlag == 1;

    int p = 0;
    std::vector<std::string> parts;
    for (std::size_t i = 1; i < lines.size() && !lines[i].empty(); ++i) {
        if (SplitDrgDataLine(lines[i], parts) != 2) continue;
        if (p == MaxCustomDragPoints) return FailDragTable(); // the file grew since it was registered
        const double first = TrimTextToFloat(FixDecimalSeparator(parts[0]), 0);
        const double second = TrimTextToFloat(FixDecimalSeparator(parts[1]), 0);
        CustomDragCd[static_cast<std::size_t>(p)] = cdFirst ? first : second;
        CustomDragMach[static_cast<std::size_t>(p)] = cdFirst ? second : first;
        ++p;
    }
    const int last = p - 1;
    // Without points or weight there is no drag to convert.
    if (last < 0 || weight <= 0) return FailDragTable();

    const double area = PiValue * (diameter / 2) * (diameter / 2);
    const double density = StdAirDensity * (standardMach ? 0.99 : 0.972);
    DragValues.fill(0.0f);
    int i = 0;
    for (int k = 10; k <= topVelocity / 10 && i < LastDragIndex - 1; ++k) {
        const double v = 10.0 * k;
        const double vm = v * MeterPerFootDbl * (SoundSpeedStd / SoundSpeedMetro);
        const double cd = CdAtMach(last, standardMach, v);
        const double deceleration = density * vm * vm * cd * area / (2 * weight);
        DragValues[static_cast<std::size_t>(++i)] = static_cast<float>(deceleration * FeetPerMeterDbl / v);
    }
    DragValueCount = i;
    DragVelStep = 10;
    DragFirstIndex = 9;
    DragMinVel = 100;
    DragMaxVel = (DragValueCount + 9) * 10;
    DragValues[static_cast<std::size_t>(DragValueCount + 1)] = DragValues[static_cast<std::size_t>(DragValueCount)];
    LoadedDragTableName = name;
}

} // namespace

bool DctTableFits(int valueCount, int minVel, int step) {
    if (step < 1 || valueCount < 1) return true; // refused later for its steps, not its size
    const int count = valueCount + ExtensionCount(step);
    if (count + 1 > LastDragIndex) return false;
    const long long firstIndex = minVel / step - 1;
    const long long top = (count + firstIndex) * static_cast<long long>(step);
    if (top > MaxTableVelocity || minVel < -MaxTableVelocity) return false;
    if (step <= 10) return true;
    return ResampledCount(minVel, top) + 1 <= LastDragIndex;
}

void LoadDragTable() {
    ErrorCode = 0;
    TextDecimalSep = '.';
    const std::string name = TraceInputs[static_cast<std::size_t>(CurrentTrace)][tf::DragTableName].str();
    if (!LoadedDragTableName.empty() && SameTextNoCase(name, LoadedDragTableName)) return;

    ApplyDragTableLimits(name);
    if (ErrorCode > 0 || TraceFieldMax[4] < 1) {
        Host().MessageDlg("ErrorCode: " + std::to_string(ErrorCode), TMsgDlgType::mtCustom, mbOK);
        ErrorCode = 1;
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

void ResampleDragTable() {
    if (DragVelStep <= 10) return;
    const int k = static_cast<int>(std::min<long long>(ResampledCount(DragMinVel, DragMaxVel), LastDragIndex - 1));
    std::array<float, DragValuesSize> resampled{};
    for (int j = 1; j <= k; ++j) resampled[static_cast<std::size_t>(j)] = InterpolateDragValue(DragMinVel + 10 * (j - 1));
    DragValueCount = k;
    DragVelStep = 10;
    DragFirstIndex = DragMinVel / 10 - 1;
    DragValues = resampled;
    DragValues[static_cast<std::size_t>(k + 1)] = DragValues[static_cast<std::size_t>(k)];
}

float InterpolateDragValue(int velocity) {
    const int step = DragVelStep > 0 ? DragVelStep : 10;
    // A velocity outside the table reads its nearest pair of entries, never past the array.
    const int j = std::clamp(velocity / step - DragFirstIndex, 0, LastDragIndex - 1);
    const double lo = DragValues[static_cast<std::size_t>(j)];
    const double hi = DragValues[static_cast<std::size_t>(j + 1)];
    return static_cast<float>(lo + (velocity - (j + DragFirstIndex) * static_cast<double>(step)) * (hi - lo) / step);
}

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
