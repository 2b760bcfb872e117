// The Explore printout and picture files, read back by independent readers: the PDF by
// poppler, the bitmaps by QImage at their print sizes.
#include "ExploreFixture.h"

#include "core/DesktopSettings.h"
#include "core/PrintState.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "platform/Chart.h"
#include "platform/report/ReportSystem.h"
#include "support/OutputAnswers.h"
#include "support/ToolOutput.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QImage>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

class ExploreFiles : public ExploreTest {
protected:
    void SetUp() override {
        ExploreTest::SetUp();
        StartWithTraces({1, 2});
        SharedState.SpinDriftOn[2] = SharedState.CoriolisOn[2] = true;
        OpenExplore();
        TimerAt(ticks.tick + 1000);
    }
    void TearDown() override {
        TReportSystem::SetDestinationChooser({});
        ExploreTest::TearDown();
    }
    // Prints the shown page into a PDF and returns its text.
    std::string PrintToPdf(const std::string& name) {
        DesktopSettings.PrintMargins = {50, 50, 50, 50};
        DesktopSettings.UseCustomHeading = true;
        DesktopSettings.CustomPrintHeading = "Explore at the Range";
        form->PrintJobs().ReportSystem().PageSize = QPageSize(QPageSize::Letter);
        pdf = folder.file(name);
        PrintToPdfFile(pdf);
        Control<QToolButton>("sbnPrint")->click();
        return PdfText(pdf);
    }
    // Saves through the File button, typing `name` in the file dialog.
    void SaveAs(const std::string& name) {
        answerDialog = TypeFileName(name, proposed, title);
        Control<QToolButton>("sbnImageToFile")->click();
    }
    std::string pdf;
    QString proposed, title;
};

