#include "TraceFilesFixture.h"

#include "core/DesktopSettings.h"
#include "core/GenRtn.h"
#include "core/ViewSettings.h"
#include "core/ViewState.h"
#include "tracefiles/RecordBytes.h"
#include "tracefiles/RestartFile.h"
#include "tracefiles/RestartSettings.h"

namespace {

class RestartSettingsTest : public TraceFilesTest {
protected:
    void SetUp() override {
        TraceFilesTest::SetUp();
        SetDefaultSettings();
        host.clear();
    }
    std::vector<std::uint8_t> Settings() const {
        const auto file = ReadBytes("Restart.Qkw");
        return std::vector<std::uint8_t>(file.begin() + RestartSettingsOffset, file.end());
    }
};

// Every setting of the record with a value of its own, none of them a default.
void SetDistinctSettings() {
    int next = 11;
    const auto n = [&next] { return next++; };
    DesktopSettings.MetricAtNextStart = SharedState.MetricUnits = true;
    DesktopSettings.RangeInMetersAtNextStart = SharedState.RangeInMeters = true;
    SharedState.RangeScale = 7;
    RestartState.RestartCarried = {n(), {n(), n(), n(), n()}, 70000, "carried text", 200};
    TraceFileState.TraceFilePath = "/somewhere/else/Traces.dat";
    for (TColor* c : {&DesktopSettings.ActiveEditColor, &DesktopSettings.FrameWindowColor, &DesktopSettings.ChartWindowColor, &DesktopSettings.ExamineWindowColor,
                      &DesktopSettings.GraphWindowColor, &DesktopSettings.AmmoDataWindowColor, &DesktopSettings.ReportWindowColor, &DesktopSettings.TraceWindowColor,
                      &DesktopSettings.EditBoxColor, &ViewSettings.TravisorWindowColor})
        *c = 0x00102030u + static_cast<TColor>(n());
    DesktopSettings.ShowHints = false;
    ViewState.MOACDFC = ViewState.MOADrop = ViewState.MOAPath = ViewState.MOAWindDrift = true;
    DesktopSettings.MainWindowState = 2;
    for (TPlacement* p :
         {&DesktopSettings.MainPlacement, &ViewSettings.AbDataPlacement, &ViewSettings.ChartPlacement,
          &ViewSettings.ExaminePlacement, &ViewState.ReportPlacement, &ViewSettings.GraphPlacement,
          &ViewSettings.TravisorPlacement, &DesktopSettings.TraceWinPlacement[1], &DesktopSettings.TraceWinPlacement[2],
          &DesktopSettings.TraceWinPlacement[3], &ViewSettings.DragToolSettings.Bounds,
          &ViewSettings.BoresightSettings.Bounds, &ViewSettings.GraphPlusSettings.Bounds})
        *p = {n(), n(), 300 + n(), 200 + n()};
    RestartState.ProgramVersionText = VersionDigits();
    DesktopSettings.PrintBandingIndex = 3;
    DesktopSettings.PrintMargins = {50, 60, 80, 90};
    DesktopSettings.PrintPortrait = false;
    SharedState.SightAdjUnit = SightUnitIPHY;
    ViewState.ReportMaxIncrements = 100000;
    DesktopSettings.PrintAllowSetup = false;
    ViewState.PrintInColor = true;
    DesktopSettings.PrintPreview = false;
    ViewState.ExamineQuantity = 3;
    ViewState.ExamineIncrement = 4;
    ViewState.ChartIncrement = 5;
    ViewState.ReportIncrement = 6;
    ViewState.ReportHeadingOrder = {1, 2, 3, 4, 5, 6, 7, 8, 0};
    ViewState.GraphType = 2;
    ViewState.GraphRange = 3;
    ViewState.GraphMagnify = 4;
    ViewState.GraphTitleColor = 20;
    ViewState.GraphTraceColors = {0, 21, 22, 23};
    ViewState.GraphGridColor = 24;
    ViewState.GraphAxisLineColor = 25;
    ViewState.GraphAxisLabelColor = 26;
    ViewState.GraphLegendColor = 27;
    ViewState.GraphTraceOn = {false, false, true, false};
    ViewState.GraphGrid = ViewState.GraphCrosshair = ViewState.GraphSymbols = false;
    ViewState.GraphTitle = "Bullet Drop";
    DesktopSettings.ColorScheme = 0;
    ViewState.GraphPrintSize = 4;
    ViewState.GraphPrintLeft = 1.25f;
    ViewState.GraphPrintTop = 0.75f;
    DesktopSettings.ViewWinStates = {0, 2, 0, 2, 0, 2, 2};
    DesktopSettings.ViewWasOpen = {true, false, true, false, true, false, true};
    ViewSettings.TravisorUpdateDelay = 750;
    ViewSettings.TravisorColors = {0, 1, 2, 3, 4};
    ViewSettings.TravisorPlotTrace = {false, false, true, false};
    ViewSettings.TravisorUseGraphColors = ViewSettings.TravisorWindScale = ViewSettings.TravisorPlotPaths =
        ViewSettings.TravisorStrikeAreas = ViewSettings.TravisorZeroLock = false;
    ViewSettings.TravisorDisplayTab = 5;
    ViewSettings.TravisorStrikeRadius = 100;
    ViewSettings.TravisorTargetSize = ViewSettings.TravisorTargetSizeSaved = 12;
    ViewSettings.TravisorWindageAdj = -400;
    ViewSettings.TravisorTargetRange = 3000;
    ViewSettings.TravisorSettingsMark = {'Z', 'Z', 'X', 'z'};
    DesktopSettings.AutoRestoreDesktop = false;
    DesktopSettings.TraceNotMinimized = {0, 0, 1, 0};
    DesktopSettings.TraceWasOpen = {false, true, false, true};
    ViewState.MagMultBcChecked = ViewState.MagnifyBulletChecked = DesktopSettings.UseCustomHeading = true;
    DesktopSettings.CustomPrintHeading = "My own heading";
    RestartState.RestartBuild = ProgramBuild;

    auto& d = ViewSettings.DragToolSettings;
    d.WindowState = 2;
    d.OpenAtRestore = true;
    d.SpareColor1 = 0;
    d.SpareColor2 = 8421504;
    d.Title = "A title of my own";
    d.ShowTitle = d.ShowLegend = d.ShowGrid = d.VelocityAsMach = false;
    d.TraceActive = {false, false, true, false};
    d.VelRangeTab = 2;
    d.LeftTab = 3;
    d.MaxTrackMax = 5000;
    d.MaxTrackMin = 300;
    d.MaxTrackPos = 4000;
    d.MinTrackMax = 5500;
    d.MinTrackMin = 250;
    d.MinTrackPos = 600;
    d.MachBars = true;
    d.InvertVelocity = d.UseTraceName = d.UseGraphColors = false;
    d.TraceColors = {0, 7, 8, 9};

    ViewState.ChartTrace = 2;
    ViewSettings.TravisorTrace = 3;
    ViewState.ReportTrace = 2;
    ViewState.ExamineLeftCol = ViewState.ExamineSavedLeftCol = 9;
    auto& b = ViewSettings.BoresightSettings;
    b.WindowState = 2;
    b.OpenAtRestore = true;
    b.Trace = 3;
    b.SpareColor1 = 0;
    b.SpareColor2 = 8421504;
    b.Ranges = {TBoresightRange{}, TBoresightRange{1234, 200}, TBoresightRange{5678, 300}, TBoresightRange{9012, 400}};

    auto& g = ViewSettings.GraphPlusSettings;
    g.WindowState = 0;
    g.OpenAtRestore = true;
    g.XAxis = 1;
    g.TraceShown = {false, true, false, true};
    g.Kind = 7;
    g.SliderPos = 12;
    g.SliderPage = 34;
    ViewSettings.ShowClassicViews = false;
    g.MachBars = true;
    g.Grid = false;
    g.CursorColor = 1;
    g.GridHeaderColor = 2;
    g.GridColor = 3;
    g.SliderColor = 4;
    g.LegendColor = 6;
    g.CursorWidth = 3;
    g.MachBarSize = 5;
    g.CursorOn = true;
    g.CursorPos = 437.125;
    g.TOFInSeconds = g.ZeroLine = false;
    g.MachIndex = 16;
}

TEST_F(RestartSettingsTest, DefaultRestartFileLayout) {
    WriteRestartFile("");
    const auto file = ReadBytes("Restart.Qkw");
    ASSERT_EQ(file.size(), 4096u);
    const std::uint8_t* s = file.data() + RestartSettingsOffset;
    EXPECT_EQ(rec::GetText(s, 243, 7), "6.8.3");
    EXPECT_EQ(s[0], 0);
    EXPECT_EQ(rec::GetInt16(s, 2), 4);
    EXPECT_EQ(rec::GetInt16(s, 4), 3);
    EXPECT_EQ(rec::GetText(s, 6, 124), dir.folder() + "TraceDB.Dat");
    EXPECT_EQ(rec::GetUInt32(s, 131), 0xFF000005u);
    EXPECT_EQ(rec::GetUInt32(s, 135), 0xFF000010u);
    EXPECT_EQ(rec::GetUInt32(s, 159), 0xFF00000Fu);
    EXPECT_EQ(rec::GetUInt32(s, 163), 0xFF000005u);
    const int placements[][5] = {{171, 0, 0, 639, 479},   {179, 5, 1, 612, 390},   {195, 10, 30, 470, 292},
                                 {203, 30, 180, 580, 205}, {211, 20, 60, 470, 293}, {385, 5, 1, 614, 390},
                                 {405, 5, 1, 620, 525},   {552, 20, 60, 470, 293}, {751, 10, 10, 500, 500},
                                 {793, 10, 10, 600, 500}};
    for (const auto& p : placements)
        for (int i = 0; i < 4; ++i) EXPECT_EQ(rec::GetInt16(s, p[0] + 2 * i), p[i + 1]) << p[0];
    const int traceWindows[] = {2, 218, 434, 1, 1, 1, 214, 214, 214, 414, 414, 414};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(rec::GetInt16(s, 219 + 2 * i), traceWindows[i]);
    const int order[] = {7, 4, 2, 8, 3, 6, 1, 5, 9};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(rec::GetInt16(s, 283 + 2 * i), order[i]);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(s + 456), 4), "ZZXz");
    EXPECT_EQ(rec::GetUInt32(s, 422), 255u);
    EXPECT_EQ(rec::GetUInt32(s, 426), 32768u);
    EXPECT_EQ(rec::GetUInt32(s, 430), 16711680u);
    EXPECT_EQ(rec::GetUInt32(s, 441), 14155775u);
    EXPECT_EQ(rec::GetInt16(s, 420), 250);
    EXPECT_EQ(rec::GetText(s, 329, 55), "Bullet Velocity");
    EXPECT_EQ(rec::GetSingle(s, 397), 2.0f);
    EXPECT_EQ(rec::GetInt32(s, 260), 30);
    EXPECT_EQ(rec::GetInt16(s, 550), 2);
    EXPECT_EQ(rec::GetText(s, 571, 120), "Drag vs. Velocity");
    EXPECT_EQ(rec::GetUInt32(s, 563), 0u);
    EXPECT_EQ(rec::GetUInt32(s, 567), 8421504u);
    EXPECT_EQ(rec::GetUInt32(s, 768), 8421504u);
    EXPECT_EQ(rec::GetInt32(s, 784), 50);
    EXPECT_EQ(rec::GetInt16(s, 788), 100);
    EXPECT_EQ(rec::GetDouble(s, 830), -1.0);
    EXPECT_EQ(s[812], 1);
    for (int i : {268, 269, 270, 271, 474, 475, 549}) EXPECT_EQ(s[i], 0) << i;
    for (int i = 842; i < 1024; ++i) EXPECT_EQ(s[i], 0) << i;
    for (int t = 1; t <= 3; ++t) {
        const std::uint8_t* r = file.data() + (t - 1) * 1024;
        EXPECT_EQ(rec::GetText(r, trec::Name, 20), "Default Trace " + std::to_string(t));
        EXPECT_EQ(rec::GetText(r, trec::Marker, 4), "QKW1");
        EXPECT_EQ(rec::GetText(r, 47, 5), "1000");
    }
}

