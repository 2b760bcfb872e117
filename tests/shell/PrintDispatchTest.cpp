// The print dispatch of the main window: the report system's set-up per printing option,
// the print area, the shared row shade and coefficient mark, the busy-printer check and
// the pages of marked trace-database records, read back from the PDF they make.
#include "ShellFixture.h"

#include "core/DesktopSettings.h"
#include "core/GenRtn.h"
#include "platform/report/ReportSystem.h"
#include "shell/PrintDispatch.h"
#include "support/ToolOutput.h"
#include "support/TypicalTrace.h"
#include "tracefiles/TraceDatabase.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <filesystem>
#include <fstream>

namespace {

class PrintDispatchTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Start();
        pdf = folder.file("job.pdf");
        TReportSystem::SetDestinationChooser([this](TReportSystem&, TOutputChoice& choice) {
            choice.Dest = TReportDest::rdFile;
            choice.FileName = pdf;
            return true;
        });
        form->PrintJobs().ReportSystem().PageSize = QPageSize(QPageSize::Letter);
        DesktopSettings.PrintMargins = {50, 50, 50, 50};
        Messages().shownTexts.clear(); // the start-up's own boxes
    }
    void TearDown() override {
        TReportSystem::SetDestinationChooser({});
        SetPrinterBusyProbe(nullptr);
        ShellTest::TearDown();
    }
    // A database holding one record per name.
    void WriteDatabase(std::initializer_list<const char*> names) {
        TraceFileState.TraceFilePath = folder.file("TraceDB.Dat");
        std::ofstream(TraceFileState.TraceFilePath.str(), std::ios::binary | std::ios::trunc);
        for (const char* name : names) {
            FillTypicalTrace(1);
            SharedState.TraceInputs[1][tf::TraceName] = name;
            SaveTrace(1);
        }
        CheckTraceFile();
    }
    std::string pdf;
};

TEST_F(PrintDispatchTest, DestinationAndSetupFollowThePrintingOptions) {
    const unsigned full = ssAllowSetup | ssAllowCopies | ssAllowCollate | ssAllowDuplex | ssAllowDestPreview |
                          ssAllowDestPrinter | ssAllowDestFile | ssAllowPrinterSetup;
    struct Case {
        bool preview, allowSetup;
        TReportDest dest;
        unsigned setups;
        TOrientation orientation; // with DesktopSettings.PrintPortrait off
    } cases[] = {
        {true, true, TReportDest::rdPreview, full, TOrientation::poDefault},
        {true, false, TReportDest::rdPreview, ssAllowDestPreview | ssAllowDestPrinter | ssAllowDestFile,
         TOrientation::poLandScape},
        {false, true, TReportDest::rdPrinter, full, TOrientation::poDefault},
        {false, false, TReportDest::rdPrinter, ssAllowDestPrinter, TOrientation::poLandScape},
    };
    for (const Case& c : cases) {
        DesktopSettings.PrintPreview = c.preview;
        DesktopSettings.PrintAllowSetup = c.allowSetup;
        DesktopSettings.PrintPortrait = false;
        TReportSystem system;
        TRenderPDF render;
        render.DocInfo.Author = "someone";
        form->PrintJobs().SetupReportSystem(system, render, "  Print Report ");
        SCOPED_TRACE(std::to_string(c.preview) + std::to_string(c.allowSetup));
        EXPECT_EQ(system.DefaultDest, c.dest);
        EXPECT_EQ(system.SystemSetups, c.setups);
        EXPECT_EQ(system.Orientation, c.orientation);
        EXPECT_EQ(system.TitlePreview, "Print Report");
        EXPECT_EQ(system.TitleSetup, "Print Report");
        EXPECT_EQ(system.PrinterTitle, "Print Report");
        EXPECT_EQ(system.RenderObject, &render);
        EXPECT_EQ(render.DocInfo.Title, "Print Report");
        EXPECT_EQ(render.DocInfo.Creator, "Quillmark");
        EXPECT_EQ(render.DocInfo.Author, "");
    }
    SharedState.MetricUnits = true;
    TReportSystem system;
    form->PrintJobs().SetupReportSystem(system, form->PrintJobs().RenderPDF(), "x");
    EXPECT_EQ(system.RulerType, TRulerType::rtBothCm);
    SharedState.MetricUnits = false;
    form->PrintJobs().SetupReportSystem(system, form->PrintJobs().RenderPDF(), "x");
    EXPECT_EQ(system.RulerType, TRulerType::rtBothIn);
}

