// The texts the table views' exports share: the trace parameter block byte for byte
// (Windows-1252, TAB cells, CR LF lines) in its variants, the file-name token of trace
// names and the free numbered name of a text export.
#include "core/EngineState.h"
#include "core/ExportText.h"
#include "core/FieldLimits.h"
#include "core/PrintState.h"
#include "core/ProgramState.h"
#include "core/SharedState.h"
#include "core/TextFiles.h"
#include "support/TempFolder.h"
#include "support/TypicalTrace.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace {

class ExportTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgramState();
        ResetEngineState();
        SetFieldFormatsAndLimits();
        SelectSightUnit();
        SetUnitLabels();
        FillTypicalTrace(2);
        SharedState.TraceInputs[2][tf::TraceName] = "Caf\xE9 Load 7mm"; // a name with a character above 127
        SharedState.SpinDriftOn[2] = true;
        SharedState.CoriolisOn[2] = true;
        EngineState.TraceCloseZero[2] = 27.25;
        EngineState.TraceMPBR[2] = 281.4;
        SharedState.TraceFindModes[2] = fmPointBlank;
    }
    void TearDown() override {
        ResetEngineState();
        ResetProgramState();
    }
    // The block against a golden file of the fixtures.
    void ExpectGolden(const std::string& name, const TTraceBlockParts& parts) {
        std::string block;
        WriteTraceParamsText(2, block, parts);
        const std::string path = std::string(QM_FIXTURES) + "/" + name;
        if (std::getenv("QM_WRITE_GOLDEN")) std::ofstream(path, std::ios::binary) << block;
        std::string golden;
        ASSERT_TRUE(ReadFileText(path, golden)) << path;
        EXPECT_EQ(block, golden) << name;
    }
};

TEST_F(ExportTextTest, ParameterBlocksByteForByte) {
    ExpectGolden("TraceParamsReport.txt", {.CloseZero = true}); // close zero with the point-blank range
    SharedState.SpinDriftOn[2] = SharedState.CoriolisOn[2] = false;
    ExpectGolden("TraceParamsExamine.txt", {.NumberedHeading = true}); // "Trace 2:", no close zero, no spin or Coriolis rows
}

TEST_F(ExportTextTest, CloseZeroLineOnlyForTheReportAndAboveHalfAUnit) {
    struct Case {
        bool report;
        double closeZero;
        TFindMode mode;
        const char* expected; // the block's last line, "" when there is no close-zero line
    } cases[] = {
        {true, 27.25, fmPointBlank, "\tClose Zeroed  Rng:\t27.3\tyards\t6.0 in vital zone MPBR:\t281\tyards\r\n"},
        {true, 27.25, fmSightAdj, "\tClose Zeroed  Rng:\t27.3\tyards\r\n"},
        {true, 0.5, fmPointBlank, ""},
        {false, 27.25, fmPointBlank, ""},
    };
    for (const Case& c : cases) {
        EngineState.TraceCloseZero[2] = c.closeZero;
        SharedState.TraceFindModes[2] = c.mode;
        std::string block;
        WriteTraceParamsText(2, block, {.CloseZero = c.report});
        const std::size_t last = block.rfind("\r\n", block.size() - 3);
        const std::string line = block.substr(last + 2);
        EXPECT_EQ(line.rfind("\tClose", 0) == 0 ? line : std::string(), c.expected);
    }
}

// The file is Windows-1252: its degree sign is 0xB0, which every Windows-1252 tool and
// LibreOffice show as "°" (0xF8 showed "ø").
TEST_F(ExportTextTest, TemperatureUnitCarriesTheWindows1252DegreeSign) {
    for (const bool metric : {false, true}) {
        SharedState.MetricUnits = metric;
        SetUnitLabels();
        std::string block;
        WriteTraceParamsText(2, block, {});
        const std::string unit = metric ? "\xB0" "C" : "\xB0" "F";
        EXPECT_NE(block.find("\tTemperature:\t59\t" + unit + "\r\n"), std::string::npos) << metric;
        EXPECT_EQ(block.find('\xF8'), std::string::npos) << metric;
    }
}

TEST(FileNameToken, ReplacesWhatCannotStandInAFileName) {
    const std::pair<const char*, const char*> cases[] = {
        {"7mm Rem. Mag 162/3", "7mm_RemD_Mag_162S3"},
        {"a*b\\c:d?e<f>g|h", "aAbBcCdQeLfGgPh"},
        {"", ""},
        {"Caf\xE9", "Caf\xE9"},
    };
    for (auto [text, token] : cases) EXPECT_EQ(FileNameToken(text), token) << text;
}

TEST(FreeExportName, FirstNumberWithoutAFile) {
    TempFolder folder;
    EXPECT_EQ(FreeExportName(folder.folder(), "Report."), folder.folder() + "Report.001");
    for (int i = 1; i <= 4; ++i) folder.write("Report.00" + std::to_string(i), "x");
    EXPECT_EQ(FreeExportName(folder.folder(), "Report."), folder.folder() + "Report.005");
    EXPECT_EQ(FreeExportName(folder.folder(), "Chart."), folder.folder() + "Chart.001");
    for (int i = 5; i <= 999; ++i) folder.write("Report." + std::to_string(1000 + i).substr(1), "");
    EXPECT_EQ(FreeExportName(folder.folder(), "Report."), folder.folder() + "Report.000");
}

} // namespace