// A start without a restart file gives the view records the values a fresh record starts
// with, so that the table's defaults and the records' cannot drift apart.
TEST_F(RestartSettingsTest, TheTablesDefaultsAreTheViewRecordsOwn) {
    TViewState expected;
    // The table defaults the grid's column together with the saved one it is read into; a
    // start with a readable file leaves it at 0 until the grid scrolls.
    expected.ExamineLeftCol = 1;
    EXPECT_TRUE(ViewState == expected);
    EXPECT_TRUE(ViewSettings == TViewSettings{});
}

TEST_F(RestartSettingsTest, EverySettingSurvivesWriteAndRead) {
    SetDistinctSettings();
    StoreRestartSettings();
    const auto written = RestartState.RestartSettingsBuf;
    WriteRestartFile("");
    SetDefaultSettings();
    ReadRestartFile("");
    EXPECT_TRUE(SharedState.MetricUnits);
    EXPECT_EQ(ViewSettings.TravisorTargetSizeSaved, 12);
    EXPECT_EQ(ViewState.ExamineSavedLeftCol, 9);
    EXPECT_EQ(ViewSettings.GraphPlusSettings.CursorPos, 437.125);
    EXPECT_EQ(ViewSettings.GraphPlusSettings.ScaleAtSave, 0);
    EXPECT_EQ(TraceFileState.TraceFilePath.str(), dir.folder() + "TraceDB.Dat"); // the stored one does not exist
    // What the record is written from after reading.
    DesktopSettings.RangeInMetersAtNextStart = SharedState.RangeInMeters;
    ViewSettings.TravisorTargetSize = ViewSettings.TravisorTargetSizeSaved;
    ViewState.ExamineLeftCol = ViewState.ExamineSavedLeftCol;
    TraceFileState.TraceFilePath = "/somewhere/else/Traces.dat";
    StoreRestartSettings();
    for (int i = 0; i < RestartSettingsSize; ++i)
        EXPECT_EQ(RestartState.RestartSettingsBuf[std::size_t(i)], written[std::size_t(i)]) << "offset " << i;
}