TEST_F(PrintDispatchTest, PrintAreaFromMarginsAndPage) {
    struct Case {
        std::array<int, 4> margins; // top, bottom, left, right
        double width, height;
        TPrintArea area;
    } cases[] = {
        {{50, 50, 75, 75}, 8.5, 11, {4.25, 7.0, 10.5, 0.5}},
        {{100, 25, 50, 150}, 8.5, 11, {3.75, 6.5, 10.75, 1.0}},
        {{50, 50, 50, 50}, 11, 8.5, {5.5, 10.0, 8.0, 0.5}},
    };
    for (const Case& c : cases) {
        DesktopSettings.PrintMargins = c.margins;
        TBaseReport report(nullptr, c.width, c.height);
        form->PrintJobs().ReportSystemMainBeforePrint(report);
        EXPECT_DOUBLE_EQ(PrintJobState.PrintArea.CenterX, c.area.CenterX);
        EXPECT_DOUBLE_EQ(PrintJobState.PrintArea.Width, c.area.Width);
        EXPECT_DOUBLE_EQ(PrintJobState.PrintArea.Bottom, c.area.Bottom);
        EXPECT_DOUBLE_EQ(PrintJobState.PrintArea.Top, c.area.Top);
    }
}

TEST_F(PrintDispatchTest, BandShadeByBandingColourAlternates) {
    const std::pair<int, int> shades[] = {{0, 0}, {1, 10}, {2, 20}, {3, 20}, {4, 15}, {5, 25}};
    for (auto [index, shade] : shades) {
        DesktopSettings.PrintBandingColor = ColorByIndex(index);
        TBaseReport report(nullptr, 8.5, 11);
        bool toggle = true;
        EXPECT_FALSE(ToggleBandShade(report, toggle));
        EXPECT_EQ(report.TabShade(), shade) << index;
        EXPECT_TRUE(ToggleBandShade(report, toggle));
        EXPECT_EQ(report.TabShade(), 0);
        ToggleBandShade(report, toggle);
        EXPECT_EQ(report.TabShade(), shade);
    }
}

TEST_F(PrintDispatchTest, CoefficientBandMark) {
    struct Case {
        const char *v1, *v2, *v3, *v4, *mark;
    } cases[] = {
        {"0", "0", "0", "0", " "},     {"", "", "", "", " "},       {"0.5", "0.4", "", "", " "},
        {"0", "0", "0", "1200", "^ "}, {"2100", "0", "0", "0", "^ "}, {"abc", "0.6", "", "", "^ "},
    };
    for (const Case& c : cases) {
        SharedState.TraceInputs[2][tf::BandVel1] = c.v1;
        SharedState.TraceInputs[2][tf::BandVel2] = c.v2;
        SharedState.TraceInputs[2][tf::BandVel3] = c.v3;
        SharedState.TraceInputs[2][tf::BandVel4] = c.v4;
        EXPECT_EQ(MultiBCMark(2), c.mark) << c.v1 << "," << c.v2 << "," << c.v3 << "," << c.v4;
    }
}

TEST_F(PrintDispatchTest, BusyPrinterOffersToWaitOrAbort) {
    SetPrinterBusyProbe([] { return false; });
    EXPECT_TRUE(CheckLastPrintJob());
    EXPECT_TRUE(Messages().shownTexts.empty());

    SetPrinterBusyProbe([] { return true; });
    struct Case {
        std::deque<int> answers;
        std::size_t boxes;
    } cases[] = {{{mrOk}, 1}, {{mrAbort, mrNo}, 2}, {{mrAbort, mrYes}, 2}};
    for (const Case& c : cases) {
        Messages().shownTexts.clear();
        Messages().scriptedAnswers = c.answers;
        EXPECT_FALSE(CheckLastPrintJob());
        ASSERT_EQ(Messages().shownTexts.size(), c.boxes);
        EXPECT_EQ(Messages().shownTexts[0].rfind("The last print job is still active.  Click OK,\r\n", 0), 0u);
        if (c.boxes == 2) {
            EXPECT_NE(Messages().shownTexts[1].find("Do you still want to ABORT printing?"), std::string::npos);
        }
    }
}

// The printer is busy only while a job draws on it. A document that failed to begin (which
// leaves Qt's printer reading "active" for good) and a job that ended do not hold it; Abort
// ends a running job after its page, and the next job prints.
TEST_F(PrintDispatchTest, OnlyARunningJobHoldsThePrinterAndAbortEndsIt) {
    {
        QPainter failed; // no printer and no file: the document cannot begin
        EXPECT_FALSE(failed.begin(&ProgramPrinter()));
    }
    EXPECT_TRUE(CheckLastPrintJob());
    EXPECT_TRUE(Messages().shownTexts.empty());
    EXPECT_NE(ProgramPrinter().printerState(), QPrinter::Active);

    const std::string printed = folder.file("printer.pdf");
    ProgramPrinter().setOutputFileName(QString::fromStdString(printed)); // a printer that writes a file
    TReportSystem system;
    int pages = 0;
    bool freeWhileRunning = true;
    system.OnNewPage = [&](TBaseReport& report) {
        ++pages;
        report.Println("page");
        Messages().scriptedAnswers = {mrAbort, mrYes};
        freeWhileRunning = CheckLastPrintJob();
        report.NewPage(); // would go on for ever
    };
    system.RunOn(ProgramPrinter());
    EXPECT_FALSE(freeWhileRunning);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(Messages().shownTexts.size(), 2u);
    Messages().shownTexts.clear();
    EXPECT_TRUE(CheckLastPrintJob());
    EXPECT_TRUE(Messages().shownTexts.empty());
    ProgramPrinter().setOutputFileName(QString());
}

