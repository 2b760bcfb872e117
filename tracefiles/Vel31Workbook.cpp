// Reading and checking a Veltar 31 Data Export workbook.
#include "Vel31Import.h"

#include "FileHelpers.h"
#include "core/DragTables.h"
#include "core/FieldLimits.h"
#include "core/GenRtn.h"
#include "core/SharedState.h"
#include "core/TextCompare.h"
#include "platform/xls/XlsReader.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>

const std::array<const char*, SetupLabelCount> SetupLabels = {"Test Setup",
                                                              "Test:",
                                                              "Location:",
                                                              "Operator:",
                                                              "Test Date:",
                                                              "Temperature:",
                                                              "Station Pressure:",
                                                              "Humidity:",
                                                              "Wind Speed:",
                                                              "Wind Direction:",
                                                              "Drag Function:",
                                                              "Test Note:",
                                                              "ScrA to ScrC:",
                                                              "Unit 2 Type:",
                                                              "mph",
                                                              "mps"};
const std::array<bool, SetupLabelCount> SetupRequired = {
    false, true, false, false, false, true, true, true, true, true, true, false, true, true, false, false};
const std::array<const char*, SummaryLabelCount> SummaryLabels = {
    "Test Summary", "VelAC",      "B.C.",      "Horz.", "Avg",    "SD",   "High",
    "Low",          "Group Size", "Radial SD", "BCAvg", "BCHigh", "BCLow"};
const std::array<const char*, 4> TargetTypes = {"None", "Fly-over Target", "Impact Target", "Square Target"};

namespace {

enum TSetupIndex : int {
    suTest = 1,
    suTemperature = 5,
    suWindSpeed = 8,
    suWindDirection = 9,
    suDragFunction = 10,
    suTargetType = 13,
    suMph = 14,
    suMps = 15
};
enum TSummaryIndex : int {
    smVelAC = 1,
    smBC,
    smHorz,
    smAvg,
    smSD,
    smHigh,
    smLow,
    smGroupSize,
    smRadialSD,
    smBCAvg,
    smBCHigh,
    smBCLow
};

// The summary entry of each value, by TImportValue.
constexpr std::array<int, 9> Entry = {smAvg,   smHigh,      smLow,      smBCAvg, smBCHigh,
                                      smBCLow, smGroupSize, smRadialSD, smSD};
// The velocities and coefficients as the range errors name them.
constexpr std::array<const char*, 6> RangeValueNames = {"Avg velocity", "High velocity", "Low velocity",
                                                        "Avg BC",       "High BC",       "Low BC"};

template <std::size_t N>
void ResetTabs(std::array<DataFileAnyTab, N>& tabs, const std::array<const char*, N>& labels) {
    for (std::size_t i = 0; i < N; ++i) {
        tabs[i] = DataFileAnyTab();
        tabs[i].Label = labels[i];
    }
}

// Every filled cell whose trimmed text equals one of labels 1.. records its place; a label
// found twice keeps the later cell.
template <std::size_t N>
void FindLabels(const TXlsReader& book, int sheet, std::array<DataFileAnyTab, N>& tabs) {
    for (const TXlsCell& cell : book.Cells(sheet)) {
        const std::string text = TrimBlanks(std::string(cell.Text));
        for (std::size_t i = 1; i < N; ++i) {
            if (!SameTextNoCase(text, tabs[i].Label)) continue;
            tabs[i].Found = true;
            tabs[i].LabelRow = cell.Row;
            tabs[i].LabelCol = cell.Col;
            break;
        }
    }
}

template <std::size_t N>
void ReadValues(const TXlsReader& book, int sheet, std::array<DataFileAnyTab, N>& tabs) {
    for (std::size_t i = 1; i < N; ++i) {
        DataFileAnyTab& tab = tabs[i];
        if (!tab.Found || tab.ValueRow < 0 || tab.ValueCol < 0) continue;
        tab.Value = TrimBlanks(book.CellText(sheet, tab.ValueRow, tab.ValueCol));
        tab.HasValue = !tab.Value.empty();
    }
}

// A setup number (setup index 5..8) as its record field holds it, with the units a cell
// may show beside it: those the program shows for the field, and the export's own.
struct TSetupNumber {
    int field, capacity;
    std::vector<std::string> english, metric; // longest first: a degree sign is not left behind
};

// The field and the units of setup number i (temperature .. wind speed).
const TSetupNumber& SetupNumberField(int i) {
    static const std::string degree = "\xB0"; // Windows-1252, as the cells read
    static const TSetupNumber numbers[] = {
        {tf::Temperature, 5, {degree + "F", "F"}, {degree + "C", "C"}},
        {tf::Pressure, 5, {"inHg", "in"}, {"mmHg", "mm"}},
        {tf::Humidity, 3, {"%"}, {"%"}},
        {tf::WindSpeed, 5, {"mph"}, {"m/s", "mps"}},
    };
    return numbers[i - suTemperature];
}

std::string SetupNumber(int i, const std::string& text, bool metric) {
    const TSetupNumber& f = SetupNumberField(i);
    return ImportedNumber(text, f.field + 1, metric, f.capacity, metric ? f.metric : f.english);
}

// The cell shows no number at all (rather than one its field cannot take).
bool SetupNoNumber(int i, const std::string& text, bool metric) {
    const TSetupNumber& f = SetupNumberField(i);
    return std::isnan(CellNumber(text, metric ? f.metric : f.english));
}

} // namespace