TEST_F(RestartSettingsTest, SixteenBitFieldsKeepTheirSign) {
    DesktopSettings.MainPlacement = {-4, 3, 640, 479};
    RestartState.RestartCarried.Value4 = 40000;
    WriteRestartFile("");
    ReadRestartFile("");
    EXPECT_EQ(DesktopSettings.MainPlacement.Left, -4);
    EXPECT_EQ(RestartState.RestartCarried.Value4, 40000 - 65536);
}

// Values no program wrote (a flag byte of 7, a colour that is none, a text with control
// characters, a placement no screen shows, a window state or sight unit outside its
// list) are counted, so that the reader takes the record for damaged; a written record
// holds none of them.
TEST_F(RestartSettingsTest, ValuesNoProgramWroteAreCounted) {
    StoreRestartSettings();
    const auto written = RestartState.RestartSettingsBuf;
    EXPECT_EQ(LoadRestartSettings(), 0);
    const std::pair<int, std::uint8_t> damages[] = {
        {0, 7}, {134, 0x12}, {7, 3}, {6, 130}, {172, 0x80}, {169, 9}, {259, 77}, {167, 2},
    };
    for (const auto& [offset, byte] : damages) {
        SCOPED_TRACE(offset);
        RestartState.RestartSettingsBuf = written;
        RestartState.RestartSettingsBuf[std::size_t(offset)] = byte;
        EXPECT_EQ(LoadRestartSettings(), 1);
    }
}

