#pragma once
// The "Explore Traces" window: sliders that rewrite one trace's inputs in place
// (velocity, coefficient, temperature, altitude, wind, zeroed range), a recalculation of
// that trace once the sliders rest, and the result at once as one of eight range charts
// or as a drawn target seen from the shooter. It computes no trajectory itself: the
// shell's central recalculation runs for the one trace, and the view draws from the
// result arrays.
#include "ChartViews.h"
#include "TravisorRules.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QStringList>
#include <array>
#include <cstdint>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QAction;
class QScrollArea;
class QSlider;
class QSplitter;
class QStackedWidget;
class QTabBar;
class QTimer;
class QToolButton;
class TChart;
class TChartSeries;
class TUpDown;

// The wind panel's green, 0x02B37D as blue-green-red.
inline const QColor WindPanelColor{0x7D, 0xB3, 0x02};
// A rectangle from two corners, as the drawing routines give their ellipses.
inline QRect Corners(int x1, int y1, int x2, int y2) { return {x1, y1, x2 - x1, y2 - y1}; }

// The display tabs, in their order on the tab set.
enum TTravisorTab : int {
    ttCDFC = 0, ttDrop, ttEnergy, ttMomentum, ttPath, ttTarget, ttTimeOfFlight, ttVelocity, ttWindDrift
};
// The chart kinds of BuildChart.
enum TTravisorChartKind : int {
    ckVelocity = 1, ckEnergy, ckPath, ckWindDrift, ckCDFC, ckTimeOfFlight, ckDrop, ckMomentum
};
// The captions of the display tabs: a chart page for every quantity the quantity table
// lists for Explore, and the Target page, in alphabetical order.
QStringList ExploreTabCaptions();
// The sliders' ready flags.
enum TTravisorSlider : int { tsWind = 0, tsVelocity, tsBC, tsTemperature, tsAltitude, tsRanges };

class TTravisorForm : public TChartView {
    Q_OBJECT

public:
    explicit TTravisorForm(TViewHost& host, QWidget* parent = nullptr);
    ~TTravisorForm() override;

    // ---- What the main window asks of the view ----
    void InitView() override;
    // The central recalculation's record: the view is rebuilt from it.
    void RefreshView(const TResultData& data) override;
    void TracesChanged() override;
    void DropTraceTab(int trace) override;
    void SightUnitChanged() override;
    void ApplyColors() override;
    void ReleaseView() override;
    void PrintPage(TBaseReport& report) override;

    // ---- Lifecycle and tabs ----
    // Rebuilds the tabs, labels and plot boxes, explores the selected trace and redraws.
    // From the record (by default the host's record in force).
    void Rebuild(const TResultData& data);
    void Rebuild() { Rebuild(ViewHost().ResultRecord()); }
    void FormActivate() override;
    void SelectTrace(int t);
    void TabSetSelectTraceClick();
    void TabSetDisplayClick();
    void TimerFindMessageTimer();
    void PlotBoxClick(int trace);
    // The caption of the selected display tab.
    QString DisplayTab() const;

    // ---- Sliders ----
    void LoadVelocity(int t);
    void LoadBC(int t);
    void LoadTemperature(int t);
    void LoadAltitude(int t);
    void LoadZeroedRange(int t);
    void TrackBarVelChange();
    void TrackBarBCChange();
    void TrackBarTempChange();
    void TrackBarAltitudeChange();
    void TrackBarZeroedRangeChange();
    void TrackBarTargetRangeChange();
    void sbnLockZeroRangeClick();
    void ShowLockHint();
    void CheckLockedZeros(const std::string& text);
    void ClampTargetRange();

    // ---- Delayed recalculation ----
    void StartCalcDelay();
    void CalcAtNextTick();
    void TimerCalcDelayTimer();

    // ---- Graphs ----
    // Draws the record, which the view keeps (by default the host's record in force, its
    // own recalculations' results included).
    void DrawDisplay(const TResultData& data);
    void DrawDisplay() { DrawDisplay(ViewHost().ResultRecord()); }
    void BuildChart(const TResultData& data, int kind);
    void cbMOAClick();
    void FreeSeries();

