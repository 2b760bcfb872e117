#pragma once
// Importing a "Data Export" workbook of the Brenik Veltar 31 chronograph system: reading
// its setup and summary sheets, checking that the values a trace needs are there and
// plausible, and building and saving one or three complete trace records from them. The
// import dialog shows the form; everything it decides is here.
#include <array>
#include <string>
#include <vector>

// One label of a sheet and the value read for it.
struct DataFileAnyTab {
    bool Found = false;    // the label was found on its sheet
    bool HasValue = false; // a non-blank value was read for it
    std::string Label;
    int LabelRow = -1, LabelCol = -1;
    std::string Value; // the trimmed text of the value cell
    int ValueRow = -1, ValueCol = -1;
};

inline constexpr int SetupLabelCount = 16;   // entry 0 is the sheet's name
inline constexpr int SummaryLabelCount = 13; // entry 0 is the sheet's name
extern const std::array<const char*, SetupLabelCount> SetupLabels;
extern const std::array<bool, SetupLabelCount> SetupRequired;
extern const std::array<const char*, SummaryLabelCount> SummaryLabels;
extern const std::array<const char*, 4> TargetTypes;

// Indexes of ImportWanted and ImportValues.
enum TImportValue : int {
    ivVelAvg,
    ivVelHigh,
    ivVelLow,
    ivBCAvg,
    ivBCHigh,
    ivBCLow,
    ivGroupSize,
    ivRadialSD,
    ivVelSD
};

// The trace one save builds: its name and category, and the velocity and coefficient
// texts it takes from the export.
struct TImportTrace {
    std::string ImportName, ImportCategory, ImportVelocity, ImportBC;
};

// The import's work apart from its form.
class TVel31Import {
  public:
    std::string DataFileName; // the chosen file's name with its extension, without folder
    std::array<DataFileAnyTab, SetupLabelCount> SetupTabs;
    std::array<DataFileAnyTab, SummaryLabelCount> SummaryTabs;
    // The temperature, pressure, humidity and wind speed (by setup index 5..8) as the
    // record holds them: numbers in their fields' formats, taken by CheckExportData.
    std::array<std::string, SetupLabelCount> SetupNumbers;

    // What the last read found, reset by each read.
    int ImportError = 0;         // 0 or an error code 1..15
    int ImportMissingField = -1; // index of the missing setup label, -1 none
    // A cell that is there but holds no value of the kind its field needs (errors 6, 7
    // and 11..14): the field's name, the cell's text and what the text is not ("a number",
    // "a clock time"). Field empty when the error is of a missing or out-of-range value.
    struct TUnreadableCell {
        std::string Field, Value, Needed;
    } ImportUnreadable;
    int ImportMetric = -1;                  // 0 English, 1 metric, -1 not determined
    int ImportVelMin = 0, ImportVelMax = 0; // the drag table's velocity range in the export's units
    int ImportTargetType = -1;              // index of TargetTypes, -1 none
    bool ImportThreeTraces = false;         // the user's choice the file was read with
    std::array<bool, 9> ImportWanted{};     // by TImportValue
    std::array<std::string, 9> ImportValues;
    // Any value out of range; average, high, low velocity; average, high, low coefficient.
    std::array<bool, 7> ImportRangeFlags{};

    // Reads both sheets of the workbook into the tables; false with ImportError 1..5.
    bool ReadWorkbook(const std::string& path);
    // Checks the tables and takes the wanted values; false with ImportError 6..10.
    bool CheckExportData();
    // Reads and checks the file; ImportError 0 or 1..14 afterwards.
    void ReadExportFile(const std::string& path, bool threeTraces);
    // Saves the trace; false (ImportError 15) when the save failed, true also when the user
    // kept an existing trace.
    bool SaveImportedTrace(const TImportTrace& trace);
    // The average trace under `name`, and with three traces name + "+" (high values) and
    // name + "-" (low values), each only when the one before was saved.
    void SaveImportTraces(const std::string& name, const std::string& category);
    // TraceRecordBuf filled from the import for the trace.
    void BuildImportRecord(const TImportTrace& trace);
    std::string ImportErrorText(int code) const;

  private:
    void ResetImportState();
    void SetError(int code);
    // The cell of that field holds this text, which is not `needed`.
    void Unreadable(const std::string& field, const std::string& text, const char* needed = "a number");
    void ReadSetupSheet(const class TXlsReader& book, int sheet);
    void ReadSummarySheet(const class TXlsReader& book, int sheet);
};

// The text with the machine's decimal separator, as the record needs it: a comma or a
// point in a text without the machine's separator becomes it, and the text's separator
// is remembered in TextDecimalSep.
std::string LocalizeNumber(const std::string& text);
// A velocity of the export as the import checks it: its number, rounded to a whole unit
// (0 when the text is no number).
double ImportedVelocity(const std::string& text);
// The number a cell shows, with one of `units` after it left off; NaN when it shows none.
double CellNumber(const std::string& text, const std::vector<std::string>& units = {});
// A number of the export as the record's field of index n (record field + 1) holds it in
// the export's units: the text's number, alone or followed by one of `units` (the
// field's own unit, as a cell's format or a writer may add it: "45%", "68 F"), written in
// the field's format. Empty when the text is no such number, or when the number lies
// outside the field's limits or does not fit its `capacity` characters.
std::string ImportedNumber(const std::string& text, int n, bool metric, int capacity,
                           const std::vector<std::string>& units = {});
// The wind direction of the export as the program's clock text ("09:30"), from any time
// a cell can show: 12 or 24 hours, with or without seconds, with or without AM/PM, one or
// two digits of hours ("9:30:00 AM", "21:30", "09:30:15 pm"). Empty when the text is no
// time of day.
std::string ImportedClock(const std::string& text);
// The trace name proposed for an export file: its name without extension, for three
// traces without trailing "-", "+" and "_" (room is kept for the suffixes).
std::string ProposeTraceName(const std::string& dataFileName, bool threeTraces);
