// The chronograph import apart from its form, against Data Export workbooks written by
// xlwt from fixtures/MakeVel31Exports.py.
#include "TraceFilesFixture.h"

#include "core/DragTables.h"
#include "core/GenRtn.h"
#include "core/TraceAtmosphere.h"
#include "tracefiles/RecordBytes.h"
#include "tracefiles/Vel31Import.h"

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace {

std::string Export(const std::string& name) {
    return std::string(QM_VEL31_EXPORTS) + "/" + name;
}

class Vel31ImportTest : public TraceFilesTest {
  protected:
    TVel31Import import;

    void SetUp() override {
        TraceFilesTest::SetUp();
        WriteDatabase({});
        // One drag table with the velocity range the range checks use.
        ClearDragTables();
        DragTableRegistry.DragTables[0].TableName = "G1";
        DragTableRegistry.DragTables[0].MinVelocity = 100;
        DragTableRegistry.DragTables[0].MaxVelocity = 5000;
        DragTableRegistry.DragTables[0].Status = 0;
    }
    // Reads and checks an export as the import button does.
    int ReadExport(const std::string& name, bool threeTraces) {
        import.DataFileName = name;
        import.ReadExportFile(Export(name), threeTraces);
        return import.ImportError;
    }
    // Record `recno` of the database, as stored.
    std::string Stored(int recno, int offset, int capacity) const {
        const auto db = ReadBytes("TraceDB.Dat");
        return rec::GetText(db.data() + (recno - 1) * TraceRecordSize, offset, capacity);
    }
};

// An export grown far past its workbook (64 GiB, sparse, so that it costs no disk) is read
// as its workbook, without reading the file into memory; 64 GiB of nothing is no workbook.
TEST_F(Vel31ImportTest, AHugeFileIsReadOnlyAsFarAsItsWorkbook) {
    constexpr off_t Huge = off_t{64} << 30;
    const struct {
        const char* from; // the export it starts as ("": an empty file)
        int code;
    } cases[] = {{"Range day 3.xls", 0}, {"", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(*c.from ? c.from : "nothing");
        const std::string path = dir.file("Huge.xls");
        std::filesystem::remove(path);
        if (*c.from)
            std::filesystem::copy_file(Export(c.from), path);
        else
            dir.write("Huge.xls", "");
        ASSERT_EQ(::truncate(path.c_str(), Huge), 0);
        import.DataFileName = "Huge.xls";
        import.ReadExportFile(path, false);
        EXPECT_EQ(import.ImportError, c.code);
        if (c.code == 0) {
            EXPECT_EQ(import.ImportValues[0], "2850");
        }
        std::filesystem::remove(path);
    }
}

TEST_F(Vel31ImportTest, ErrorCodesOfTheChecks) {
    const struct {
        const char* file;
        bool three;
        int code;
    } cases[] = {
        {"Range day 3.xls", false, 0},
        {"Range day 3.xls", true, 0},
        {"Metric export.xls", true, 0},
        {"None.xls", true, 0},
        {"Impact Target.xls", true, 0},
        {"Square Target.xls", true, 0},
        {"Only summary coefficients.xls", true, 0}, // "None" needs no group values
        {"Missing.xls", false, 1},
        {"Not a workbook.xls", false, 2},
        {"No setup tab.xls", false, 4},
        {"Set up data.xls", false, 5},
        {"No humidity.xls", false, 6},
        {"No average.xls", false, 7},
        {"Paper target.xls", false, 8},
        {"Both units.xls", false, 9},
        {"No units.xls", false, 9},
        {"Unknown drag.xls", false, 10},
        {"Fast average.xls", false, 11},
        {"Fast high.xls", true, 12},
        {"Fast high.xls", false, 0}, // a high value out of range does not stop one trace
        {"Big coefficient.xls", false, 13},
        {"Tiny low coefficient.xls", true, 14},
        {"Tiny low coefficient.xls", false, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadExport(c.file, c.three), c.code) << c.file << (c.three ? " x3" : "");
    ReadExport("No humidity.xls", false);
    EXPECT_EQ(import.ImportMissingField, 7);
    EXPECT_EQ(import.ImportErrorText(6),
              "Missing required Setup data.  Field name: Humidity:\r\nNo humidity.xls may be damaged.");
}

// A required cell that is there but holds no number (the wind direction: no clock time)
// is named with what it holds, not reported as missing or out of range; a cell that is
// missing, or a number out of range, keeps its own text.
TEST_F(Vel31ImportTest, ACellThatIsNoNumberIsNamed) {
    const struct {
        const char* file;
        int code;
        const char* text;
        bool three = false;
    } cases[] = {
        {"Temperature word.xls", 6,
         "Setup data is not a number.  Field name: Temperature:  Value: warm\r\nTemperature word.xls may be damaged."},
        {"Clock word.xls", 6,
         "Setup data is not a clock time.  Field name: Wind Direction:  Value: East\r\nClock word.xls may be damaged."},
        {"Group size word.xls", 7,
         "Summary data is not a number.  Field name: Group Size  Value: n/a\r\nGroup size word.xls may be damaged."},
        {"Average word.xls", 11,
         "Summary data is not a number.  Field name: Avg velocity  Value: fast\r\nAverage word.xls may be damaged."},
        {"Low velocity word.xls", 12,
         "Summary data is not a number.  Field name: Low velocity  Value: slow\r\nLow velocity word.xls may be damaged.",
         true},
        {"Coefficient word.xls", 13,
         "Summary data is not a number.  Field name: Avg BC  Value: #N/A\r\nCoefficient word.xls may be damaged."},
        {"High coefficient word.xls", 14,
         "Summary data is not a number.  Field name: High BC  Value: n/a\r\nHigh coefficient word.xls may be damaged.",
         true},
        {"No humidity.xls", 6, "Missing required Setup data.  Field name: Humidity:\r\nNo humidity.xls may be damaged."},
        {"No average.xls", 7, "Missing required Summary data.\r\nNo average.xls may be damaged."},
        {"Fast average.xls", 11,
         "Avg velocity in Summary data is missing or out of range.\r\nFast average.xls may be damaged."},
        {"Tiny low coefficient.xls", 14,
         "High or Low BC in Summary data is missing or out of range.\r\nTiny low coefficient.xls may be damaged.",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_EQ(ReadExport(c.file, c.three), c.code);
        EXPECT_EQ(import.ImportErrorText(c.code), c.text);
    }
}

TEST_F(Vel31ImportTest, DamagedWorkbookCannotBeRead) {
    std::filesystem::copy_file(Export("Range day 3.xls"), dir.file("Damaged.xls"));
    auto content = ReadBytes("Damaged.xls");
    // The record after the workbook's first BOF claims more than any record may hold.
    const std::vector<std::uint8_t> bof = {0x09, 0x08, 0x10, 0x00, 0x00, 0x06, 0x05, 0x00};
    const auto at = std::search(content.begin(), content.end(), bof.begin(), bof.end());
    ASSERT_NE(at, content.end());
    at[22] = at[23] = 0xFF;
    WriteBytes("Damaged.xls", content);
    import.DataFileName = "Damaged.xls";
    import.ReadExportFile(dir.file("Damaged.xls"), false);
    EXPECT_EQ(import.ImportError, 3);
    // Held by another program: cannot be opened.
    HeldFile held(dir.file("Damaged.xls"));
    import.ReadExportFile(dir.file("Damaged.xls"), false);
    EXPECT_EQ(import.ImportError, 2);
}

TEST_F(Vel31ImportTest, ValuesTakenFromBothSheets) {
    ASSERT_EQ(ReadExport("Range day 3.xls", true), 0);
    EXPECT_EQ(import.ImportMetric, 0);
    EXPECT_EQ(import.ImportTargetType, 1);
    EXPECT_EQ(import.ImportVelMin, 100);
    EXPECT_EQ(import.ImportVelMax, 5000);
    // The group values in their fields' format (one decimal), as the load data show them.
    const std::array<std::string, 9> values = {"2850",  "2871", "2829", "0.452", "0.46",
                                               "0.441", "1.3",  "0.3",  "12.5"};
    EXPECT_EQ(import.ImportValues, values);
    EXPECT_EQ(import.SetupTabs[5].Value, "68");
    EXPECT_EQ(import.SetupTabs[9].Value, "3:00");
    EXPECT_EQ(import.SetupTabs[5].LabelCol + 1, import.SetupTabs[5].ValueCol);

    // Metric: the drag table's range in meters per second.
    ASSERT_EQ(ReadExport("Metric export.xls", false), 0);
    EXPECT_EQ(import.ImportMetric, 1);
    EXPECT_EQ(import.ImportVelMax, 1524);
    EXPECT_EQ(import.ImportVelMin, 30);

    // "None" drops the coefficients and the group, "Impact Target" the group.
    ASSERT_EQ(ReadExport("None.xls", false), 0);
    EXPECT_EQ(import.ImportValues[ivBCAvg], "");
    EXPECT_EQ(import.ImportValues[ivGroupSize], "");
    ASSERT_EQ(ReadExport("Impact Target.xls", false), 0);
    EXPECT_EQ(import.ImportValues[ivBCAvg], "0.452");
    EXPECT_EQ(import.ImportValues[ivGroupSize], "");
}

TEST(Vel31Texts, LocalizeNumber) {
    const struct {
        char sep;
        const char* text;
        const char* result;
        char textSep; // TextDecimalSep afterwards, 0 unchanged
    } cases[] = {
        {'.', " 0,452 ", "0.452", ','},   {'.', "0.452", "0.452", 0}, {'.', "2850", "2850", 0},
        {',', "0.452", "0,452", '.'},     {',', "0,452", "0,452", 0}, {'.', "", "", 0},
        {'.', "1,234,5", "1.234,5", ','},
    };
    for (const auto& c : cases) {
        SharedState.DecimalSep = c.sep;
        SharedState.TextDecimalSep = 'x';
        EXPECT_EQ(LocalizeNumber(c.text), c.result) << c.text;
        EXPECT_EQ(SharedState.TextDecimalSep, c.textSep ? c.textSep : 'x') << c.text;
    }
    SharedState.DecimalSep = '.';
}

TEST(Vel31Texts, ProposeTraceName) {
    const struct {
        const char* file;
        bool three;
        const char* name;
    } cases[] = {
        {"Range day 3.xls", false, "Range day 3"},
        {"Load-7+.xls", true, "Load-7"},
        {"Load-7+.xls", false, "Load-7+"},
        {"Load 7 _-.xls", true, "Load 7 _"},                          // stops at 16 characters or fewer
        {"Twenty five characters!.xls", true, "Twenty five charact"}, // the extension was cut off
        {"Twenty five characters!.xls", false, "Twenty five characte"},
        {"A long test name__-+.xls", true, "A long test name"},
        {"noextension", false, "noextension"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProposeTraceName(c.file, c.three), c.name) << c.file;
}

TEST_F(Vel31ImportTest, SavesOneOrThreeCompleteTraces) {
    ASSERT_EQ(ReadExport("Range day 3.xls", true), 0);
    import.SaveImportTraces("  Load 7 ", " Range ");
    EXPECT_EQ(import.ImportError, 0);
    EXPECT_EQ(TraceFileState.TracesSaved, 3);
    const struct {
        int recno;
        const char* name;
        const char* velocity;
        const char* bc;
    } traces[] = {
        {1, "Load 7", "2850", "0.452"}, {2, "Load 7+", "2871", "0.460"}, {3, "Load 7-", "2829", "0.441"}};
    for (const auto& t : traces) {
        EXPECT_EQ(TrimBlanks(Stored(t.recno, trec::Name, 20)), t.name);
        LoadTrace(1, t.recno);
        EXPECT_EQ(SharedState.TraceInputs[1][tf::MuzzleVel].str(), t.velocity) << t.name;
        EXPECT_EQ(SharedState.TraceInputs[1][tf::BC].str(), t.bc) << t.name;
    }
    // The fixed defaults and the setup values of an English export.
    LoadTrace(1, 1);
    const std::pair<int, const char*> fields[] = {
        {tf::Category, "Range"},
        {tf::SightAdj, "5.0"},
        {tf::VitalZone, "6.0"},
        {tf::BulletWgt, "100"},
        {tf::Temperature, "68"},
        {tf::Pressure, "29.50"},
        {tf::Humidity, "40"},
        {tf::WindSpeed, "5"},
        {tf::WindClock, "03:00"},
        {tf::DragTableName, "G1"},
        {tf::Source, "Brenik Veltar 31"},
        {tf::VelocitySD, "12.5"},
        {tf::GroupSize, "1.3"},
        {tf::GroupRSD, "0.3"},
        {tf::BarrelLen, "24.0"},
        {tf::Caliber, ""},
    };
    for (const auto& [field, text] : fields)
        EXPECT_EQ(SharedState.TraceInputs[1][field].str(), text) << field;
    EXPECT_EQ(SharedState.TraceNotes[1].str(), "Ten shots, cold bore first");
    EXPECT_EQ(SharedState.TraceLegends[1].str(), "Load 7");
    EXPECT_EQ(SharedState.SpinDriftInputs[1][1].str(), "11.00");
}

TEST_F(Vel31ImportTest, MetricExportIntoAnEnglishProgram) {
    ASSERT_EQ(ReadExport("Metric export.xls", false), 0);
    import.SaveImportTraces("Metric", "Test");
    EXPECT_EQ(import.ImportError, 0);
    const auto db = ReadBytes("TraceDB.Dat");
    EXPECT_EQ(db[trec::MetricFlag], 0); // saved from the program's own units
    LoadTrace(1, 1);
    EXPECT_EQ(SharedState.TraceInputs[1][tf::MuzzleVel].str(), "2851");  // 869 m/s
    EXPECT_EQ(SharedState.TraceInputs[1][tf::BulletWgt].str(), "100.0"); // 6.479 g
    EXPECT_EQ(SharedState.TraceInputs[1][tf::VitalZone].str(), "6.0");   // 15.24 cm
    EXPECT_EQ(SharedState.TraceInputs[1][tf::Temperature].str(), "68");  // 20 C
}

// A Data Export that LibreOffice saved after reading its sheets as text (written by
// fixtures/MakeLibreOfficeExport.py): it keeps the wind clock "9:00" as the time 0.375 with
// the format "hh:mm:ss AM/PM", the test date as a date and the other numbers in the
// general format. Each cell reads as LibreOffice shows it, and the trace gets the clock
// 9 o'clock (a full cross wind), not 0.375 o'clock (almost a head wind).
TEST_F(Vel31ImportTest, LibreOfficeWorkbookReadsAsItShows) {
    import.DataFileName = "LibreOffice export.xls";
    import.ReadExportFile(std::string(QM_FIXTURES) + "/LibreOffice export.xls", true);
    ASSERT_EQ(import.ImportError, 0);
    EXPECT_EQ(import.SetupTabs[9].Value, "09:00:00 AM");
    EXPECT_EQ(import.SetupTabs[4].Value, "2026-06-14");
    EXPECT_EQ(import.SetupTabs[12].Value, "15");
    // The group values in their fields' format (one decimal), as the load data show them.
    const std::array<std::string, 9> values = {"2850",  "2871", "2829", "0.452", "0.46",
                                               "0.441", "1.3",  "0.3",  "12.5"};
    EXPECT_EQ(import.ImportValues, values);

    import.SaveImportTraces("Load 7", "Range");
    ASSERT_EQ(TraceFileState.TracesSaved, 3);
    LoadTrace(1, 1);
    const std::pair<int, const char*> fields[] = {
        {tf::MuzzleVel, "2850"}, {tf::BC, "0.452"},   {tf::Temperature, "68"}, {tf::Pressure, "29.50"},
        {tf::Humidity, "40"},    {tf::WindSpeed, "5"}, {tf::WindClock, "09:00"},
    };
    for (const auto& [field, text] : fields)
        EXPECT_EQ(SharedState.TraceInputs[1][field].str(), text) << field;
    EXPECT_NEAR(TraceHeadWind(SharedState.TraceInputs[1], false), 0, 0.01);
}

// A number that its cell's format would take past the largest double ("0%" of 1E+308) or
// below the smallest (5E-324 in exponent form) reads in the general form or as the small
// number it is; the import goes on and the note keeps what the cell showed.
TEST_F(Vel31ImportTest, ExtremeNumbersInFormattedCells) {
    ASSERT_EQ(ReadExport("Extreme numbers.xls", false), 0);
    EXPECT_EQ(import.SetupTabs[2].Value, "4.94E-324");
    EXPECT_EQ(import.SetupTabs[3].Value, "1E+300");
    import.SaveImportTraces("Extreme", "");
    ASSERT_EQ(TraceFileState.TracesSaved, 1);
    EXPECT_EQ(TrimBlanks(Stored(1, trec::Notes, 255)), "1E+308");
    EXPECT_EQ(TrimBlanks(Stored(1, 47, 5)), "2850");
}

// The wind direction as each writer's time format shows it is stored as the program's
// clock text for that time (a 12-hour clock face); what is no time of day is refused,
// since the engine would take it for a head wind.
TEST_F(Vel31ImportTest, WindClockOfEveryTimeForm) {
    const struct {
        const char* file;
        const char* clock; // stored; empty: refused
    } cases[] = {
        {"Clock h-mm-ss AM-PM.xls", "09:30"},   // "9:30:00 AM"
        {"Clock h-mm AM-PM.xls", "09:00"},      // "9:00 PM"
        {"Clock hh-mm-ss am-pm.xls", "03:00"},  // "03:00:00 pm"
        {"Clock h-mm a-p.xls", "12:30"},        // "12:30 p"
        {"Clock midnight AM-PM.xls", "12:00"},  // "12:00:00 AM"
        {"Clock h-mm.xls", "07:30"},            // "7:30"
        {"Clock 24 hours.xls", "10:30"},        // "22:30"
        {"Clock hh-mm-ss.xls", "01:00"},        // "01:00:00"
        {"Clock midnight.xls", "12:00"},        // "0:00:00"
        {"Clock seconds fraction.xls", "03:00"}, // "3:00:00.00"
        {"Clock text.xls", "04:00"},
        {"Clock text pm.xls", "04:15"},
        {"Clock number.xls", ""}, // "3"
        {"Clock word.xls", ""},
        {"Clock elapsed.xls", ""}, // "36:00"
        {"Clock date.xls", ""},    // "6/14/26 9:00"
    };
    int saved = 0;
    for (const auto& c : cases) {
        const bool refused = *c.clock == 0;
        ASSERT_EQ(ReadExport(c.file, false), refused ? 6 : 0) << c.file;
        if (refused) {
            EXPECT_EQ(import.ImportMissingField, 9) << c.file;
            continue;
        }
        import.SaveImportTraces("Clock " + std::to_string(++saved), "");
        ASSERT_EQ(import.ImportError, 0) << c.file;
        EXPECT_EQ(Stored(saved, 106, 5), c.clock) << c.file;
        LoadTrace(1, saved);
        EXPECT_EQ(SharedState.TraceInputs[1][tf::WindClock].str(), c.clock) << c.file;
    }
    EXPECT_EQ(import.ImportErrorText(6), "Setup data is not a clock time.  Field name: Wind Direction:  Value: "
                                         "6/14/26 9:00\r\nClock date.xls may be damaged.");
}

// The record holds the numbers the checks passed, as the trace fields write them, not
// the first characters of the export's texts.
TEST_F(Vel31ImportTest, StoresTheCheckedNumbersInTheFieldFormats) {
    ASSERT_EQ(ReadExport("Exponents.xls", true), 0);
    import.SaveImportTraces("Exponents", "");
    ASSERT_EQ(TraceFileState.TracesSaved, 3);
    const std::array<std::pair<const char*, const char*>, 3> stored = {
        std::pair{"2850", "0.452"}, {"2871", "0.460"}, {"2829", "0.441"}};
    for (int recno = 1; recno <= 3; ++recno) {
        const auto& [velocity, bc] = stored[static_cast<std::size_t>(recno - 1)];
        EXPECT_EQ(TrimBlanks(Stored(recno, 47, 5)), velocity) << recno;
        EXPECT_EQ(TrimBlanks(Stored(recno, 41, 5)), bc) << recno;
    }
}

TEST_F(Vel31ImportTest, CommaCoefficientAndNoCoefficient) {
    ASSERT_EQ(ReadExport("Comma.xls", false), 0);
    import.SaveImportTraces("Comma", "");
    EXPECT_EQ(Stored(1, 41, 5), "0.452");
    ASSERT_EQ(ReadExport("None.xls", true), 0);
    import.SaveImportTraces("No target", "");
    EXPECT_EQ(TraceFileState.TracesSaved, 4);
    for (int recno = 2; recno <= 4; ++recno)
        EXPECT_EQ(Stored(recno, 41, 5), "0.001") << recno;
}

TEST_F(Vel31ImportTest, ExistingNameAsksAndNoKeepsIt) {
    WriteDatabase({"Load 7+"});
    ASSERT_EQ(ReadExport("Range day 3.xls", true), 0);
    TraceFileState.TracesSaved = 0;
    host.answers = {mrNo};
    import.SaveImportTraces("Load 7", "");
    EXPECT_EQ(host.messages.at(0).text, "Trace already exists; overwrite it?");
    EXPECT_EQ(TraceFileState.TracesSaved, 2); // the average and the low trace
    EXPECT_EQ(import.ImportError, 0);
    LoadTrace(1, 1);
    EXPECT_NE(SharedState.TraceInputs[1][tf::Source].str(), "Brenik Veltar 31"); // kept as it was

    // A database that cannot be written: code 15, nothing after the failed trace.
    std::filesystem::remove(DatabasePath());
    TraceFileState.TracesSaved = 0;
    import.SaveImportTraces("Load 8", "");
    EXPECT_EQ(import.ImportError, 15);
    EXPECT_EQ(TraceFileState.TracesSaved, 0);
}

// Workbooks that LibreOffice saved with number formats of the user's own in the setup
// cells, or with units typed into text cells (fixtures/MakeLibreOfficeFormats.py): each
// number is stored in its field's format, or the record is refused with the message that
// names the field. No text reaches the trace that the engine would read as 0.
TEST_F(Vel31ImportTest, FormattedAndUnitCellsAreNumbersOrRefused) {
    const struct {
        const char* file;
        int missing; // setup index named by the refusal, 0 for none
        const char* shown; // the value a refusal names as no number, nullptr for a number
        const char *temperature = "", *pressure = "", *humidity = "", *wind = "";
    } cases[] = {
        {"Formats accepted.xls", 0, nullptr, "68", "29.50", "45", "5"},    // "68 F", "45%", "5.00E+00"
        {"Formats unit texts.xls", 0, nullptr, "68", "29.92", "45", "10"}, // "68 \xB0F", "29.92 inHg", "45 %", "10 mph"
        {"Formats exponent wind.xls", 8, nullptr},                         // "1.00E+30"
        {"Formats currency pressure.xls", 6, "$29.92"},
        {"Formats percent temperature.xls", 5, "68%"},
        {"Formats unit text humidity.xls", 7, "45 RH"},
    };
    int saved = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        import.DataFileName = c.file;
        import.ReadExportFile(std::string(QM_FIXTURES) + "/" + c.file, false);
        if (c.missing) {
            ASSERT_EQ(import.ImportError, 6);
            const std::string field = SetupLabels[static_cast<std::size_t>(c.missing)];
            EXPECT_EQ(import.ImportErrorText(6),
                      (c.shown ? "Setup data is not a number.  Field name: " + field + "  Value: " + c.shown
                               : "Missing required Setup data.  Field name: " + field) +
                          "\r\n" + c.file + " may be damaged.");
            continue;
        }
        ASSERT_EQ(import.ImportError, 0);
        TraceFileState.TracesSaved = 0;
        import.SaveImportTraces("Formats " + std::to_string(++saved), "");
        ASSERT_EQ(TraceFileState.TracesSaved, 1);
        host.clear();
        LoadTrace(1, saved);
        EXPECT_TRUE(host.messages.empty()) << host.lastText();
        const TTraceInputRec& t = SharedState.TraceInputs[1];
        EXPECT_EQ(t[tf::Temperature].str(), c.temperature);
        EXPECT_EQ(t[tf::Pressure].str(), c.pressure);
        EXPECT_EQ(t[tf::Humidity].str(), c.humidity);
        EXPECT_EQ(t[tf::WindSpeed].str(), c.wind);
        EXPECT_NEAR(TraceHeadWind(t, false), 0, 0.01); // a 3 o'clock wind
    }
    EXPECT_EQ(saved, 2);
}

// A metric export's velocity is converted from its full value: 823.4 m/s is 2701 f/s (its
// whole 823 m/s would be 2700). A metric program stores it as the field shows it.
TEST_F(Vel31ImportTest, MetricVelocityConvertedFromItsFullValue) {
    for (const bool metricProgram : {false, true}) {
        SCOPED_TRACE(metricProgram ? "metric program" : "English program");
        SetUnits(metricProgram, metricProgram);
        WriteDatabase({});
        ASSERT_EQ(ReadExport("Metric tenths.xls", true), 0);
        TraceFileState.TracesSaved = 0;
        import.SaveImportTraces("Tenths", "");
        ASSERT_EQ(TraceFileState.TracesSaved, 3);
        const std::array<const char*, 3> english = {"2701", "2724", "2676"}, metric = {"823", "830", "816"};
        for (int recno = 1; recno <= 3; ++recno) {
            LoadTrace(1, recno);
            EXPECT_EQ(SharedState.TraceInputs[1][tf::MuzzleVel].str(),
                      (metricProgram ? metric : english)[static_cast<std::size_t>(recno - 1)])
                << recno;
        }
    }
}

} // namespace
