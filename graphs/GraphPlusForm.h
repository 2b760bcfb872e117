#pragma once
// The "Graph Traces" view: one result quantity of every open trace over range or time of
// flight on a chart, the quantity on a tab strip, the shown stretch of range on a range
// slider, optional Mach bars, and a cursor whose values for every trace fill a data grid
// under the chart. It computes nothing: every control, recalculation or trace change
// rebuilds the series from the record of the last recalculation. The window holds the
// tool strip's controls, the quantity tabs, the axis choice, the slider and the option
// menu; its parts (the chart's series, the cursor with its data grid, printing) own their
// controls and their state.
#include "ChartViews.h"
#include "GraphPlusCursor.h"
#include "GraphPlusPrint.h"
#include "GraphPlusSeries.h"

#include <QString>

class QAction;
class QCheckBox;
class QComboBox;
class QTabBar;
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
    void FormActivate() override;
    void StartPrint() override;
    void sbnImageToFileClick() override;

    // ---- Commands of the controls ----
    // Stores the controls' options and builds the series from the record, which the view
    // keeps; by default from the host's record in force once the options (an angle flag
    // among them) are stored.
    void BuildSeries(const TResultData& data);
    void BuildSeries();
    // The slider's scale and window from the settings and the record's scale.
    void SetRangeWindow();
    // The option menu's marks from the settings.
    void RestoreOptionMarks();
    // The X axis chosen in its list: the tabs of that axis, the cursor off.
    void cbXaxisTypeClick();
    // A colour setting changed: the colours applied and the series drawn in them.
    void RepaintColors();

    // ---- What the parts read of the window ----
    // The quantity tabs: their number, a caption, and the selected one's caption.
    int TabCount() const;
    QString TabCaption(int i) const;
    QString SelectedTabCaption() const;
    // The Print and File buttons are usable.
    void EnablePrintAndFile(bool on);
    TGraphPlusSeries& Series() { return series_; }
    TGraphPlusCursor& Cursor() { return cursor_; }

protected:
    void OptionMenuOpening() override { RestoreOptionMarks(); }
    bool FirstActivationPending() const override { return !activatedOnce_; }
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLayout();
    void BuildOptionMenu();
    void PlaceChartButtons();
    // The MOA box's caption: the symbol of the sight-adjust unit.
    void ShowSightUnitCaption();
    void RestoreView();
    void UpdateControls();
    void StoreOptions();
    void SyncMOABox();
    void RebuildTabs(bool rangeAxis);
    void TabSet1Click();
    void cbMachNumberListChange();
    void cbSightAdjUnitsClick();
    void SliderChanged();
    void ColorOptionsClick();
    void LegendClick();

    TGraphPlusSeries series_{*this};
    TGraphPlusCursor cursor_{*this};
    TGraphPlusPrint print_{*this};

    QComboBox* cbMachNumberList = nullptr;
    QCheckBox* cbSightAdjUnits = nullptr;
    TRangeSlider* AdvSmoothScrollBar1 = nullptr;
    QComboBox* cbXaxisType = nullptr;
    QTabBar* TabSet1 = nullptr;
    // Option-menu items.
    QAction* CursorWide = nullptr;
    QAction* CursorMedium = nullptr;
    QAction* CursorThin = nullptr;
    QAction* GraphGrid1 = nullptr;
    QAction* MachLarge = nullptr;
    QAction* MachMedium = nullptr;
    QAction* MachSmall = nullptr;
    QAction* ShowZeroLine1 = nullptr;
    QAction* TOFInMsec1 = nullptr;

    bool activatedOnce_ = false;
    bool activating_ = false;
    bool updating_ = false;
    bool settingMOABox_ = false;
    int sliderMax_ = 0;
};

// Creates the view; app/ registers it with the main window's View menu.
TViewFactory GraphPlusViewFactory();
