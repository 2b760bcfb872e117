// The zero chart's and the Examine view's printouts, text files and workbooks, read back
// by independent tools: the PDFs by poppler, the workbooks by xlrd, the text files byte
// for byte against golden files.
#include "ReportViewFixture.h"

#include "core/DesktopSettings.h"
#include "core/ExportText.h"
#include "core/ResultData.h"
#include "core/PrintState.h"
#include "core/SharedState.h"
#include "core/TextFiles.h"
#include "core/ViewState.h"
#include "platform/Messages.h"
#include "platform/report/ReportSystem.h"
#include "support/ToolOutput.h"
#include "views/ChartForm.h"
#include "views/ExamineForm.h"
#include "views/FrozenGrid.h"
#include "support/ControlByName.h"

#include <QAction>
#include <QFileDialog>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Fixture for output tests that print and save without anyone at the screen. A print goes to a PDF
// named by pdfName in the test's folder, and a save goes through a scripted answer to the file
// dialog. Tests set the shared view state, open a view, trigger its output and then check the
// finished file, so state must be set before the view is opened, or the grid refilled afterwards.
class ChartExamineOutputTest : public ReportViewTest {
  protected:
    void SetUp() override {
        ReportViewTest::SetUp();
        DesktopSettings.PrintMargins = {50, 50, 50, 50};
        // The chooser captures the fixture, not the name, so pdfName is read only when a print
        // asks for its destination and a test may change it after SetUp. Returning true lets the
        // print go ahead.
        TReportSystem::SetDestinationChooser([this](TReportSystem&, TOutputChoice& choice) {
            choice.Dest = TReportDest::rdFile;
            choice.FileName = folder.file(pdfName);
            return true;
        });
    }
    // The chooser is static and holds a pointer to this fixture, so it is replaced by an empty one
    // before the fixture goes away. The settings put back here are globals that would otherwise
    // carry over into the next test.
    void TearDown() override {
        TReportSystem::SetDestinationChooser({});
        ViewState.MOAPath = false;
        DesktopSettings.PrintAllowSetup = DesktopSettings.PrintPortrait = true;
        ReportViewTest::TearDown();
    }
    // The list of traces must not be empty: its first entry is the trace that receives the load
    // name. The name holds spaces, a full stop and a slash on purpose, as the workbook test checks
    // how each is spelled in a file name.
    void Start(int scale, std::initializer_list<int> open) {
        StartWithTracesOnScale(scale, open);
        Type(*open.begin(), 1, "7mm Rem. Mag 162/3");
        form->PrintJobs().ReportSystem().PageSize = QPageSize(QPageSize::Letter);
    }
    // Gives null if the view is not there or is of another class, so callers assert on the result
    // before using it.
    TChartForm* OpenChart() {
        form->Item("ChartZeroAdj1")->trigger();
        return qobject_cast<TChartForm*>(form->View(TViewId::ChartZeroAdj));
    }
    TExamineForm* OpenExamine() {
        form->Item("ExamineTraces1")->trigger();
        return qobject_cast<TExamineForm*>(form->View(TViewId::Examine));
    }
    // Saves through the save-type menu's item, naming the file in the file dialog; the
    // name the dialog proposed is kept.
    void SaveThroughMenu(const char* item, const std::string& path) {
        // The handler outlives this call as a member, which is why the path is captured by value.
        // A dialog that is not a file dialog is rejected, so an unexpected question cannot be
        // accepted by accident.
        answerDialog = [this, path](QDialog& dialog) {
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            if (!files) return static_cast<int>(QDialog::Rejected);
            // Must be read before selectFile, which replaces the dialog's own selection.
            proposed = files->selectedFiles().value(0).toStdString();
            files->selectFile(QString::fromStdString(path));
            return static_cast<int>(QDialog::Accepted);
        };
        form->findChild<QAction*>(item)->trigger();
    }
    // Splits at line feeds only, so a file with CR LF endings keeps "\r" at the end of each line.
    // That is why the expected lines of the text files end in "\r".
    std::vector<std::string> Lines(const std::string& text) const {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // An expected string may therefore stop early: "cell 3 1 number " accepts any number in that
    // cell.
    static bool Has(const std::vector<std::string>& lines, const std::string& prefix) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }
    // A failed ASSERT here leaves only this helper, not the calling test, so callers that go on to
    // use the file read it again under an ASSERT of their own.
    void ExpectGolden(const std::string& path, const char* golden) {
        std::string bytes;
        ASSERT_TRUE(ReadFileText(path, bytes));
        const std::string file = std::string(QM_FIXTURES) + "/" + golden;
        // With the variable set, the golden file is rewritten first and then compared with itself,
        // so such a run cannot fail on a difference. The temporary stream closes at the end of the
        // statement, before the file is read back, and binary mode keeps the line endings as they
        // are.
        if (std::getenv("QM_WRITE_GOLDEN")) std::ofstream(file, std::ios::binary) << bytes;
        std::string expected;
        ASSERT_TRUE(ReadFileText(file, expected));
        EXPECT_EQ(bytes, expected);
    }
    std::string pdfName = "chart.pdf";
    // Holds the full path from the dialog, so tests compare just its file name part.
    std::string proposed;
};