void TVel31Import::Unreadable(const std::string& field, const std::string& text, const char* needed) {
    ImportUnreadable = {field, TrimBlanks(text), needed};
}

void TVel31Import::ResetImportState() {
    ImportError = 0;
    ImportMissingField = -1;
    ImportUnreadable = {};
    ImportMetric = -1;
    ImportVelMin = ImportVelMax = 0;
    ImportTargetType = -1;
    ImportWanted.fill(false);
    ImportValues.fill(std::string());
    ImportRangeFlags.fill(false);
}

void TVel31Import::SetError(int code) {
    if (ImportError == 0) ImportError = code;
}

void TVel31Import::ReadSetupSheet(const TXlsReader& book, int sheet) {
    FindLabels(book, sheet, SetupTabs);
    for (std::size_t i = 1; i < SetupTabs.size(); ++i) {
        DataFileAnyTab& tab = SetupTabs[i];
        if (!tab.Found) continue;
        tab.ValueRow = tab.LabelRow;
        tab.ValueCol = tab.LabelCol + 1;
    }
    ReadValues(book, sheet, SetupTabs);
}

void TVel31Import::ReadSummarySheet(const TXlsReader& book, int sheet) {
    FindLabels(book, sheet, SummaryTabs);
    auto& t = SummaryTabs;
    // A value cell lies in the row of its label and the column of its heading.
    const auto place = [&t](int entry, int rowOf, int colOf) {
        if (!t[rowOf].Found || !t[colOf].Found) return;
        t[entry].ValueRow = t[rowOf].LabelRow;
        t[entry].ValueCol = t[colOf].LabelCol;
    };
    for (int entry : {smAvg, smSD, smHigh, smLow})
        place(entry, entry, smVelAC);
    for (int entry : {smGroupSize, smRadialSD})
        place(entry, entry, smHorz);
    for (auto [entry, row] : {std::pair{smBCAvg, smAvg}, {smBCHigh, smHigh}, {smBCLow, smLow}}) {
        t[entry].Found = true;
        place(entry, row, smBC);
    }
    ReadValues(book, sheet, SummaryTabs);
}

bool TVel31Import::ReadWorkbook(const std::string& path) {
    ImportError = 0;
    if (!FileExists(path)) {
        ImportError = 1;
        return false;
    }
    // Read under a shared lock: a file another program holds exclusively cannot be opened.
    const TFileHandle file = OpenFile(path, SharedState.OpenModeRead);
    TXlsReader book;
    const TXlsOpenResult opened = file.IsOpen() ? book.OpenFile(file.Fd()) : TXlsOpenResult::NotOpened;
    if (opened != TXlsOpenResult::Opened) {
        ImportError = opened == TXlsOpenResult::Damaged ? 3 : 2;
        return false;
    }
    ResetTabs(SetupTabs, SetupLabels);
    ResetTabs(SummaryTabs, SummaryLabels);
    int setup = -1, summary = -1;
    bool setUpData = false;
    for (int s = 0; s < book.SheetCount() && !setUpData; ++s) {
        const std::string name = TrimBlanks(book.SheetName(s));
        if (SameTextNoCase(name, SetupLabels[0]))
            setup = s;
        else if (SameTextNoCase(name, SummaryLabels[0]))
            summary = s;
        else
            setUpData = SameTextNoCase(name, "Set Up Data");
    }
    if (setUpData)
        ImportError = 5;
    else if (setup < 0 || summary < 0)
        ImportError = 4;
    if (ImportError != 0) return false;
    ReadSetupSheet(book, setup);
    ReadSummarySheet(book, summary);
    return true;
}