// Every sight unit's code the program writes, the custom unit's too, reads as sound.
TEST_F(RestartSettingsTest, EverySightUnitsCodeIsAValueTheProgramWrites) {
    StoreRestartSettings();
    const auto written = RestartState.RestartSettingsBuf;
    for (const std::uint8_t code : {SightUnitMOA, SightUnitMRad, SightUnitMDot, SightUnitIPHY, SightUnitCPHM,
                                    SightUnitIPHM, SightUnitCustom}) {
        SCOPED_TRACE(int(code));
        RestartState.RestartSettingsBuf = written;
        RestartState.RestartSettingsBuf[259] = code;
        EXPECT_EQ(LoadRestartSettings(), 0);
        EXPECT_EQ(SharedState.SightAdjUnit, code);
    }
}

TEST_F(RestartSettingsTest, UnitChoiceTakesEffectAtTheNextStart) {
    DesktopSettings.MetricAtNextStart = true;
    WriteRestartFile("");
    EXPECT_EQ(Settings()[0], 1);
    EXPECT_FALSE(SharedState.MetricUnits);
    ReadRestartFile("");
    EXPECT_TRUE(SharedState.MetricUnits);
    EXPECT_TRUE(SharedState.RangeInMeters);
    EXPECT_EQ(SharedState.TraceFieldDecimals[11], 1); // the metric pressure format
}