// Each table view's File button opens the save-type menu at the button.
TEST_F(ChartExamineOutputTest, TheSaveMenuOpensAtItsFileButton) {
    Start(2, {1});
    form->show();
    QMenu* menu = form->Exports().SaveTypeMenu();
    // The braced list is evaluated from left to right before the loop starts, so all three views
    // are open by the time the first button is clicked.
    for (TViewForm* view : std::initializer_list<TViewForm*>{OpenChart(), OpenExamine(), OpenReport()}) {
        ASSERT_NE(view, nullptr);
        SCOPED_TRACE(view->Window()->windowTitle().toStdString());
        QApplication::processEvents();
        auto* button = view->findChild<QToolButton*>("FileBtn");
        ASSERT_NE(button, nullptr);
        button->click();
        QApplication::processEvents();
        ASSERT_TRUE(menu->isVisible());
        // QRect's bottom is its last row inside, so bottom + 1 is the first row under the button.
        // A button at y 100 with height 20 has bottom 119 and allows a menu top from 100 to 120,
        // which covers a menu laid over the button as well as one dropped below it.
        const QRect at(button->mapToGlobal(QPoint(0, 0)), button->size());
        EXPECT_GE(menu->geometry().top(), at.top());
        EXPECT_LE(menu->geometry().top(), at.bottom() + 1);
        EXPECT_GE(menu->geometry().left(), at.left());
        EXPECT_LE(menu->geometry().left(), at.right());
        // The views share one menu. Unless it is hidden, the next round's visibility check would
        // pass without its button having done anything.
        menu->hide();
    }
}

