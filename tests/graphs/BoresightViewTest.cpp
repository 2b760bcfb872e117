// The laser boresight window through its real widgets: the solution at the print limits
// in every unit system, the chart's series and vertical axis, the two range bars, the
// trace tabs as trace windows close, and the picture file.
#include "BoresightFixture.h"

#include "core/RangeSteps.h"
#include "core/ResultData.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "core/ViewState.h"
#include "platform/Chart.h"
#include "shell/TraceWindow.h"
#include "support/CaptionFit.h"
#include "support/OutputAnswers.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMdiSubWindow>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>
#include <fstream>

namespace {

using BoresightView = BoresightTest;

const QString PrintHint = "Print laser boresight target";
const QString LegalHint = QString::fromUtf8("Print laser boresight target\nLegal 8\u00BD\"x14\" (22x36cm) size paper required");
const QString TooLargeHint = "Laser to LOS postion to large to print target";

QList<QPointF> SeriesPoints(const TfrmBoresight* view, int slot) {
    return view->SolutionSeries(slot)->Points();
}

TEST_F(BoresightView, OpensOnTheFirstTraceWithItsSeries) {
    StartBoresight({2, 3});
    ASSERT_NE(OpenBoresight(), nullptr);
    EXPECT_TRUE(ViewState.BoresightOpen);
    EXPECT_EQ(view->windowTitle(), "Laser Boresight Target");
    EXPECT_EQ(view->ShownTrace(), 2);
    EXPECT_EQ(Control<QTabBar>("TabSet1")->count(), 2);
    EXPECT_EQ(Control<QTabBar>("TabSet1")->tabText(0), "Trace 2");
    EXPECT_EQ(Control<TChart>("Chart1")->Title(), "Trace 2: 308 Win 168 Boresight Solution");
    EXPECT_EQ(Control<TChart>("Chart1")->AxisTitle(TChartAxis::Bottom), "Range in Yards");
    EXPECT_EQ(Control<TChart>("Chart1")->AxisTitle(TChartAxis::Left), "Inches");
    const char* titles[] = {"Line of Sight", "Bullet Path", "Printed Target", "Boresight Laser Beam"};
    const QColor colours[] = {QColor(0, 0, 255), QColor(128, 128, 0), QColor(0, 0, 0), QColor(255, 0, 0)};
    const int widths[] = {2, 2, 3, 2};
    for (int i = 0; i < 4; ++i) {
        const TChartSeries* s = view->SolutionSeries(i);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Title(), titles[i]);
        EXPECT_EQ(s->Color(), colours[i]) << titles[i];
        EXPECT_EQ(s->Width(), widths[i]);
    }
    // Zero range 100 yards: the graph runs 0..100 (twice the zero range, at least 100),
    // the path follows the engine's rows 1 yard apart.
    EXPECT_EQ(SeriesPoints(view, 0), (QList<QPointF>{{0, 0}, {100, 0}}));
    const QList<QPointF> path = SeriesPoints(view, 1);
    ASSERT_EQ(path.size(), 101);
    EXPECT_DOUBLE_EQ(path[100].y(), SharedState.ResultPath[2][100]);
    EXPECT_NEAR(path[100].y(), 0.0, 0.05); // zeroed at 100 yards
    // The first activation recalculated the stale results; the drawing shows them.
    EXPECT_EQ(SharedState.ResultsStale, 0);
    EXPECT_NEAR(path[0].y(), -1.5, 1e-6); // the muzzle one sight height below the line of sight
    // The restart default of the printed-target range is 50 hundredths, drawn as stored.
    EXPECT_EQ(view->TargetRange(), 0.5);
    EXPECT_TRUE(
        Control<QLabel>("lblTargetDetail")->text().startsWith("Target Range: 0.50 Yards | Laser Position: "));
    EXPECT_EQ(Control<QSlider>("TrackBarTargetRng")->minimum(), 100);
    EXPECT_EQ(Control<QSlider>("TrackBarTargetRng")->value(), 100);
    Control<QSlider>("TrackBarTargetRng")->setValue(150);
    EXPECT_EQ(view->TargetRangeHundredths(2), 150);
    EXPECT_EQ(view->TargetRange(), 1.5);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(BoresightView, EveryTextShowsWholeAtTheDefaultSize) {
    StartBoresight({1});
    ASSERT_NE(OpenBoresight(), nullptr);
    // A long line: a negative offset of two digits in a metre range.
    MoveBars(100, 10000);
    view->DrawSolution();
    QCoreApplication::processEvents();
    ASSERT_LE(view->width(), 500) << "the default size";
    const QLabel* line = Control<QLabel>("lblTargetDetail");
    EXPECT_GE(line->width(), line->sizeHint().width()) << line->text().toStdString();
    EXPECT_TRUE(view->rect().contains(QRect(line->mapTo(view, QPoint(0, 0)), line->size())));
    for (const QToolButton* b : {Control<QToolButton>("sbnPrint"), Control<QToolButton>("sbnImageToFile"),
                                 Control<QToolButton>("sbnHelpBoresight")})
        EXPECT_TRUE(CaptionShowsWhole(b, view));
    // The legend's four titles in its own 18-pixel Times: each whole, inside the legend
    // (which is as tall as its rows) and above the plot, none over another.
    const QWidget* plot = Control<TChart>("Chart1")->PlotWidget();
    const QRect plotRect(plot->mapTo(view, QPoint(0, 0)), plot->size());
    std::vector<QRect> entries;
    for (int slot = 0; slot < 4; ++slot) {
        const auto* box = qobject_cast<const QAbstractButton*>(
            Control<TChart>("Chart1")->LegendBox(view->SolutionSeries(slot)));
        ASSERT_NE(box, nullptr);
        SCOPED_TRACE(box->text().toStdString());
        EXPECT_EQ(box->font().pixelSize(), 18);
        EXPECT_TRUE(box->isVisible());
        EXPECT_TRUE(CaptionShowsWhole(box, view));
        EXPECT_TRUE(CaptionShowsWhole(box, box->parentWidget())) << "cut by the legend";
        const QRect placed(box->mapTo(view, QPoint(0, 0)), box->size());
        EXPECT_FALSE(placed.intersects(plotRect));
        for (const QRect& other : entries) EXPECT_FALSE(placed.intersects(other));
        entries.push_back(placed);
    }
    // Wide enough, the line and the buttons share one row again.
    view->Window()->resize(900, 520);
    QCoreApplication::processEvents();
    EXPECT_EQ(Control<QWidget>("pnlTop")->height(), 25);
    const QRect button(Control<QToolButton>("sbnPrint")->mapTo(view, QPoint(0, 0)),
                       Control<QToolButton>("sbnPrint")->size());
    const QRect text(line->mapTo(view, QPoint(0, 0)), line->size());
    EXPECT_TRUE(button.top() < text.bottom() && text.top() < button.bottom()) << "not beside each other";
}

// The offset at the printed-target range decides the marker, the print button and its
// hint; metric offsets are compared in inches (19.05 cm is 7.4999999 in).
TEST_F(BoresightView, TheOffsetAtTheTargetRangeDecidesMarkerAndPrinting) {
    struct Case {
        bool metric, meters;
        int hundredths;
        double offset; // display units
        const char* label;
        QColor marker;
        bool printable;
        const QString& hint;
    };
    const QColor black(0, 0, 0), grey(128, 128, 128), silver(192, 192, 192);
    const Case cases[] = {
        {false, false, 10000, 0.25, "Target Range: 100.00 Yards | Laser Position: 0.25 Inches", black, true, PrintHint},
        {false, false, 10000, 7.5, "Target Range: 100.00 Yards | Laser Position: 7.50 Inches", black, true, PrintHint},
        {false, false, 10000, 7.51, "Target Range: 100.00 Yards | Laser Position: 7.51 Inches", grey, true, LegalHint},
        {false, false, 2500, -8.5, "Target Range: 25.00 Yards | Laser Position: -8.50 Inches", black, true, PrintHint},
        {false, false, 2500, -8.51, "Target Range: 25.00 Yards | Laser Position: -8.51 Inches", grey, true, LegalHint},
        {false, false, 5050, 10.5, "Target Range: 50.50 Yards | Laser Position: 10.50 Inches", grey, true, LegalHint},
        {false, false, 5050, 10.51, "Target Range: 50.50 Yards | Laser Position: 10.51 Inches", silver, false,
         TooLargeHint},
        {false, false, 5050, -10.5, "Target Range: 50.50 Yards | Laser Position: -10.50 Inches", grey, true, LegalHint},
        {false, false, 5050, -10.51, "Target Range: 50.50 Yards | Laser Position: -10.51 Inches", silver, false,
         TooLargeHint},
        {false, true, 5000, 7.5, "Target Range: 50.00 Meters | Laser Position: 7.50 Inches", black, true, PrintHint},
        {false, true, 5000, -10.51, "Target Range: 50.00 Meters | Laser Position: -10.51 Inches", silver, false,
         TooLargeHint},
        {true, true, 10000, 19.05, "Target Range: 100.00 Meters | Laser Position: 19.05 cm", black, true, PrintHint},
        {true, true, 10000, 19.06, "Target Range: 100.00 Meters | Laser Position: 19.06 cm", grey, true, LegalHint},
        {true, true, 10000, -21.59, "Target Range: 100.00 Meters | Laser Position: -21.59 cm", black, true, PrintHint},
        {true, true, 10000, -21.6, "Target Range: 100.00 Meters | Laser Position: -21.60 cm", grey, true, LegalHint},
        {true, true, 10000, 26.67, "Target Range: 100.00 Meters | Laser Position: 26.67 cm", grey, true, LegalHint},
        {true, true, 10000, 26.68, "Target Range: 100.00 Meters | Laser Position: 26.68 cm", silver, false,
         TooLargeHint},
    };
    StartBoresight({1});
    ASSERT_NE(OpenBoresight(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SharedState.MetricUnits = c.metric;
        SharedState.RangeInMeters = c.meters;
        const double height = c.metric ? 3.81 : 1.5;
        SetLaserSolution(1, c.hundredths / 100.0, c.offset, height);
        MoveBars(150, c.hundredths);
        view->DrawSolution();
        EXPECT_EQ(Control<QLabel>("lblTargetDetail")->text().toStdString(), c.label);
        EXPECT_NEAR(view->LaserAtTarget(), c.offset, 1e-9);
        EXPECT_EQ(view->LengthUnitWord(), c.metric ? "cm" : "Inches");
        const TChartSeries* marker = view->SolutionSeries(2);
        EXPECT_EQ(marker->Color(), c.marker);
        // The marker starts half a unit on the other side of the line of sight.
        const double a = c.hundredths / 100.0;
        const double start = c.offset >= 0 ? -0.5 : 0.5;
        const double end = c.offset >= 0 ? c.offset + 0.5 : c.offset - 0.5;
        ASSERT_EQ(marker->Count(), 2);
        EXPECT_EQ(marker->Points()[0], QPointF(a, start));
        EXPECT_NEAR(marker->Points()[1].y(), end, 1e-9);
        EXPECT_EQ(Control<QToolButton>("sbnPrint")->isEnabled(), c.printable);
        EXPECT_EQ(Control<QToolButton>("sbnPrint")->toolTip(), c.hint);
        // The beam starts one sight height below the line of sight.
        EXPECT_EQ(SeriesPoints(view, 3).front(), QPointF(0, -height));
        EXPECT_EQ(Control<TChart>("Chart1")->AxisTitle(TChartAxis::Left),
                  c.metric ? "Centimeters" : "Inches");
        EXPECT_EQ(Control<TChart>("Chart1")->AxisTitle(TChartAxis::Bottom),
                  c.meters ? "Range in Meters" : "Range in Yards");
    }
    SharedState.MetricUnits = SharedState.RangeInMeters = false;
}

TEST_F(BoresightView, PathRunsOverNegativeDropsAndTheAxisIsSymmetric) {
    StartBoresight({1});
    ASSERT_NE(OpenBoresight(), nullptr);
    // Rows 1 yard apart with a path of -r/10; a vertical jump lifts the bullet above the
    // bore line near the muzzle (negative drops at rows 10 and 20, and further out at 40):
    // those are values, not failures, and the path runs through them.
    FillSyntheticRows(1, RangeRowCount());
    for (int s : {10, 20, 40})
        SharedState.ResultDrop.Edit(1)[s] = -0.1;
    TraceNumberState.TraceSightHeight[1] = 1.5;
    TraceNumberState.TraceSightAdj[1] = 0;
    BuildResultData();
    MoveBars(39, 3900);
    view->DrawSolution();
    EXPECT_EQ(SeriesPoints(view, 1).size(), 40);
    MoveBars(100, 5000);
    view->DrawSolution();
    const QList<QPointF> path = SeriesPoints(view, 1);
    ASSERT_EQ(path.size(), 101);
    EXPECT_EQ(path[10], QPointF(10, -1.0));
    EXPECT_EQ(path.back(), QPointF(100, -10.0));
    // No sight adjustment: the beam stays 1.5 below the line of sight, the marker runs
    // from 0.5 down to -2.0.
    EXPECT_EQ(SeriesPoints(view, 3), (QList<QPointF>{{0, -1.5}, {100, -1.5}}));
    EXPECT_EQ(SeriesPoints(view, 2), (QList<QPointF>{{50, 0.5}, {50, -2.0}}));
    // Largest 0, smallest -10: M = 10, the top 1 % of the span above it.
    EXPECT_DOUBLE_EQ(Control<TChart>("Chart1")->AxisMin(TChartAxis::Left), -10.0);
    EXPECT_NEAR(Control<TChart>("Chart1")->AxisMax(TChartAxis::Left), 10.0 + 0.01 * 20.0, 1e-12);
    // A path the engine marked as not computed from row 20 ends before the marks.
    FillSyntheticRows(1, RangeRowCount(), 20);
    view->DrawSolution();
    EXPECT_EQ(SeriesPoints(view, 1).size(), 20);
    // Without any path above -(sight height + 1) the smallest value is pushed there.
    for (int s = 0; s <= RangeRowCount(); ++s)
        SharedState.ResultPath.Edit(1)[s] = 0.2;
    BuildResultData();
    view->DrawSolution();
    EXPECT_DOUBLE_EQ(Control<TChart>("Chart1")->AxisMin(TChartAxis::Left), -2.5);
    EXPECT_NEAR(Control<TChart>("Chart1")->AxisMax(TChartAxis::Left), 2.5 + 0.01 * 5.0, 1e-12);
}

TEST_F(BoresightView, GraphRangeBarFollowsTheZeroRangeAndTheScale) {
    StartBoresight({1});
    ASSERT_NE(OpenBoresight(), nullptr);
    struct Case {
        const char* zero;
        int scale;
        int maximum;
    };
    for (const Case& c : {Case{"300", 5, 600}, Case{"30", 5, 100}, Case{"300", 1, 50}, Case{"abc", 5, 100},
                          Case{"2000", 5, 1000}}) {
        SCOPED_TRACE(c.zero);
        SharedState.RangeScale = c.scale;
        TraceForms[1]->ShowFieldText(6, c.zero);
        view->UpdateRangeBar();
        EXPECT_EQ(Control<QSlider>("TrackBarRange")->minimum(), 10);
        EXPECT_EQ(Control<QSlider>("TrackBarRange")->maximum(), c.maximum);
        EXPECT_LE(view->GraphRange(1), c.maximum);
    }
    // The graph range moved below the target range pulls the target down with it.
    SharedState.RangeScale = 5;
    TraceForms[1]->ShowFieldText(6, "300");
    view->UpdateRangeBar();
    Control<QSlider>("TrackBarRange")->setValue(500);
    Control<QSlider>("TrackBarTargetRng")->setValue(40000);
    EXPECT_EQ(view->TargetRangeHundredths(1), 40000);
    Control<QSlider>("TrackBarRange")->setValue(300);
    EXPECT_EQ(view->GraphRange(1), 300);
    EXPECT_EQ(view->TargetRangeHundredths(1), 30000);
    EXPECT_EQ(Control<QSlider>("TrackBarTargetRng")->maximum(), 30000);
    EXPECT_EQ(Control<QSlider>("TrackBarTargetRng")->value(), 30000);
    EXPECT_EQ(view->TargetRange(), 300);
    EXPECT_EQ(SeriesPoints(view, 0).back(), QPointF(300, 0));
}

TEST_F(BoresightView, TabsFollowTheTraceWindowsAndTheLastOneClosesTheView) {
    StartBoresight({1, 2, 3});
    ViewSettings.BoresightSettings.Trace = 3;
    ViewSettings.BoresightSettings.Ranges[3] = {7500, 200};
    ASSERT_NE(OpenBoresight(), nullptr);
    EXPECT_EQ(view->ShownTrace(), 3);
    EXPECT_EQ(Control<QTabBar>("TabSet1")->currentIndex(), 2);
    EXPECT_EQ(view->TargetRange(), 75);
    Control<QTabBar>("TabSet1")->setCurrentIndex(1);
    EXPECT_EQ(view->ShownTrace(), 2);
    EXPECT_EQ(Control<TChart>("Chart1")->Title(), "Trace 2: 308 Win 168 Boresight Solution");

    TraceForms[2]->CloseTrace();
    QCoreApplication::processEvents();
    ASSERT_TRUE(ViewState.BoresightOpen);
    ASSERT_EQ(Control<QTabBar>("TabSet1")->count(), 2);
    EXPECT_EQ(Control<QTabBar>("TabSet1")->tabText(0), "Trace 1");
    EXPECT_EQ(Control<QTabBar>("TabSet1")->tabText(1), "Trace 3");
    EXPECT_EQ(view->ShownTrace(), 1);
    EXPECT_EQ(Control<QTabBar>("TabSet1")->currentIndex(), 0);
    EXPECT_EQ(Control<TChart>("Chart1")->Title(), "Trace 1: 308 Win 168 Boresight Solution");
    // The bars show the ranges of the trace now shown.
    EXPECT_EQ(Control<QSlider>("TrackBarRange")->value(), view->GraphRange(1));
    Control<QTabBar>("TabSet1")->setCurrentIndex(1);
    EXPECT_EQ(view->ShownTrace(), 3);

    TraceForms[1]->CloseTrace();
    TraceForms[3]->CloseTrace();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ViewState.BoresightOpen);
    EXPECT_EQ(form->View(TViewId::Boresight), nullptr);
    EXPECT_FALSE(form->Item("Laserboresighttarget1")->isChecked());
    // Closing stored the ranges; no trace is left to show.
    EXPECT_EQ(ViewSettings.BoresightSettings.Trace, 0);
    EXPECT_EQ(ViewSettings.BoresightSettings.Ranges[3].TargetRange, 7500);
    EXPECT_EQ(ViewSettings.BoresightSettings.Ranges[3].GraphRange, 200);
}

TEST_F(BoresightView, PictureFileNamesAReadOnlyFileAndAFailedSave) {
    StartBoresight({1});
    ASSERT_NE(OpenBoresight(), nullptr);
    QString proposed, title;
    auto saveAs = [&](const std::string& name) {
        answerDialog = TypeFileName(name, proposed, title);
        Control<QToolButton>("sbnImageToFile")->click();
    };
    struct Case {
        const char* typed;
        const char* written;
    };
    for (const Case& c : {Case{"target", "target.bmp"}, Case{"shot.txt", "shot.txt.bmp"}, Case{"Shot.BMP", "Shot.BMP"},
                          Case{"Mixed.bMp", "Mixed.bMp"}}) {
        SCOPED_TRACE(c.typed);
        saveAs(folder.file(c.typed));
        const QImage image(QString::fromStdString(folder.file(c.written)), "BMP");
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), Control<TChart>("Chart1")->ToImage().size());
    }
    EXPECT_EQ(title, "Save Image to File");
    EXPECT_TRUE(proposed.endsWith("/BoresightGraph.bmp")) << proposed.toStdString();

    const std::string kept = folder.file("kept.bmp");
    { std::ofstream(kept) << "old"; }
    QFile::setPermissions(QString::fromStdString(kept), QFile::ReadOwner);
    saveAs(kept);
    EXPECT_FALSE(QImage(QString::fromStdString(kept), "BMP").isNull());
    EXPECT_TRUE(Shown().empty());
    // A place that cannot be written (a file stands where the folder should be).
    const std::string bad = kept + "/target.bmp";
    saveAs(bad);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Error trying to save to file: " + bad});
}

} // namespace
