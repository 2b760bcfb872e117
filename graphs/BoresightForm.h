#pragma once
// The "Laser Boresight Target" view: for one trace, over range, the line of sight, the
// bullet path, the beam of a laser sitting in the bore (it starts one sight height below
// the line of sight and climbs at the trace's sight adjustment) and a marker at the range
// of the printed target, with the laser spot's offset from the point of aim there. It
// prints that target at full size through a report system of its own. It computes
// nothing: it reads the trace's inputs and the record of the last recalculation.
#include "platform/report/ReportSystem.h"
#include "shell/ViewForm.h"

#include <QColor>
#include <QImage>
#include <array>
#include <string>

class QLabel;
class QMenu;
class QSlider;
class QTabBar;
class QToolButton;
class TChart;
class TChartSeries;

// What the offset of the laser spot at the printed-target range allows (in inches).
enum class TTargetPaper {
    Letter, // within -8.5 .. 7.5: any supported paper, black marker
    Legal,  // otherwise within -10.5 .. 10.5: Legal paper only, grey marker
    None,   // beyond: the target cannot be printed, silver marker
};
TTargetPaper TargetPaperFor(double offsetInches);

// The printed-target bar counts hundredths of a range unit.
inline constexpr int BoresightTargetScale = 100;

class TfrmBoresight : public TViewForm {
    Q_OBJECT

  public:
    explicit TfrmBoresight(TViewHost& host, QWidget* parent = nullptr);
    ~TfrmBoresight() override;

    // ---- What the main window asks of the view ----
    void RefreshView(const TResultData& data) override;
    void TracesChanged() override;
    void SaveSettings() override;

    // ---- Lifecycle ----
    void FormActivate();
    void RestoreView();

    // ---- The solution ----
    // The laser's offset from the line of sight at a range (range units) for the shown
    // trace, in inches or, in metric units, centimetres; positive above the line of sight.
    double LaserOffset(double range) const;
    // Draws the record, which the view keeps (by default the host's record in force).
    void DrawSolution(const TResultData& data);
    void DrawSolution() { DrawSolution(ViewHost().ResultRecord()); }

    // ---- Bars and tabs ----
    void UpdateRangeBar();
    void UpdateTargetBar();
    // False when no trace window is open.
    bool BuildTraceTabs();

    // ---- The picture file ----
    // Saves the chart as a bitmap; false after the error message.
    bool SaveImage(const QString& path);

    // ---- Printing the target ----
    // The paper the report system prints on, as its printer setup chooses it.
    void SetPageSize(const QPageSize& paper);
    // The feet-and-inches text of a range in yards, " (75 Feet 3½ Inches) "; empty while
    // the range is metric.
    static std::string FeetInchText(double range, bool metricRange);

    // ---- What tests and the benchmark read ----
    // Whether the first activation has restored the view.
    bool Restored() const { return restored_; }
    // The trace shown, 1..3, 0 none.
    int ShownTrace() const { return shownTrace_; }
    // Trace t's graph range (range units) and printed-target range (hundredths of one).
    int GraphRange(int t) const { return graphRanges_[static_cast<std::size_t>(t)]; }
    int TargetRangeHundredths(int t) const { return targetRanges_[static_cast<std::size_t>(t)]; }
    // Of the last drawing: the printed-target range (range units), the laser's offset
    // there (inches, or cm in metric units) and the unit word of that offset.
    double TargetRange() const { return targetRangeValue_; }
    double LaserAtTarget() const { return laserAtTarget_; }
    const std::string& LengthUnitWord() const { return lengthUnitWord_; }
    // The series of a slot, in the order "Line of Sight", "Bullet Path", "Printed
    // Target", "Boresight Laser Beam"; nullptr before the first drawing.
    TChartSeries* SolutionSeries(int slot) const {
        return seriesSlots_[static_cast<std::size_t>(slot)].Series;
    }
    // Of the last print job: the offset printed, in inches to 2 decimals.
    double LaserPrinted() const { return laserPrinted_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void BuildLayout();
    // The target's line and the buttons side by side when the window is wide enough for
    // both, else the line whole above the buttons.
    void PlaceTopRow();
    TChartSeries* NewSeries(int slot, const char* title, const QColor& colour, int width);
    void FreeSeries();
    void TabSet1Click();
    void TrackBarRangeChange();
    void TrackBarTargetRngChange();
    void sbnImageToFileClick();
    void PrintTarget();
    void ReportSystem1BeforePrint(TBaseReport& report);
    void PrintTargetPage(TBaseReport& report);

    // ---- Controls ----
    QWidget* pnlTop = nullptr;
    QLabel* lblTargetDetail = nullptr;
    QToolButton* sbnPrint = nullptr;
    QToolButton* sbnImageToFile = nullptr;
    QToolButton* sbnHelpBoresight = nullptr;
    QWidget* pnlBody = nullptr;
    TChart* Chart1 = nullptr;
    QWidget* pnlBottom = nullptr;
    QLabel* Label1 = nullptr;
    QSlider* TrackBarRange = nullptr;
    QLabel* Label2 = nullptr;
    QSlider* TrackBarTargetRng = nullptr;
    QTabBar* TabSet1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    TReportSystem ReportSystem1;
    TRenderPDF RenderPDF1;

    // ---- View state ----
    int shownTrace_ = 0;                // 1..3, 0 none
    std::array<int, 4> graphRanges_{};  // [1..3] range units
    std::array<int, 4> targetRanges_{}; // [1..3] hundredths of a range unit
    // Set by every drawing and printed by the target page.
    double laserAtTarget_ = 0;              // inches, or cm in metric units
    double targetRangeValue_ = 0;           // range units
    std::string rangeUnitWord_ = "Yards";   // "Meters" or "Yards"
    std::string lengthUnitWord_ = "Inches"; // "cm" or "Inches"
    // The four series, in the order "Line of Sight", "Bullet Path", "Printed Target",
    // "Boresight Laser Beam".
    struct TSeriesSlot {
        bool Exists = false;
        TChartSeries* Series = nullptr;
    };
    std::array<TSeriesSlot, 4> seriesSlots_{};
    std::array<int, 3> tabTraces_{}; // tab index -> trace
    std::array<int, 4> traceTabs_{}; // [1..3] trace -> tab index, -1 none
    bool restored_ = false, activating_ = false, updatingRangeBar_ = false, updatingTargetBar_ = false,
         buildingTabs_ = false;
    // The print job's values: the offset in inches to 2 decimals and the page's height.
    double laserPrinted_ = 0;
    double boresightPrintHeight_ = 0;
};

// Creates the view; app/ registers it with the main window's Tools menu.
TViewFactory BoresightViewFactory();