// The label "Zero Range" is written one letter to a line. Its ten characters need ten lines: with
// four ranges the heading and grid rows take "Zero " and five further lines take "Range", while
// with ten ranges the grid has eleven lines and the label runs out first.
TEST_F(ChartExamineOutputTest, ChartTextFileSpellsZeroRangeDownItsEdge) {
    Start(2, {1});
    ViewState.ChartIncrement = 4; // 25, 50, 75, 100
    ASSERT_NE(OpenChart(), nullptr);
    const std::string path = folder.file("Chart.001");
    // The menu is opened for the chart before its item is triggered, then hidden at once, because
    // the test triggers the action directly instead of clicking in the menu.
    form->PopupSaveMenu(sfChart, QPoint());
    form->Exports().SaveTypeMenu()->hide();
    SaveThroughMenu("Savetotextfile1", path);
    EXPECT_EQ(std::filesystem::path(proposed).filename(), "Chart.001");
    ExpectGolden(path, "ChartText.txt");
    std::string bytes;
    ASSERT_TRUE(ReadFileText(path, bytes));
    const std::vector<std::string> lines = Lines(bytes);
    const auto title = std::find(lines.begin(), lines.end(), "\t\t\tZero Adjustment (MOA)\r");
    ASSERT_NE(title, lines.end());
    // The five grid lines, then the rest of the label on lines of their own.
    const char* expected[] = {"\tZ\tYards\t25\t50\t75\t100\r",
                              "\te\t25\t0.0\t",
                              "\tr\t50\t",
                              "\to\t75\t",
                              "\t \t100\t",
                              "\tR\r",
                              "\ta\r",
                              "\tn\r",
                              "\tg\r",
                              "\te\r",
                              "\r"};
    // The grid's heading stands three lines below the title, so entry 0 is compared with title[3]
    // and the last, the blank line, with title[13]. Only the starts are compared; the remaining
    // figures of the rows are left to the golden file.
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(title[static_cast<long>(3 + i)].rfind(expected[i], 0), 0u)
            << i << ": " << title[static_cast<long>(3 + i)];

    // Ten ranges: one more grid line, with a blank label.
    SharedState.RangeScale = 5;
    // A new range scale does not by itself renew the results, so trace 1 is flagged for
    // RecalcTraces before the grid is filled from them.
    SharedState.TraceNeedsRecalc[1] = 1;
    form->RecalcTraces();
    ViewState.ChartIncrement = 6; // 100 yards
    // The increment was set directly in the shared state and not through the view, so the open
    // chart has to be told to refill its grid.
    qobject_cast<TChartForm*>(form->View(TViewId::ChartZeroAdj))->FillGrid();
    SaveThroughMenu("Savetotextfile1", folder.file("Chart.002"));
    ASSERT_TRUE(ReadFileText(folder.file("Chart.002"), bytes));
    const std::vector<std::string> ten = Lines(bytes);
    const auto heads = std::find_if(ten.begin(), ten.end(),
                                    [](const std::string& l) { return l.rfind("\tZ\tYards", 0) == 0; });
    ASSERT_NE(heads, ten.end());
    // heads[0] is the heading line with "Z", so heads[k] is the row for k hundred yards and
    // carries the label's character k counted from 0. Character 9 is the final "e", at 900; at
    // 1000 the label is used up and a blank stands in its place.
    EXPECT_EQ(heads[9].rfind("\te\t900\t", 0), 0u) << heads[9];
    EXPECT_EQ(heads[10].rfind("\t \t1000\t", 0), 0u) << heads[10];
    EXPECT_EQ(heads[11], "\r");
}

TEST_F(ChartExamineOutputTest, ChartWorkbookReadBackByXlrd) {
    Start(2, {1});
    ViewState.ChartIncrement = 4;
    TChartForm* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    // The engine's zero adjustment at 50 yards beyond the unit's limit from every other
    // range: the change from a zero at 25 yards to one at 50 shows "----".
    SharedState.ResultZeroAdj.Edit(1)[50] = 5000;
    BuildResultData(); // the record of those rows, as a recalculation builds it
    chart->FillGrid();
    // Cell takes the column first and then the row. Row 1 is the zero at 25 yards and column 2 the
    // new zero at 50, as column 0 holds the row labels.
    ASSERT_EQ(Control<TFrozenGrid>(*chart, "StringGrid1")->Cell(2, 1), "----");
    // SaveToExcel is called on the chart itself, without the menu, so the dialog's answer is set
    // here instead of by SaveThroughMenu.
    answerDialog = [this](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        if (!files) return static_cast<int>(QDialog::Rejected);
        proposed = files->selectedFiles().value(0).toStdString();
        files->selectFile(QString::fromStdString(folder.file("zero.xls")));
        return static_cast<int>(QDialog::Accepted);
    };
    chart->SaveToExcel();
    // In the proposed name spaces become underscores, the full stop becomes "D" and the slash
    // becomes "S", so "7mm Rem. Mag 162/3" gives "7mm_RemD_Mag_162S3".
    EXPECT_EQ(std::filesystem::path(proposed).filename(), "ChartZero_7mm_RemD_Mag_162S3.xls");
    const std::vector<std::string> lines = Lines(XlsDump(folder.file("zero.xls")));
    // The dump names a cell by row and then column, the reverse of the grid, and the sheet's
    // titles and captions shift the grid down by two rows and right by one column. Grid column 2,
    // row 1 is therefore sheet row 3, column 3, where "----" is expected. Merge bounds exclude
    // their ends: "merge 0 1 1 6" is row 0 across columns 1 to 5, the label column and the four
    // ranges.
    for (const char* expected : {"sheet Trace Parameters", "sheet Zero Chart",
                                 "cell 0 1 text Zero Adjustment (MOA) | bold=1 size=12 colour=32767 h=2",
                                 "cell 1 1 text New Zero Range | bold=1 size=10 colour=32767 h=2",
                                 "cell 3 0 text Zero Range | bold=1 size=10 colour=32767 h=3 v=1 rot=90",
                                 "cell 2 1 text Yards | bold=1 size=10 colour=32767 h=3 v=2 rot=0 fill=1/22",
                                 "cell 2 2 number 25.0 | bold=1 size=10 colour=32767 h=0 v=2 rot=0 fill=1/22",
                                 "cell 3 1 number 25.0 | bold=1", "cell 6 1 number 100.0 | bold=1",
                                 "cell 3 2 number 0.0 | bold=0 size=10 colour=17", // the diagonal in green
                                 "cell 2 2 number 25.0 | bold=1 size=10 colour=32767 h=0 v=2 rot=0 fill=1/22 format=0",
                                 "cell 5 4 number 0.0 | bold=0 size=10 colour=17 h=0 v=2 rot=0 fill=0/64 format=0.0",
                                 "cell 3 3 text ---- | bold=0",                    // no value, not 0
                                 "cell 6 5 number 0.0 | bold=0 size=10 colour=17", "merge 0 1 1 6",
                                 "merge 1 2 1 6", "merge 3 8 0 1", "width 0 914"})
        EXPECT_TRUE(Has(lines, expected)) << expected;
    // The change from 25 to 100 yards must still be a number, which shows that the spoiled value
    // at 50 yards does not blank the rest of the row. Its size is left open.
    const std::string upper = "cell 3 5 number ";
    EXPECT_TRUE(Has(lines, upper)) << upper;
}

