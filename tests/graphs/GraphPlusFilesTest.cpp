// The Graph Traces printout and picture files, read back by independent readers: the PDF
// by poppler, the bitmaps by QImage.
#include "GraphFixture.h"

#include "core/DesktopSettings.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "platform/Chart.h"
#include "platform/Messages.h"
#include "platform/report/ReportSystem.h"
#include "shell/MainForm.h"
#include "support/OutputAnswers.h"
#include "support/ToolOutput.h"
#include "views/FrozenGrid.h"

#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QToolButton>
#include <fstream>

namespace {

class GraphFiles : public GraphTest {
protected:
    void SetUp() override {
        GraphTest::SetUp();
        StartWithTraces({1, 2});
        OpenGraph();
    }
    void TearDown() override {
        TReportSystem::SetDestinationChooser({});
        GraphTest::TearDown();
    }
    // Saves through the File button, typing `name` in the file dialog.
    void SaveAs(const std::string& name) {
        answerDialog = TypeFileName(name, proposed, title);
        Control<QToolButton>("sbnImageToFile")->click();
    }
    QString proposed, title;
};

TEST_F(GraphFiles, ThePrintedPageCarriesTheHeadingTheChartAndTheGrid) {
    DesktopSettings.PrintMargins = {50, 50, 50, 50};
    DesktopSettings.UseCustomHeading = true;
    DesktopSettings.CustomPrintHeading = "Load Development, Range Day";
    form->PrintJobs().ReportSystem().PageSize = QPageSize(QPageSize::Letter);
    const std::string pdf = folder.file("graph.pdf");
    PrintToPdfFile(pdf);
    graph->Cursor().SetAtValue(30);
    ASSERT_TRUE(ViewSettings.GraphPlusSettings.CursorOn);
    Control<QToolButton>("sbnPrint")->click();
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Load Development, Range Day"), std::string::npos) << text;
    for (const char* head : {"@ 30.0 yards", "Drop inches", "Energy ft-lb", "Velocity f/s", "Zero Adj. MOA"})
        EXPECT_NE(text.find(head), std::string::npos) << head << "\n" << text;
    EXPECT_NE(text.find("Trace 2:"), std::string::npos);
    EXPECT_NE(text.find(Grid()->Cell(7, 1).toStdString()), std::string::npos);
    EXPECT_EQ(text.find("---"), std::string::npos); // trace 3 is not open: no row
    EXPECT_NE(PdfInfo(pdf).find("Title:           Print Graph"), std::string::npos);
}

TEST_F(GraphFiles, PicturesAreTallerByTheGridAndNamedAsChosen) {
    SaveAs(folder.file("closed"));
    EXPECT_EQ(title, "Save Graph Image To File");
    EXPECT_TRUE(proposed.endsWith("Graph_Drop.bmp")) << proposed.toStdString();
    const QImage closed(QString::fromStdString(folder.file("closed.bmp")), "BMP");
    ASSERT_FALSE(closed.isNull());
    EXPECT_EQ(closed.pixelColor(1, closed.height() - 2), QColor(Qt::white));

    graph->Cursor().SetAtValue(30);
    struct Case {
        const char* typed;
        const char* written;
    };
    for (const Case& c : {Case{"open", "open.bmp"}, Case{"notes.txt", "notes.txt.bmp"}, Case{"Upper.BMP", "Upper.BMP"},
                          Case{"Gr\xC3\xA4" "fik \xE2\x82\xAC.bmp", "Gr\xC3\xA4" "fik \xE2\x82\xAC.bmp"}}) {
        SCOPED_TRACE(c.typed);
        SaveAs(folder.file(c.typed));
        const QImage open(QString::fromStdString(folder.file(c.written)), "BMP");
        ASSERT_FALSE(open.isNull());
        // The chart itself is shorter by the open grid; the picture adds 150 pixels for it.
        EXPECT_EQ(open.width(), closed.width());
        EXPECT_EQ(open.height(), Chart()->ToImage().height() + 150);
        EXPECT_LT(Chart()->ToImage().height(), closed.height());
    }
    EXPECT_TRUE(Shown().empty());
}

TEST_F(GraphFiles, AReadOnlyPictureIsReplacedAndAnUnwritablePlaceReported) {
    const std::string path = folder.file("kept.bmp");
    { std::ofstream(path) << "old"; }
    QFile::setPermissions(QString::fromStdString(path), QFile::ReadOwner);
    SaveAs(path);
    EXPECT_FALSE(QImage(QString::fromStdString(path), "BMP").isNull());
    EXPECT_TRUE(Shown().empty());
    // A folder that cannot be written (here a file stands where the folder should be).
    const std::string bad = folder.file("kept.bmp") + "/graph.bmp";
    SaveAs(bad);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Error trying to save to file: " + bad});
    EXPECT_FALSE(QImage(QString::fromStdString(path), "BMP").isNull());
}

} // namespace
