#pragma once
// The "Graph Traces" view: one result quantity of every open trace over range or time of
// flight on a chart, the quantity on a tab strip, the shown stretch of range on a range
// slider, optional Mach bars, and a cursor whose values for every trace fill a data grid
// under the chart. It computes nothing: every control, recalculation or trace change
// rebuilds the series from the record of the last recalculation.
#include "ChartViews.h"
#include "GraphValues.h"

#include <QImage>
#include <QPointer>
#include <array>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QAction;
class QTabBar;
class QTimer;
class QToolButton;
class TChart;
class TChartSeries;
class TFrozenGrid;
class TRangeSlider;

class TfrmGraphPlus : public TChartView {
    Q_OBJECT

public:
    explicit TfrmGraphPlus(TViewHost& host, QWidget* parent = nullptr);
    ~TfrmGraphPlus() override;

    // ---- What the main window asks of the view ----
    void RefreshView(const TResultData& data) override;
    void TracesChanged() override;
    void SightUnitChanged() override;
    void ApplyColors() override;
    void SaveSettings() override;
    void PrintPage(TBaseReport& report) override;
    void CursorToMeters() override;
    void CursorToYards() override;

    // ---- Lifecycle and controls ----
    void FormActivate() override;
    void RestoreView();
    void UpdateControls();
    void StoreOptions();
    void SyncMOABox();
    void RebuildTabs(bool rangeAxis);
    void SetRangeWindow();
    void RestoreOptionMarks();
    void TabSet1Click();
    void cbXaxisTypeClick();
    void cbMachNumberListChange();
    void cbSightAdjUnitsClick();
    void SliderChanged();
    void ColorOptionsClick();

    // ---- Series ----
    void CreateSeries();
    // Builds the series from the record, which the view keeps; by default from the host's
    // record in force once the controls' options (an angle flag among them) are stored.
    void BuildSeries(const TResultData& data);
    void BuildSeries();
    void FreeSeries();
    std::string ChartTitleText() const;
    std::string YAxisTitleText() const;

    // ---- Mach bars ----
    void DrawMachBars();

    // ---- Cursor and data grid ----
    void SetCursorAtValue(double x);
    void SetCursorAtPixel(int px, int py);
    int ValueToPixel(double x);
    void DrawCursorLine();
    void ClearCursorLine();
    void FillGrid(double x);
    void SetGridUnits();
    bool GridUnitsChanged() const;
    void ClearGrid();
    void HideCursor();
    void CloseDataGrid();
    void ShowGridButtons(bool closed);
    void OpenDataGridAtCursor();
    void NudgeCursor(int d);
    void LegendClick();
    void RestoreCursor();

    // ---- Printing and the picture file ----
    void StartPrint() override;
    double PrintChartImage(TBaseReport& report, double y0);
    double GridTableHeight(TBaseReport& report) const;
    void PrintGridTable(TBaseReport& report, double y);
    void sbnImageToFileClick() override;
    // Saves the chart (and the grid under it while open) as a bitmap; false after the
    // error message.
    bool SaveImage(const QString& path);
    // The picture as SaveImage writes it.
    QImage GraphImage();

    // ---- Controls ----
    QWidget* pnlTopBase = nullptr;
    QToolButton* btnHelpGraphPlus = nullptr;
    QComboBox* cbMachNumberList = nullptr;
    QLabel* lblFinePosition = nullptr;
    QToolButton* btnFinePosLeft = nullptr;
    QToolButton* btnFinePosRight = nullptr;
    QWidget* pnlClientBase = nullptr;
    TChart* Chart1 = nullptr;
    QToolButton* btnOpenDataGrid = nullptr;
    QToolButton* btnCloseDataGrid = nullptr;
    QCheckBox* cbSightAdjUnits = nullptr;
    QWidget* pnlClientBaseBottom = nullptr;
    TRangeSlider* AdvSmoothScrollBar1 = nullptr;
    TFrozenGrid* StringGrid1 = nullptr;
    QWidget* pnlBottomBase = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* cbXaxisType = nullptr;
    QTabBar* TabSet1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QTimer* TimerRestart1 = nullptr;
    // Option-menu items.
    QAction* ColorOptions1 = nullptr;
    QAction* CursorWide = nullptr;
    QAction* CursorMedium = nullptr;
    QAction* CursorThin = nullptr;
    QAction* GraphGrid1 = nullptr;
    QAction* MachLarge = nullptr;
    QAction* MachMedium = nullptr;
    QAction* MachSmall = nullptr;
    QAction* ShowZeroLine1 = nullptr;
    QAction* TOFInMsec1 = nullptr;

    // ---- View state ----
    struct TSeriesSlot {
        bool Exists = false;
        TChartSeries* Series = nullptr;
    };
    bool ActivatedOnce = false;
    bool Activating = false;
    bool Updating = false;
    bool SettingMOABox = false;
    std::array<TSeriesSlot, 5> Series{};        // 0 zero line, 1..3 traces, 4 cursor line
    std::array<TSeriesSlot, 4> MachBarSeries{}; // [1..3]
    int SeriesCount = 0;
    std::array<QColor, 5> SeriesColors{};
    std::array<bool, 4> TraceOpen{};  // [1..3]
    std::array<bool, 4> TraceShown{}; // [1..3]
    int SliderMax = 0;
    int PointsPerWindow = 100;
    TGraphUnits Units;  // the record and factors of the last build
    double MachNumber = 1.0;
    double CursorX = 0.0;
    int RangeDecimals = 1;
    std::array<std::string, ResultQuantityCount> GridUnits{}; // the column heads' units, by quantity
    std::string GridAxisUnit; // the cursor's unit: the range's, or the time's
    std::array<bool, ResultQuantityCount> GridAngles{}; // the angle flags of the record the grid's units follow
    std::array<float, 4> SoundSpeed{}; // [1..3]
    std::array<float, 4> HeadWind{};   // [1..3]
    double PrintImageWidth = 0.0;
    double PrintGridGap = 0.3;
    // The window of the last build, in rows and (on the time axis) seconds.
    int First = 0, Last = 0;
    double TMin = 0.0, TMax = 0.0;

protected:
    void OptionMenuOpening() override { RestoreOptionMarks(); }
    bool FirstActivationPending() const override { return !ActivatedOnce; }
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLayout();
    void BuildOptionMenu();
    void PlaceChartButtons();
    // The MOA box's caption: the symbol of the sight-adjust unit.
    void ShowSightUnitCaption();
    void BuildRangeAxis(int rows);
    void BuildTimeAxis(int rows);
    void AddTracePoints(int t, int f, int l, int rows);
    // The grid rows printed and drawn (row 0 and the shown traces), its columns, and
    // the header line: every column head followed by two blanks.
    std::vector<int> TableRows() const;
    int TableColumns() const;
    QString TableCell(int col, int row) const;
    QString TableHeaderLine() const;
    void EnablePrintAndFile(bool on);
    // The cursor position saved by SaveSettings is already in yards.
    bool cursorSavedInYards_ = false;
};

// Creates the view; app/ registers it with the main window's View menu.
TViewFactory GraphPlusViewFactory();