    // ---- Target ----
    // Draws the target of the record (the one the view draws from next) at w x h.
    void DrawTarget(const TResultData& data, int w, int h);
    void DrawRings();
    void DrawStrike(int radiusPosition, int t, double x);
    void DrawLegendArrow(QPainter& painter, int x, int y, const QColor& colour, int side);
    void AutoTargetSize();
    void ShowTargetTexts();
    void UpDownAreaSizeClick();
    void UpDownTargetSizeClick();
    void UpDownWindAdjClick();

    // ---- Popups ----
    void PopupMenuOptionsPopup();
    void SetWindage(int position);
    void SetTargetSize(int position);
    void SetStrikeRadius(int position);
    void ChooseTargetColor();
    void ChooseTraceColor(int t);

    // ---- Printing and the image file ----
    void StartPrint() override;
    void PrintSizeTarget();
    void ChartPicture();
    double PrintImage(TBaseReport& report, double y);
    void PrintInputs(TBaseReport& report);
    void sbnImageToFileClick() override;
    // The picture the print and the file take (the print-size target or the chart).
    QImage PicturePage();

    // ---- Wind ----
    void LoadWind(int t);
    void WindChange();
    void ShowAndStoreWind(const TBarWind& wind);
    void DrawWindGrid();
    void DrawWindArrow(const TBarWind& wind);
    void CheckBoxWindScaleClick();

    // ---- Controls ----
    QWidget* pnlLeftAreaBase = nullptr;
    QWidget* pnlMenuBase = nullptr;
    QScrollArea* ScrollBoxCntr = nullptr;
    QGroupBox* GroupBoxVelocity = nullptr;
    QSlider* TrackBarVelx100 = nullptr;
    QSlider* TrackBarVelx1 = nullptr;
    QLabel* GradientLabelVelocity = nullptr;
    QGroupBox* GroupBoxBC = nullptr;
    QSlider* TrackBarBC = nullptr;
    QLabel* GradientLabelBC = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QSlider* TrackBarTemp = nullptr;
    QLabel* GradientLabelTemp = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QSlider* TrackBarAltitude = nullptr;
    QLabel* GradientLabelAltitude = nullptr;
    QWidget* pnlWind = nullptr;
    QSlider* TrackBarCrossWind = nullptr;
    QSlider* TrackBarTailHeadWind = nullptr;
    QLabel* ImageWind = nullptr;
    QLabel* lblWindDir = nullptr;
    QLabel* lblWindSpeed = nullptr;
    QLabel* lblCrossWind = nullptr;
    QLabel* GradientLabelTailHeadWind = nullptr;
    QCheckBox* CheckBoxWindScale = nullptr;
    QTabBar* TabSetSelectTrace = nullptr;
    QWidget* pnlGraphAreaBase = nullptr;
    QStackedWidget* NotebookGraphArea = nullptr;
    TChart* Chart1 = nullptr;
    QLabel* ImageTarget = nullptr;
    QWidget* pnlContorlAreaBase = nullptr;
    QWidget* pnlZeroedRangeBase = nullptr;
    QSlider* TrackBarZeroedRange = nullptr;
    QLabel* lblZeroedRange = nullptr;
    QToolButton* sbnLockZeroRange = nullptr;
    QSlider* TrackBarTargetRange = nullptr;
    QLabel* lblTargetRange = nullptr;
    QSplitter* Splitter3 = nullptr;
    QWidget* pnlTraceCtrl = nullptr;
    std::array<QLabel*, 4> lblTraceCtrl{};  // [1..3] lblTrace1Ctrl..lblTrace3Ctrl
    std::array<QCheckBox*, 4> cbTrace{};    // [1..3] cbTrace1..cbTrace3
    QStackedWidget* NotebookControls = nullptr;
    QCheckBox* cbPlotPath = nullptr;
    QCheckBox* cbStrikeArea = nullptr;
    TUpDown* UpDownAreaSize = nullptr;
    QLineEdit* EditAreaSize = nullptr;
    TUpDown* UpDownTargetSize = nullptr;
    QLineEdit* EditMagTarget = nullptr;
    TUpDown* UpDownWindAdj = nullptr;
    QLineEdit* EditWindageAdj = nullptr;
    QCheckBox* cbMOA = nullptr;
    QTabBar* TabSetDisplay = nullptr;
    QTimer* TimerCalcDelay = nullptr;
    QTimer* TimerFindMessage = nullptr;
    // Popups.
    QMenu* PopupMenuResetWindage = nullptr;
    QMenu* PopupMenuResetTargetMagnify = nullptr;
    QMenu* PopupMenuResetStrikeArea = nullptr;
    QMenu* PopupMenuSetZeroToTarge = nullptr;
    QMenu* PopupMenuSetTargetToZero = nullptr;
    QAction* UseGraphDispayscolors1 = nullptr;
    std::array<QAction*, 6> DelayItems{};
    QAction* SetZeroedrangetoTargetsrange1 = nullptr;

