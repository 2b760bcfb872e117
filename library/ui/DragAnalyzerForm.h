#pragma once
// The "Drag Analyzer" window: for each open trace, drag in G's over ground velocity (or
// Mach number) as the trace's drag function, coefficient bands, air, wind and range
// slope give it, on one chart, over the velocity window of two track bars. Its bottom
// tabs hold the velocity range, the chart controls and the air and wind figures. It
// reads the traces and their drag-function files and writes no trace data; every
// change of a chart control is drawn by one timer tick 100 ms later.
#include "graphs/ChartViews.h"
#include "library/DragAnalyzerData.h"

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
class TChartSeries;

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
    void TabSetVelRangeChange(int page);
    void cbChartTitleClick();
    void TraceBoxClick(int t);
    void TimerPlotTimer();
    // A chart control changed: the chart is drawn at the timer's next tick (a running
    // timer is not restarted, so changes within its 100 ms give one plot).
    void StartTimerPlot();
    // A legend box was clicked: the trace's curve and bar follow its entry.
    void LegendClick(TChartSeries* series);

    // ---- Trace colours ----
    void UseGraphColorsClick();
    void TraceColorClick(int t);

    // ---- Plot and velocity range ----
    // Rebuilds every trace's table, bands, air, wind and curve and plots them (not while
    // the first activation's recalculation runs).
    // From the record, which the view keeps (by default the host's record in force).
    void RebuildCurves(const TResultData& data);
    void RebuildCurves() { RebuildCurves(ViewHost().ResultRecord()); }
    void PlotChart();
    int GetMaxVelocity() const;
    int GetMinVelocity() const;
    void SetMaxVelocity(int v);
    void SetMinVelocity(int v);
    void SetVelocityInverted(bool on);
    void UpdateVelocityLimits();
    void TrackBarMaxChange();
    void TrackBarMinChange();
    void cbInvertVelClick();
    void ShowInfo();

    // ---- Printing and the picture file ----
    void StartPrint() override;
    double PrintChartImage(TBaseReport& report, double top);
    void sbnImageToFileClick() override;
    // The chart on white, as printed and saved.
    QImage ChartPicture();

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
    std::array<bool, 4> ShowTrace{};
    std::array<QColor, 4> TraceColor{};
    int TrackMax = 6000, TrackMin = 200;
    bool VelocityInverted = false;
    bool Activated = false;
    bool RefreshSuspended = false;
    bool TrackUpdating = false, BoxesUpdating = false, PageUpdating = false, InvertUpdating = false;
    int SparePage = 0;
    std::array<TDragTraceData, 4> Data{};

    // The series of a trace: its curve, its legend entry and its Mach 1 bar.
    struct TTraceSeries {
        TChartSeries* Curve = nullptr;
        TChartSeries* Legend = nullptr;
        TChartSeries* MachBar = nullptr;
    };
    std::array<TTraceSeries, 4> Series{};

  protected:
    void OptionMenuOpening() override;
    bool FirstActivationPending() const override { return !Activated; }
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildLayout();
    QWidget* BuildVelocityPage();
    QWidget* BuildChartControlsPage();
    QWidget* BuildInformationPage();
    void BuildOptionMenu();
    void ApplyAxes();
    void FreeSeries();
    // Adds the curve and legend series of trace t with the points inside the window.
    void AddTraceSeries(int t, int minVelocity, int maxVelocity, float& gMin, float& gMax);
    void AddMachBars(int minVelocity, int maxVelocity, float gMin, float gMax);
    double VelocityX(double f) const;
    bool TraceShown(int t) const;
    void PrintInputs(TBaseReport& report);
    // The traces whose box is ticked, which the page prints.
    std::vector<int> PrintedTraces() const;
};

// The text of trace t's name edit; the record's name when the trace has no window.
std::string TraceNameText(const TResultData& data, int t);

// Creates the view; app/ registers it with the main window's Tools menu.
TViewFactory DragAnalyzerViewFactory();