TEST_F(ExploreFiles, TheTargetPageCarriesItsSettingsLineAndBothTracesInputs) {
    Control<QTabBar>("TabSetDisplay")->setCurrentIndex(ttTarget);
    DesktopSettings.PrintPortrait = false;
    DesktopSettings.PrintAllowSetup = false;
    const std::string text = PrintToPdf("target.pdf");
    EXPECT_EQ(Shown(), std::vector<std::string>{"This report always prints using Portrait Orientation"});
    for (const char* part : {"Explore at the Range", "Range scale: 500 yards", "Target Range: ", "Strike area radius: ",
                             "Windage Adjustment: 0.00 MOA", "------------ Trace 1 ------------",
                             "------------ Trace 2 ------------", "Muzzle Vel:", "G1 BC:", "Wind Dir:", "Spin Drift:",
                             "Coriolis:", "Latitude:", "Barrel Twist:"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    const std::string info = PdfInfo(pdf);
    EXPECT_NE(info.find("Title:           Print Explore"), std::string::npos) << info;
    EXPECT_NE(info.find("612 x 792"), std::string::npos) << info; // letter, portrait
    if (const char* keep = std::getenv("QM_KEEP_PDF")) std::system(("cp '" + pdf + "' " + keep).c_str());
}

// The target's settings line stands above its rule, as drawn by pdftoppm: between the
// letters' lowest pixel and the rule there is white, and nothing of the line reaches below.
TEST_F(ExploreFiles, TheRuleRunsBelowTheSettingsLine) {
    Control<QTabBar>("TabSetDisplay")->setCurrentIndex(ttTarget);
    DesktopSettings.PrintAllowSetup = true;
    PrintToPdf("rule.pdf");
    constexpr int dpi = 200;
    const TGreyPage page = RenderPdfPage(pdf, folder.file("rule"), dpi);
    ASSERT_GT(page.height, 0);
    // The rule: the first row dark across 6.2 of its 6.5 inches (left margin + 0.5 to the
    // right margin - 0.5); the picture above it is at most 6 inches wide.
    const auto darkIn = [&](int row, int from, int to) {
        int dark = 0;
        for (int x = from; x < to; ++x) dark += page.Dark(x, row);
        return dark;
    };
    int rule = -1;
    for (int row = 0; row < page.height && rule < 0; ++row)
        if (darkIn(row, 0, page.width) > 31 * dpi / 5) rule = row;
    ASSERT_GT(rule, 0);
    int ruleEnd = rule;
    while (ruleEnd + 1 < page.height && darkIn(ruleEnd + 1, 0, page.width) > 31 * dpi / 5) ++ruleEnd;
    // The settings line spans the middle of the page; the rows just below the rule (to the
    // inputs' header 0.45 inch further down) stay white there, and the line's lowest pixel
    // lies above the rule with white between.
    const int left = static_cast<int>(1.5 * dpi), right = static_cast<int>(7.0 * dpi);
    for (int row = ruleEnd + 1; row <= ruleEnd + dpi / 5; ++row) EXPECT_EQ(darkIn(row, left, right), 0) << row - ruleEnd;
    int lowest = -1;
    for (int row = rule - 1; row > rule - dpi / 3 && lowest < 0; --row)
        if (darkIn(row, left, right) > 0) lowest = row;
    ASSERT_GT(lowest, 0) << "no settings line above the rule";
    EXPECT_LT(lowest, rule - 1);
}

// The words of a PDF's first page with their boxes in points, as pdftotext places them.
struct TWordBox {
    double xMin, yMin, xMax, yMax;
    std::string text;
};
std::vector<TWordBox> PageWords(const std::string& pdf) {
    std::vector<TWordBox> words;
    std::istringstream in(ToolOutput("pdftotext -bbox -f 1 -l 1 " + ShellQuoted(pdf) + " -"));
    for (std::string line; std::getline(in, line);) {
        TWordBox w{};
        char text[256] = {};
        if (std::sscanf(line.c_str(), " <word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">%255[^<]", &w.xMin,
                        &w.yMin, &w.xMax, &w.yMax, text) == 5) {
            w.text = text;
            words.push_back(w);
        }
    }
    return words;
}

// On A4 with side margins of 0.70 inch the target's settings line, at its longest with the
// strike areas on, stays between the margins, as pdftotext places its words.
TEST_F(ExploreFiles, TheSettingsLineStaysInsideTheMargins) {
    Control<QTabBar>("TabSetDisplay")->setCurrentIndex(ttTarget);
    ViewSettings.TravisorPlotPaths = ViewSettings.TravisorStrikeAreas = true;
    explore->DrawDisplay();
    DesktopSettings.PrintAllowSetup = true;
    DesktopSettings.PrintMargins = {50, 50, 70, 70};
    form->PrintJobs().ReportSystem().PageSize = QPageSize(QPageSize::A4);
    pdf = folder.file("a4.pdf");
    PrintToPdfFile(pdf);
    Control<QToolButton>("sbnPrint")->click();
    const std::vector<TWordBox> words = PageWords(pdf);
    const auto windage = std::find_if(words.begin(), words.end(), [](const TWordBox& w) { return w.text == "Windage"; });
    ASSERT_NE(windage, words.end()) << ToolOutput("pdftotext " + ShellQuoted(pdf) + " -");
    double left = 1e9, right = -1e9;
    std::string line;
    for (const TWordBox& w : words)
        if (std::fabs(w.yMin - windage->yMin) < 2) {
            left = std::min(left, w.xMin), right = std::max(right, w.xMax);
            line += w.text + " ";
        }
    EXPECT_NE(line.find("Strike area radius:"), std::string::npos) << line;
    EXPECT_NE(line.find("Range scale:"), std::string::npos) << line;
    const double pageWidth = 595.3; // A4, points
    EXPECT_GE(left, 0.70 * 72) << line;
    EXPECT_LE(right, pageWidth - 0.70 * 72) << line;
}

TEST_F(ExploreFiles, AChartPageHasNoTargetLine) {
    Control<QTabBar>("TabSetDisplay")->setCurrentIndex(ttTimeOfFlight);
    Control<QCheckBox>("cbTrace2")->click(); // one trace printed
    DesktopSettings.PrintAllowSetup = true;
    const std::string text = PrintToPdf("chart.pdf");
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(text.find("Target Range"), std::string::npos) << text;
    EXPECT_NE(text.find("------------ Trace 1 ------------"), std::string::npos) << text;
    EXPECT_EQ(text.find("Trace 2 ---"), std::string::npos) << text;
    if (const char* keep = std::getenv("QM_KEEP_PDF")) std::system(("cp '" + pdf + "' " + keep).c_str());
}

TEST_F(ExploreFiles, PicturesAreSavedAtPrintSizeUnderTheTabsName) {
    Control<QTabBar>("TabSetDisplay")->setCurrentIndex(ttTimeOfFlight);
    SaveAs(folder.file("flight"));
    EXPECT_EQ(title, "Save Graph Image To File");
    EXPECT_TRUE(proposed.endsWith("Explore_Time of Flight.bmp")) << proposed.toStdString();
    const QImage chart(QString::fromStdString(folder.file("flight.bmp")), "BMP");
    EXPECT_EQ(chart.size(), Control<TChart>("Chart1")->ToImage().size());

    Control<QTabBar>("TabSetDisplay")->setCurrentIndex(ttTarget);
    struct Case {
        int w, h, savedW, savedH;
    };
    for (const Case& c : {Case{715, 475, 2400, 1594}, Case{400, 600, 2400, 2000}}) {
        SCOPED_TRACE(c.w);
        explore->DrawTarget(CurrentResultData(), c.w, c.h); // the screen's target
        SaveAs(folder.file("target"));
        EXPECT_EQ(title, "Save Target Image To File");
        const QImage target(QString::fromStdString(folder.file("target.bmp")), "BMP");
        EXPECT_EQ(target.size(), QSize(c.savedW, c.savedH));
    }
    EXPECT_EQ(explore->Target().FontSize(), 7); // the screen drawing is back at screen size
    EXPECT_TRUE(Shown().empty());
    // A place that cannot be written is reported (a file stands where the folder should be).
    const std::string bad = folder.file("target.bmp") + "/x.bmp";
    SaveAs(bad);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Error trying to save to file: " + bad});
}

} // namespace