// The chart's numbers keep their margin from the cell's right line on paper, as pdftoppm
// draws the page: the row labels of the first column end 0.02 inch (and their last digit's
// own bearing) left of the cell's edge, clear of the column's line.
TEST_F(ChartExamineOutputTest, ChartNumbersKeepTheirMarginFromTheCellLine) {
    Start(2, {1});
    ViewState.ChartIncrement = 4;
    TChartForm* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    pdfName = "margin.pdf";
    Control<QToolButton>(*chart, "PrintBtn")->click();
    // At this resolution the 0.02 inch margin is 8 pixels, enough to tell it apart from a margin
    // that is lost under the line.
    constexpr int dpi = 400;
    const TGreyPage page = RenderPdfPage(folder.file(pdfName), folder.file("margin"), dpi);
    ASSERT_GT(page.height, 0);
    // Optional copy for looking at by eye; the checks below do not depend on it.
    if (const char* keep = std::getenv("QM_KEEP_PAGES"))
        ToolOutput("pdftoppm -r 100 -png -singlefile " + ShellQuoted(folder.file(pdfName)) + " " +
                   ShellQuoted(std::string(keep) + "/chart-margin"));
    // The first column's right line: the longest dark run down a column of the page right
    // of the rotated row caption, across the table's rows.
    int lineX = -1, longest = 0, lineTop = 0, lineBottom = 0;
    // Looks between one and four inches from the left edge of the page. The run restarts at each
    // column and after each white pixel, so only an unbroken vertical stroke grows long; digits
    // and horizontal rules give short runs.
    for (int x = dpi; x < 4 * dpi; ++x)
        for (int y = 0, run = 0; y < page.height; ++y) {
            run = page.Dark(x, y) ? run + 1 : 0;
            // The top follows from the run's length: a run of 3 ending at y 12 began at 10. The
            // strict comparison keeps the leftmost of columns with equal runs.
            if (run > longest) longest = run, lineX = x, lineBottom = y, lineTop = y - run + 1;
        }
    // Half an inch, 200 pixels, is the least that is accepted as a column line, so a tall letter
    // cannot be measured in its place.
    ASSERT_GT(longest, dpi / 2) << "no column line";
    while (lineX > 0 && page.Dark(lineX - 1, (lineTop + lineBottom) / 2)) --lineX; // its left edge
    // The nearest a row label comes to the line, over the rows along it.
    int closest = dpi;
    for (int y = lineTop; y <= lineBottom; ++y) {
        if (page.Dark(lineX - 1, y)) continue; // a rule across the table meets the line here
        // Starts at lineX - 2, as the pixel next to the line was just found white, and goes left
        // for at most a quarter inch. The first dark pixel met is the label's nearest point on
        // this row.
        for (int x = lineX - 2; x > lineX - dpi / 4; --x)
            if (page.Dark(x, y)) {
                // Counts the white pixels in between: a digit at lineX - 5 leaves the four from
                // lineX - 4 to lineX - 1.
                closest = std::min(closest, lineX - 1 - x);
                break;
            }
    }
    // The line is 0.02 inch wide on the cell's edge, so half of it lies over the margin:
    // 0.01 inch and the bearing stay white; without the margin the line would touch the digits.
    EXPECT_GE(closest / static_cast<double>(dpi), 0.008) << "a label stands against the line";
    // Also fails when no label was found at all, since closest then keeps its starting value of
    // 400 pixels, a full inch.
    EXPECT_LE(closest / static_cast<double>(dpi), 0.04);
}