TEST_F(RestartSettingsTest, SettingsUsedAsIndexesAreRangeChecked) {
    WriteRestartFile("");
    auto file = ReadBytes("Restart.Qkw");
    std::uint8_t* s = file.data() + RestartSettingsOffset;
    const std::pair<int, int> stored[] = {{2, 13},   {275, 9},   {301, -1}, {307, 35}, {393, 4},  {395, 5},
                                          {289, 10}, {743, 0},   {747, 4},  {762, 7},  {806, 9},  {825, 0},
                                          {827, 4},  {840, 17},  {815, -2}, {801, 2}};
    for (const auto& [offset, value] : stored) rec::PutInt16(s, offset, value);
    s[251] = 6;
    WriteBytes("Restart.Qkw", file);
    ReadRestartFile("");
    EXPECT_EQ(SharedState.RangeScale, 4);
    EXPECT_EQ(ViewState.ExamineQuantity, 6);
    EXPECT_EQ(ViewState.GraphType, 6);
    EXPECT_EQ(ViewState.GraphTitleColor, 11);
    EXPECT_EQ(DesktopSettings.ColorScheme, 2);
    EXPECT_EQ(ViewState.GraphPrintSize, 2);
    EXPECT_EQ(ViewState.ReportHeadingOrder, (std::array<int, 9>{7, 4, 2, 8, 3, 6, 1, 5, 9}));
    EXPECT_EQ(ViewState.ChartTrace, 1);
    EXPECT_EQ(ViewState.ReportTrace, 1);
    EXPECT_EQ(ViewSettings.BoresightSettings.Trace, 0);
    EXPECT_EQ(ViewSettings.GraphPlusSettings.Kind, 1);
    EXPECT_EQ(ViewSettings.GraphPlusSettings.CursorWidth, 2);
    EXPECT_EQ(ViewSettings.GraphPlusSettings.MachBarSize, 3);
    EXPECT_EQ(ViewSettings.GraphPlusSettings.MachIndex, 0);
    EXPECT_EQ(ViewSettings.GraphPlusSettings.CursorColor, 5);
    EXPECT_EQ(ViewSettings.GraphPlusSettings.XAxis, 0);
    EXPECT_EQ(DesktopSettings.PrintBandingIndex, 0);

    // The range scales start at 1.
    rec::PutInt16(s, 2, 0);
    WriteBytes("Restart.Qkw", file);
    SharedState.RangeScale = 7;
    ReadRestartFile("");
    EXPECT_EQ(SharedState.RangeScale, 4);
}

TEST_F(RestartSettingsTest, ConstantColoursAreWrittenWhateverTheSettingsHold) {
    ViewSettings.DragToolSettings.SpareColor1 = ViewSettings.BoresightSettings.SpareColor1 = 123;
    ViewSettings.DragToolSettings.SpareColor2 = ViewSettings.BoresightSettings.SpareColor2 = 456;
    StoreRestartSettings();
    EXPECT_EQ(rec::GetUInt32(RestartState.RestartSettingsBuf.data(), 563), 0u);
    EXPECT_EQ(rec::GetUInt32(RestartState.RestartSettingsBuf.data(), 567), 8421504u);
    EXPECT_EQ(rec::GetUInt32(RestartState.RestartSettingsBuf.data(), 764), 0u);
    EXPECT_EQ(rec::GetUInt32(RestartState.RestartSettingsBuf.data(), 768), 8421504u);
}

} // namespace
