#pragma once
// The "Drag Analyzer" window: for each open trace, drag in G's over ground velocity (or
// Mach number) as the trace's drag function, coefficient bands, air, wind and range
// slope give it, on one chart, over the velocity window of two track bars. Its bottom
// tabs hold the velocity range, the chart controls and the air and wind figures. It
// reads the traces and their drag-function files and writes no trace data; every
// change of a chart control is drawn by one timer tick 100 ms later.
#include "DragAnalyzerPlot.h"
#include "graphs/ChartViews.h"

#include <QColor>
#include <QImage>
#include <array>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QSlider;
class QStackedWidget;
class QTabBar;
class QTimer;
class QToolButton;
class TBaseReport;
class TChart;

class TfrmDragTool : public TChartView {
    Q_OBJECT

  public:
    explicit TfrmDragTool(TViewHost& host, QWidget* parent = nullptr);
    ~TfrmDragTool() override;

    // ---- What the main window asks of the view ----
    // The central recalculation's record: the curves are rebuilt from it.
    void RefreshView(const TResultData& data) override;
    void TracesChanged() override;
    void SaveSettings() override;
    void PrintPage(TBaseReport& report) override;

    // ---- Lifecycle ----
    void FormActivate() override;
    void ApplySettings();
    // The timer's tick: the chart is drawn and the settings kept.
    void TimerPlotTimer();
    // A chart control changed: the chart is drawn at the timer's next tick (a running
    // timer is not restarted, so changes within its 100 ms give one plot).
    void StartTimerPlot();

    // ---- Plot and velocity range ----
    // Rebuilds every trace's table, bands, air, wind and curve and plots them (not while
    // the first activation's recalculation runs).
    // From the record, which the view keeps (by default the host's record in force).
    void RebuildCurves(const TResultData& data);
    void RebuildCurves() { RebuildCurves(ViewHost().ResultRecord()); }
    void PlotChart();
    // The velocity window in f/s, whichever way the bars run.
    int GetMaxVelocity() const;
    int GetMinVelocity() const;
    void SetMaxVelocity(int v);
    void SetMinVelocity(int v);
    void SetVelocityInverted(bool on);
    // The bars' range follows the tables of the ticked traces.
    void UpdateVelocityLimits();

    // ---- Printing and the picture file ----
    void StartPrint() override;
    void sbnImageToFileClick() override;
    // The chart on white, as printed and saved.
    QImage ChartPicture();

    // ---- What tests and the benchmark read ----
    // Whether the first activation has run.
    bool Activated() const { return activated_; }
    // The bars' limits in f/s: the tables' velocities of the ticked traces.
    int TrackMin() const { return trackMin_; }
    int TrackMax() const { return trackMax_; }
    // Trace t's table, bands, air, wind and curve.
    const TDragTraceData& TraceData(int t) const { return data_[static_cast<std::size_t>(t)]; }
    // Whether the user chose to show trace t (kept while its window is closed).
    bool ShowsTrace(int t) const { return showTrace_[static_cast<std::size_t>(t)]; }
    QColor TraceColor(int t) const { return traceColors_[static_cast<std::size_t>(t)]; }
    const TDragAnalyzerPlot& Plot() const { return plot_; }

  protected:
    void OptionMenuOpening() override;
    bool FirstActivationPending() const override { return !activated_; }
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildLayout();
    QWidget* BuildVelocityPage();
    QWidget* BuildChartControlsPage();
    QWidget* BuildInformationPage();
    void BuildOptionMenu();
    void TabSetVelRangeChange(int page);
    void cbChartTitleClick();
    void TraceBoxClick(int t);
    void TrackBarMaxChange();
    void TrackBarMinChange();
    void cbInvertVelClick();
    void UseGraphColorsClick();
    void TraceColorClick(int t);
    // A legend box was clicked: the trace's curve and bar follow its entry.
    void LegendClick(TChartSeries* series);
    void ShowInfo();
    bool TraceShown(int t) const;
    // What the chart controls ask, and the traces drawn as `drawn` says.
    TDragPlotOptions PlotOptions() const;
    TDragPlotTraces PlotTraces(const std::array<bool, 4>& drawn) const;
    double PrintChartImage(TBaseReport& report, double top);
    void PrintInputs(TBaseReport& report);
    // The traces whose box is ticked, which the page prints.
    std::vector<int> PrintedTraces() const;

    // ---- Controls ----
    QToolButton* btnHelpDragAnalyzer = nullptr;
    TChart* Chart1 = nullptr;
    QStackedWidget* Notebook1 = nullptr;
    QTabBar* TabSetVelRange = nullptr;
    QSlider* TrackBarMax = nullptr;
    QSlider* TrackBarMin = nullptr;
    QLineEdit* EditChartTitle = nullptr;
    QCheckBox* cbChartTitle = nullptr;
    QCheckBox* cbChartLegend = nullptr;
    QCheckBox* cbChartGrid = nullptr;
    QCheckBox* cbMach = nullptr;
    QCheckBox* cbMachBars = nullptr;
    QCheckBox* cbUseTraceName = nullptr;
    QCheckBox* cbInvertVel = nullptr;
    std::array<QCheckBox*, 4> cbTraceActive{}; // [1..3]: cbTrace1Active ..
    std::array<QWidget*, 4> pnlInfoTabTraceData{};
    std::array<QLabel*, 4> lblInfoMachVel{}, lblInfoAirDensity{}, lblInfoWind{};
    QTimer* TimerPlot = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* UseGraphDisplaysColors1 = nullptr;
    std::array<QAction*, 4> TraceColorItems{};

    // ---- View state (t = 1..3) ----
    TDragAnalyzerPlot plot_;
    std::array<bool, 4> showTrace_{};
    std::array<QColor, 4> traceColors_{};
    int trackMax_ = 6000, trackMin_ = 200;
    bool velocityInverted_ = false;
    bool activated_ = false;
    bool refreshSuspended_ = false;
    bool trackUpdating_ = false, boxesUpdating_ = false, pageUpdating_ = false, invertUpdating_ = false;
    int sparePage_ = 0;
    std::array<TDragTraceData, 4> data_{};
};

// The text of trace t's name edit; the record's name when the trace has no window.
std::string TraceNameText(const TResultData& data, int t);

// Creates the view; app/ registers it with the main window's Tools menu.
TViewFactory DragAnalyzerViewFactory();