    // ---- View state ----
    std::array<int, 3> TravisorTabTrace{};
    int ExploredTrace = 0;
    std::array<float, 4> TravisorVelMin{}, TravisorVelMax{};
    std::array<QColor, 4> TravisorTraceColors{};
    bool TravisorCreating = true;
    bool TravisorRefreshRan = false;
    bool TravisorTabsReady = false;
    bool TravisorPlotBoxesReady = false;
    std::array<bool, 6> TravisorSliderReady{};
    bool TravisorTargetInit = false;
    bool SplitterMoved = false;
    bool LockNoticePending = false;
    bool TravisorZeroChanged = false;
    std::uint32_t TravisorLastChange = 0;
    // Velocity bars.
    int VelMin100 = 2, VelMax100 = 2;
    // Coefficient bar.
    TBCBar TravisorBC;
    std::array<double, 4> TravisorBandBCs{}; // fields 19, 21, 23, 25
    std::string TravisorDragName;
    // A loaded value the bar cannot hold keeps its text until the user moves the bar.
    std::array<bool, 6> SliderHoldsText{};
    bool Selecting = false;
    // Wind.
    double TravisorWindFactor = 1.0;
    bool TravisorLastBarCross = false;
    std::array<int, 4> TravisorWindSide{1, 1, 1, 1};
    QImage WindPicture;
    // Target.
    QImage TargetBitmap;
    int TargetBitmapW = 0, TargetBitmapH = 0; // 0 forces a new bitmap
    int TravisorCentreX = 0, TravisorCentreY = 0;
    std::array<int, 5> TravisorRingRadius{};
    double TravisorPxPerUnit = 1.0;
    double TravisorUnitPerMOA = 0.0104719755;
    double TravisorWindageMOA = 0.0;
    int TravisorLastScaleMax = 0;
    bool TravisorHiRes = false;
    int TravisorHiResW = 2400, TravisorHiResH = 2000;
    int TravisorFontSize = 7, TravisorPenWidth = 1;
    // Chart series: 0 the zero line of the Path chart, 1..3 the traces.
    std::array<TChartSeries*, 4> TravisorSeries{};
    // The picture of the last print or file output.
    QImage PrintBitmap;

protected:
    void closeEvent(QCloseEvent* event) override;
    void OptionMenuOpening() override { PopupMenuOptionsPopup(); }
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLayout();
    QWidget* BuildLeftColumn();
    QWidget* BuildWindPanel();
    QWidget* BuildControlArea();
    QWidget* BuildTargetControls();
    void BuildPopups();
    void SetControlLayout(int maxHeight, int height, bool target, bool moa, bool zeroed, bool targetBar);
    // The text of an edit of trace t's window (the input slot when the window is gone).
    std::string EditText(int t, int field) const;
    // The trace of the selected trace tab, 0 when none.
    int SelectedTabTrace() const;
    // A target drawn at print size, or the chart's picture, for printing and files.
    void OutputPicture();
};

// Creates the view; app/ registers it with the main window's View menu.
TViewFactory TravisorViewFactory();