bool TVel31Import::CheckExportData() {
    ResetImportState();
    SetupNumbers.fill(std::string());
    // The numbers are read in the units the export says it has; an export that says
    // neither or both fails on its units below.
    const bool metric = SetupTabs[suMps].Found && !SetupTabs[suMph].Found;
    for (int i = 1; i < SetupLabelCount; ++i) {
        const DataFileAnyTab& tab = SetupTabs[static_cast<std::size_t>(i)];
        bool usable = tab.Found && tab.HasValue && !TrimBlanks(tab.Value).empty();
        // A wind direction that is no time of day is as good as none: the engine would
        // read it as a head wind. A number the record cannot hold as one ("45%" as a
        // text, "1.00E+30" cut to five characters) would reach the engine as 0.
        if (usable && i == suWindDirection) usable = !ImportedClock(tab.Value).empty();
        if (usable && i >= suTemperature && i <= suWindSpeed) {
            SetupNumbers[static_cast<std::size_t>(i)] = SetupNumber(i, tab.Value, metric);
            usable = !SetupNumbers[static_cast<std::size_t>(i)].empty();
        }
        if (!SetupRequired[static_cast<std::size_t>(i)] || usable) continue;
        SetError(6);
        ImportMissingField = i;
        const std::string label = SetupLabels[static_cast<std::size_t>(i)];
        if (tab.HasValue && i >= suTemperature && i <= suWindSpeed && SetupNoNumber(i, tab.Value, metric))
            Unreadable(label, tab.Value);
        else if (tab.HasValue && i == suWindDirection)
            Unreadable(label, tab.Value, "a clock time");
        break;
    }
    const bool mph = SetupTabs[suMph].Found, mps = SetupTabs[suMps].Found;
    if (mph != mps)
        ImportMetric = mps ? 1 : 0;
    else
        SetError(9);

    const int table = FindDragTable(TrimBlanks(SetupTabs[suDragFunction].Value));
    if (table < 0) {
        SetError(10);
    } else {
        const DragTableMetaData& entry = DragTableRegistry.DragTables[static_cast<std::size_t>(table)];
        ImportVelMax = entry.MaxVelocity;
        ImportVelMin = entry.MinVelocity;
        if (ImportMetric == 1) {
            ImportVelMax = static_cast<int>(std::nearbyint(ImportVelMax * 0.3048));
            ImportVelMin = static_cast<int>(std::nearbyint(ImportVelMin * 0.3048));
        }
    }
    if (ImportError != 0) return false;

    const std::string target = TrimBlanks(SetupTabs[suTargetType].Value);
    for (std::size_t i = 0; i < TargetTypes.size(); ++i)
        if (SameTextNoCase(target, TargetTypes[i])) ImportTargetType = static_cast<int>(i);
    if (ImportTargetType < 0) {
        ImportError = 8;
        return false;
    }

    ImportWanted.fill(true);
    if (ImportTargetType == 0) // "None": no coefficients, no group
        for (int v : {ivBCAvg, ivBCHigh, ivBCLow, ivGroupSize, ivRadialSD})
            ImportWanted[static_cast<std::size_t>(v)] = false;
    if (ImportTargetType == 2) // "Impact Target": no group
        for (int v : {ivGroupSize, ivRadialSD})
            ImportWanted[static_cast<std::size_t>(v)] = false;

    for (std::size_t v = 0; v < Entry.size(); ++v) {
        if (!ImportWanted[v]) continue;
        const DataFileAnyTab& tab = SummaryTabs[static_cast<std::size_t>(Entry[v])];
        if (!tab.HasValue) {
            if (v <= ivBCLow) {
                ImportError = 7;
                return false;
            }
            continue;
        }
        if (v >= ivGroupSize) {
            // The group and the velocity spread are numbers of load-data fields.
            const auto field = v == ivGroupSize  ? tf::GroupSize
                               : v == ivRadialSD ? tf::GroupRSD
                                                 : tf::VelocitySD;
            ImportValues[v] = ImportedNumber(tab.Value, field + 1, metric, 6);
            if (ImportValues[v].empty()) {
                ImportError = 7;
                if (std::isnan(CellNumber(tab.Value)))
                    Unreadable(SummaryLabels[static_cast<std::size_t>(Entry[v])], tab.Value);
                return false;
            }
            continue;
        }
        ImportValues[v] = LocalizeNumber(tab.Value);
        bool out = false;
        if (v <= ivVelLow) {
            const double velocity = ImportedVelocity(ImportValues[v]);
            out = velocity > ImportVelMax || velocity < ImportVelMin;
        } else if (v <= ivBCLow) {
            const float bc = TextToFloat(ImportValues[v], 0);
            out = bc >= 9.999f || bc < 0.001f;
        }
        if (out) {
            ImportRangeFlags[0] = true;
            ImportRangeFlags[1 + v] = true;
        }
    }
    return true;
}