TEST_F(ChartExamineOutputTest, ChartPrintsPortraitWithItsNotice) {
    Start(2, {1});
    ViewState.ChartIncrement = 4;
    TChartForm* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    DesktopSettings.PrintAllowSetup = false;
    // Landscape is asked for so that the portrait page and the notice show that the report
    // overrides the setting.
    DesktopSettings.PrintPortrait = false;
    Control<QToolButton>(*chart, "PrintBtn")->click();
    EXPECT_EQ(Shown(), std::vector<std::string>{"This report always prints using Portrait Orientation"});
    const std::string pdf = folder.file("chart.pdf");
    const std::string info = PdfInfo(pdf);
    EXPECT_NE(info.find("Title:           Print Zero Chart\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    EXPECT_NE(info.find("612 x 792 pts"), std::string::npos) << info; // portrait letter
    const std::string text = PdfText(pdf);
    for (const char* expected :
         {"Quillmark", "Chart Zero Adjustment (MOA)", "Name: 7mm Rem. Mag 162/3", "New Zero Range", "Yards"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // Grid row 2, the 50 yard row, joined with single spaces. It is looked for in the PDF's text
    // as one run, which checks the order of the cells as well as their values.
    std::string row;
    for (int c = 0; c < Control<TFrozenGrid>(*chart, "StringGrid1")->ColCount(); ++c)
        row += (c ? " " : "") + Control<TFrozenGrid>(*chart, "StringGrid1")->Cell(c, 2).toStdString();
    std::string squeezed;
    // The text from the PDF spaces its columns unevenly, so its words are rejoined with single
    // spaces to match the row. The inner test keeps the failed read at the end from adding an
    // empty word.
    for (std::istringstream words(text); words;) {
        std::string w;
        if (words >> w) squeezed += w + " ";
    }
    EXPECT_NE(squeezed.find(row), std::string::npos) << row;
    // Rendered for a look at the page (kept beside the PDF).
    ToolOutput("pdftoppm -r 60 -png " + ShellQuoted(pdf) + " " + ShellQuoted(folder.file("chart")));
    EXPECT_TRUE(std::filesystem::exists(folder.file("chart-1.png")));
    if (const char* keep = std::getenv("QM_KEEP_PAGES"))
        std::filesystem::copy_file(folder.file("chart-1.png"), std::string(keep) + "/chart-1.png",
                                   std::filesystem::copy_options::overwrite_existing);

    // With the setup dialog offered there is no notice.
    DesktopSettings.PrintAllowSetup = true;
    // The orientation setting is still landscape here, so it is the offered setup dialog alone
    // that keeps the notice away. Shown() must report nothing beyond the message already read
    // above.
    Control<QToolButton>(*chart, "PrintBtn")->click();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ChartExamineOutputTest, ExamineTextFileAndWorkbookOfTracesOneAndThree) {
    Start(4, {1, 3});
    ViewState.ExamineIncrement = 6; // 100 yards
    ViewState.ExamineQuantity = rqPath;
    ViewState.MOAPath = true;
    TExamineForm* examine = OpenExamine();
    ASSERT_NE(examine, nullptr);
    // Numbers 001 to 004 are taken beforehand, so the name proposed has to move on to Examine.005.
    for (int i = 1; i <= 4; ++i)
        std::ofstream(folder.file("Examine.00" + std::to_string(i))) << "x";
    const std::string path = folder.file("Examine.005");
    form->PopupSaveMenu(sfExamine, QPoint());
    form->Exports().SaveTypeMenu()->hide();
    SaveThroughMenu("Savetotextfile1", path);
    EXPECT_EQ(std::filesystem::path(proposed).filename(), "Examine.005");
    ExpectGolden(path, "ExamineText.txt");
    std::string bytes;
    ASSERT_TRUE(ReadFileText(path, bytes));
    const std::vector<std::string> lines = Lines(bytes);
    // Whole lines are counted here, unlike the prefix checks below, so there must be exactly two
    // rules of 46 dashes.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\t\t" + std::string(46, '-') + "\r"), 2);
    EXPECT_TRUE(Has(lines, "\t\t\t\tExamine Path:  MOA\r"));
    EXPECT_TRUE(Has(lines, "\tTrace 1:\t----\t"));
    // Trace 2 is not open, yet the text file gives it a row, with dashes for each of the six
    // ranges from 0 to 500 yards. The workbook leaves it out and puts trace 3 in the next column.
    EXPECT_TRUE(Has(lines, "\tTrace 2:\t----\t----\t----\t----\t----\t----\r"));

    // The menu is not opened again, so this save relies on the menu still standing for the Examine
    // view after the first one.
    SaveThroughMenu("SavetoExcelfile1", folder.file("examine.xls"));
    EXPECT_EQ(std::filesystem::path(proposed).filename(), "Examine_Path_Data.xls");
    const std::vector<std::string> book = Lines(XlsDump(folder.file("examine.xls")));
    for (const char* expected : {"sheet Trace 1 Parameters", "sheet Trace 3 Parameters", "sheet Examine Data",
                                 "cell 0 0 text Examine Path:  MOA | bold=1 size=12 colour=32767 h=2",
                                 "merge 0 1 0 4", "cell 1 0 text   Range: | bold=1 size=10 colour=32767 h=3",
                                 "cell 2 0 text 0 Y | bold=1", "cell 7 0 text 500 Y | bold=1",
                                 "cell 1 1 text Trace 1: | bold=1", "cell 1 2 text Trace 3: | bold=1",
                                 "cell 2 1 text ---- | bold=0", "cell 3 1 number ", "cell 7 2 number "})
        EXPECT_TRUE(Has(book, expected)) << expected;
    // Two open traces fill columns 1 and 2 beside the range labels, so a heading in column 3 would
    // mean that a closed trace was written.
    EXPECT_FALSE(Has(book, "cell 1 3 "));
}

// Prints a grid too wide for the page and checks that it is split into bands that can each be read
// alone. The ranges 0, 250 and 500 are looked for so that a lost first, middle or last part would
// show.
TEST_F(ChartExamineOutputTest, ExaminePrintoutCarriesTheGridInBands) {
    pdfName = "examine.pdf";
    Start(4, {1, 2});
    ViewState.ExamineIncrement = 3; // 10 yards: 51 range columns, more than a band holds
    ViewState.ExamineQuantity = rqVelocity;
    TExamineForm* examine = OpenExamine();
    ASSERT_NE(examine, nullptr);
    SharedState.SpinDriftOn[1] = true;
    Control<QToolButton>(*examine, "PrintSpeedBtn")->click();
    const std::string pdf = folder.file("examine.pdf");
    const std::string info = PdfInfo(pdf);
    EXPECT_NE(info.find("Title:           Print Examine\n"), std::string::npos) << info;
    const std::string text = PdfText(pdf);
    for (const char* expected : {"------------ Trace 1 ------------", "------------ Trace 2 ------------",
                                 "Spin Drift:", "Barrel Twist:", "Coriolis:", "Muzzle Vel:", "Velocity: f/s",
                                 "0 Y", "250 Y", "500 Y"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    // Every band repeats the range label and a row per open trace.
    std::size_t bands = 0;
    for (std::size_t at = text.find("Range:"); at != std::string::npos; at = text.find("Range:", at + 1))
        ++bands;
    EXPECT_GE(bands, 2u);
    std::size_t rows = 0;
    for (std::size_t at = text.find("Trace 2:"); at != std::string::npos; at = text.find("Trace 2:", at + 1))
        ++rows;
    // Equal counts mean that no band dropped the second trace, given one row of it in each. The
    // exact number of bands is left open, as it depends on how many columns fit.
    EXPECT_EQ(rows, bands);
    EXPECT_EQ(text.find("Trace 3:"), std::string::npos);
    ToolOutput("pdftoppm -r 60 -png " + ShellQuoted(pdf) + " " + ShellQuoted(folder.file("examine")));
    // pdftoppm pads page numbers to the width of the last one, so this name holds while the
    // printout has fewer than ten pages.
    EXPECT_TRUE(std::filesystem::exists(folder.file("examine-1.png")));
    if (const char* keep = std::getenv("QM_KEEP_PAGES"))
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.path().extension() == ".png")
                std::filesystem::copy_file(entry.path(),
                                           std::string(keep) + "/" + entry.path().filename().string(),
                                           std::filesystem::copy_options::overwrite_existing);
}

TEST_F(ChartExamineOutputTest, EveryExaminePrintStartsWithTheHeadingPage) {
    pdfName = "examine.pdf";
    Start(12, {1, 2, 3});
    ViewState.ExamineIncrement = 3;
    TExamineForm* examine = OpenExamine();
    ASSERT_NE(examine, nullptr);
    // The print is passed as a callable so that the helper can run it as often as it needs. Each
    // run writes to the same path, as pdfName stays the same.
    ExpectEveryPrintAlike([examine] { Control<QToolButton>(*examine, "PrintSpeedBtn")->click(); }, folder.file(pdfName));
}

// Calls the header routine directly with print areas too small for its text and checks from the
// report's log that fonts shrink to 6 points and no further.
TEST_F(ChartExamineOutputTest, ExamineHeaderStopsShrinkingAtItsFloors) {
    Start(4, {1});
    TExamineForm* examine = OpenExamine();
    ASSERT_NE(examine, nullptr);
    // W is among the widest letters, so a name of nineteen of them forces the header to shrink its
    // font in a narrow area.
    Type(1, 1, std::string(19, 'W').c_str());
    struct Case {
        double centre, width;
        const char* widest; // the group's font, from the log
    } cases[] = {
        {4.25, 7.5, nullptr},                     // a normal page: nothing to stop
        {0.3, 0.6, "Font Times New Roman 6.000"}, // a centre left of the half-inch margin
        {0.8, 0.9, "Font Times New Roman 6.000"}, // a group narrower than any font
    };
    for (const Case& c : cases) {
        // No print job runs here to work out the print area, so the test sets it itself before the
        // header is drawn. In the normal case a centre of 4.25 and a width of 7.5 leave half an
        // inch on each side of the 8.5 inch page.
        PrintJobState.PrintArea.CenterX = c.centre;
        PrintJobState.PrintArea.Width = c.width;
        PrintJobState.PrintArea.Top = 0.5;
        TBaseReport report(nullptr, 8.5, 11);
        std::vector<std::string> log;
        report.SetLog(&log);
        report.SetFont(PrintFontName, 11);
        // Only the flag at index 1 is set, so trace 1 alone is drawn; index 0 stands for no trace.
        examine->PrintTraceHeader(report, {false, true, false, false}, {0, 0, 0, 0});
        if (c.widest) {
            EXPECT_TRUE(std::find(log.begin(), log.end(), c.widest) != log.end()) << c.centre;
        }
        for (const std::string& e : log) {
            if (e.rfind("Font ", 0) == 0) {
                // The size is what follows the last space, because the font's name has spaces of
                // its own: "Font Times New Roman 6.000" gives 6.0.
                EXPECT_GE(std::stod(e.substr(e.rfind(' '))), 6.0) << e;
            }
        }
        // Confirms that the header was really drawn, since a log without any font entries would
        // pass the loop above.
        EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                                [](const std::string& e) { return e.find("Trace 1") != std::string::npos; }));
    }
}

} // namespace