TEST_F(PrintDispatchTest, HeadingIsTheProductNameUnlessTheCustomOneIsChosen) {
    // A fresh start has an empty custom heading and the default chosen.
    EXPECT_FALSE(DesktopSettings.UseCustomHeading);
    EXPECT_EQ(DesktopSettings.CustomPrintHeading.str(), "");
    EXPECT_EQ(PrintHeadingText(), "Quillmark");
    DesktopSettings.CustomPrintHeading = "  Range Day  ";
    EXPECT_EQ(PrintHeadingText(), "Quillmark");
    DesktopSettings.UseCustomHeading = true;
    EXPECT_EQ(PrintHeadingText(), "Range Day");
    EXPECT_EQ(DesktopSettings.CustomPrintHeading.str(), "  Range Day  ");
}

TEST_F(PrintDispatchTest, RotatedFontKeepsTheFontAndCarriesTheAngle) {
    QFont font("Arial");
    font.setPointSizeF(14);
    font.setBold(true);
    font.setItalic(true);
    const TRotatedFont rotated = CreateRotatedFont(font, 90);
    EXPECT_EQ(rotated.Name, "Arial");
    EXPECT_DOUBLE_EQ(rotated.Size, 14);
    EXPECT_TRUE(rotated.Bold);
    EXPECT_TRUE(rotated.Italic);
    EXPECT_FALSE(rotated.Underline);
    EXPECT_EQ(rotated.Angle, 90);
    TBaseReport report(nullptr, 8.5, 11);
    report.SetRotatedFont(rotated);
    EXPECT_TRUE(report.Bold());
    EXPECT_DOUBLE_EQ(report.FontSize(), 14);
}

TEST_F(PrintDispatchTest, MarkedRecordsPrintOnePerPage) {
    WriteDatabase({"Alpha Load", "Bravo Load"});
    SharedState.TraceInputs[0][tf::TraceName] = "Stale Slot";
    TraceFileState.MarkedTraceRecords = {"1", "9", "x", "2", "0"};
    form->PrintJobs().PrintTraceFilePages();
    ASSERT_TRUE(std::filesystem::exists(pdf));

    const std::string info = PdfInfo(pdf);
    EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Title:           Print Trace Data\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Creator:         Quillmark\n"), std::string::npos) << info;
    for (const char* absent : {"Producer:", "Author:", "Subject:", "Keywords:"})
        EXPECT_EQ(info.find(absent), std::string::npos) << absent;

    const std::string text = PdfText(pdf);
    const std::size_t pageBreak = text.find('\f');
    ASSERT_NE(pageBreak, std::string::npos);
    const std::string first = text.substr(0, pageBreak), second = text.substr(pageBreak + 1);
    for (const std::string& page : {first, second}) {
        EXPECT_NE(page.find("Quillmark"), std::string::npos);
        EXPECT_NE(page.find("Trace Data"), std::string::npos);
        EXPECT_NE(page.find("------ Note Pad ------"), std::string::npos);
        EXPECT_NE(page.find("Lot Number:"), std::string::npos);
    }
    EXPECT_NE(first.find("Alpha Load"), std::string::npos);
    EXPECT_NE(second.find("Bravo Load"), std::string::npos);
    EXPECT_EQ(text.find("Stale Slot"), std::string::npos);
    // Trace-database pages have no free recoil or close zero.
    EXPECT_EQ(text.find("Free Recoil:"), std::string::npos);
}

// Every print of the marked records starts at the first of them, and so does every page
// loop of one print: a preview draws its job again whenever it repaints.
TEST_F(PrintDispatchTest, EveryPrintOfMarkedRecordsStartsAtTheFirst) {
    WriteDatabase({"Alpha Load", "Bravo Load", "Charlie Load"});
    TraceFileState.MarkedTraceRecords = {"x", "3", "1"};
    form->PrintJobs().PrintTraceFilePages();
    const std::string first = PdfText(pdf);
    ASSERT_NE(first.find("Alpha Load"), std::string::npos);
    EXPECT_LT(first.find("Charlie Load"), first.find("Alpha Load"));
    form->PrintJobs().PrintTraceFilePages();
    EXPECT_EQ(PdfText(pdf), first);
    const std::string redrawn = folder.file("redrawn.pdf");
    ASSERT_TRUE(form->PrintJobs().ReportSystem().WritePdf(redrawn));
    EXPECT_EQ(PdfText(redrawn), first);
}

TEST_F(PrintDispatchTest, NothingToPrintMakesNoJob) {
    WriteDatabase({"Alpha Load"});
    const std::size_t boxes = Messages().shownTexts.size();
    for (const std::vector<std::string>& marked :
         {std::vector<std::string>{}, std::vector<std::string>{"5", "abc", "-1"}}) {
        TraceFileState.MarkedTraceRecords = marked;
        form->PrintJobs().PrintTraceFilePages();
        EXPECT_FALSE(std::filesystem::exists(pdf));
    }
    EXPECT_EQ(Messages().shownTexts.size(), boxes);
}

} // namespace