void TVel31Import::ReadExportFile(const std::string& path, bool threeTraces) {
    if (!ReadWorkbook(TrimBlanks(path)) || !CheckExportData()) return;
    ImportThreeTraces = threeTraces;
    if (!ImportRangeFlags[0]) return;
    // The codes in the order they are reported, each with its values (first to last); a
    // high or low value counts only for three traces. The first value out of range names
    // the error when it is no number at all.
    const struct {
        int code;
        TImportValue first, last;
    } codes[] = {
        {11, ivVelAvg, ivVelAvg}, {12, ivVelHigh, ivVelLow}, {13, ivBCAvg, ivBCAvg}, {14, ivBCHigh, ivBCLow}};
    for (const auto& c : codes) {
        if (c.first != c.last && !threeTraces) continue;
        for (int v = c.first; v <= c.last; ++v) {
            if (!ImportRangeFlags[static_cast<std::size_t>(1 + v)]) continue;
            ImportError = c.code;
            const auto at = static_cast<std::size_t>(v);
            // Read as the range check reads it.
            if (std::isnan(TextToFloat(ImportValues[at], std::numeric_limits<float>::quiet_NaN())))
                Unreadable(RangeValueNames[at], SummaryTabs[static_cast<std::size_t>(Entry[at])].Value);
            return;
        }
    }
}

double CellNumber(const std::string& text, const std::vector<std::string>& units) {
    std::string t = TrimBlanks(text);
    for (const std::string& unit : units)
        if (t.size() > unit.size() && SameTextNoCase(t.substr(t.size() - unit.size()), unit)) {
            t = TrimBlanks(t.substr(0, t.size() - unit.size()));
            break;
        }
    return TrimTextToFloat(LocalizeNumber(t), std::numeric_limits<double>::quiet_NaN());
}

std::string ImportedNumber(const std::string& text, int n, bool metric, int capacity,
                           const std::vector<std::string>& units) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    const double value = CellNumber(text, units);
    if (std::isnan(value)) return {};
    const TFieldFormat f = TraceFieldFormatIn(n, metric);
    const std::string s = FormatFixed(value, f.Width, f.Decimals);
    const double shown = TrimTextToFloat(s, none);
    if (std::isnan(shown) || shown < f.Min || shown > f.Max || static_cast<int>(s.size()) > capacity)
        return {};
    return s;
}

double ImportedVelocity(const std::string& text) {
    return std::nearbyint(TextToFloat(text, 0));
}

std::string ImportedClock(const std::string& text) {
    const std::string s = TrimBlanks(text);
    std::size_t at = 0;
    // One or two digits at `at`.
    const auto number = [&s, &at](int& value) {
        const std::size_t start = at;
        value = 0;
        while (at < s.size() && at - start < 2 && std::isdigit(static_cast<unsigned char>(s[at])))
            value = value * 10 + (s[at++] - '0');
        return at > start;
    };
    int hour = 0, minute = 0, second = 0;
    if (!number(hour) || at >= s.size() || s[at++] != ':' || !number(minute)) return {};
    if (at < s.size() && s[at] == ':') {
        ++at;
        if (!number(second)) return {};
        if (at < s.size() && s[at] == '.') // fractions of a second
            for (++at; at < s.size() && std::isdigit(static_cast<unsigned char>(s[at]));)
                ++at;
    }
    const std::string mark = UpperText(TrimBlanks(s.substr(at)));
    const bool twelveHours = mark == "AM" || mark == "PM" || mark == "A" || mark == "P";
    if (!twelveHours && !mark.empty()) return {};
    if (minute > 59 || second > 59 || (twelveHours ? hour < 1 || hour > 12 : hour > 23)) return {};
    // A clock face has 12 hours: 21:30 and 9:30 PM point where 9:30 does; 0:00 is 12:00.
    char clock[8];
    std::snprintf(clock, sizeof clock, "%02d:%02d", hour % 12 == 0 ? 12 : hour % 12, minute);
    return clock;
}

std::string LocalizeNumber(const std::string& text) {
    std::string t = TrimBlanks(text);
    if (t.empty() || t.find(SharedState.DecimalSep) != std::string::npos) return t;
    for (char sep : {',', '.'}) {
        const std::size_t at = t.find(sep);
        if (at == std::string::npos) continue;
        SharedState.TextDecimalSep = sep;
        t[at] = SharedState.DecimalSep;
        break;
    }
    return t;
}
