#pragma once
// What the Report and the Chart Zero Adj. views have in common: one open trace at a time,
// chosen on the tab set at their bottom, shown in a grid between two margin panels under a
// heading panel. Both choose the trace alike when they are set up, when a trace window
// closes and when a tab is clicked; both keep their window's placement and remember the
// shown trace when they close. Each view keeps its own open flag, remembered trace,
// placement and tab maps, and hands them to this class.
#include "core/GenRtn.h"
#include "core/ViewState.h"
#include "shell/ViewForm.h"

#include <QSize>
#include <array>
#include <functional>

class QDialog;
class QLabel;
class QTabBar;
class QToolButton;
class TFrozenGrid;

class TTraceTabForm : public TViewForm {
    Q_OBJECT

  public:
    // The central recalculation's record: the tabs and the grid are rebuilt from it.
    void RefreshView(const TResultData& data) override;
    // A trace window closed: the first open trace is shown, or the view closes when none is.
    void TracesChanged() override;
    // Rebuilds the tabs and, through the selected tab, the caption and the grid, from the
    // record (by default the host's record in force).
    void UpdateTabs(const TResultData& data);
    void UpdateTabs() { UpdateTabs(ViewHost().ResultRecord()); }
    // The selected tab's trace becomes the shown and the remembered trace; the caption
    // names it and the grid is rebuilt for it.
    void TabSet1Click(const TResultData& data);
    // Rebuilds the grid for the shown trace, from the record RefreshView hands the view or,
    // between runs, from the host's record in force; the view keeps the record it drew.
    virtual void FillGrid(const TResultData& data) = 0;
    void FillGrid() { FillGrid(ViewHost().ResultRecord()); }
    // The view's activation: recalculates stale results, or rebuilds a grid that other
    // views made out of date.
    virtual void FormActivate() = 0;

    // The trace on the selected tab, 0 = none.
    int ShownTrace() const { return shownTrace_; }

  protected:
    // The view's own records: its open flag, the trace it remembers between openings, its
    // window placement, and the caption's opening before the trace number and its name.
    TTraceTabForm(TViewId id, TViewHost& host, bool& open, int& rememberedTrace, TPlacement& placement,
                  const char* captionOpening, QWidget* parent);

    // Where the view keeps its tab maps and the flag that the tabs were rebuilt.
    struct TTraceTabMaps {
        bool& Refreshed;              // set when the tabs are rebuilt
        std::array<int, 3>& TabTrace; // trace of each tab
        std::array<int, 4>& TraceTab; // [1..3] tab of each active trace
    };
    virtual TTraceTabMaps TabMaps() = 0;

    // The grid: `fixedRows` heading rows over one data row, one fixed column, rows of
    // `rowHeight` pixels.
    void NewGrid(int rowHeight, int fixedRows);
    // Lays out the heading panel on top, the left panel | grid | the right panel in the
    // middle and the tab set with the buttons at the bottom; a tab click runs
    // TabSet1Click. The panels and the grid are made before; the view's colours paint
    // the panels.
    void LayOutForm(QWidget* heading, QWidget* left, QWidget* right);
    // The grid, the tab set and the buttons, for the view's own contents and commands.
    TFrozenGrid* Grid() const { return StringGrid1; }
    QTabBar* TabSet() const { return TabSet1; }
    QToolButton* ControlsButton() const { return ControlsBtn; }
    QToolButton* PrintButton() const { return PrintBtn; }
    QToolButton* FileButton() const { return FileBtn; }
    // The first part of the set-up: the open flag cleared, the smallest size, the window
    // placed from the view's placement, and its activations running FormActivate.
    void PlaceWindow(QSize minimum);
    // The last part of the set-up: the remembered trace when it is open, else the first
    // open one; with none the view closes. A stale result is recalculated (which rebuilds
    // the tabs), else the tabs are rebuilt here; then the view is open.
    void ShowRememberedTrace();
    // The colours of the view, its panels, grid and tabs from its window colour.
    void ColorForm(TColor windowColor);
    // The view's controls dialog, sized by the caller: centred on the main window 70
    // pixels below its top, with the caption and the hints; the shown trace is the
    // dialog's trace. `init` loads its fields; Apply rebuilds the grid.
    void RunControls(QDialog& dialog, const char* caption, const std::function<void()>& init);

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    int shownTrace_ = 0;

    // ---- Controls ----
    QTabBar* TabSet1 = nullptr;
    QWidget* Panel1 = nullptr; // bottom right: the buttons
    QToolButton* ControlsBtn = nullptr;
    QToolButton* PrintBtn = nullptr;
    QToolButton* FileBtn = nullptr;
    QWidget* Panel2 = nullptr; // top: the heading
    QWidget* Panel3 = nullptr; // left of the grid
    QWidget* Panel4 = nullptr; // right of the grid
    TFrozenGrid* StringGrid1 = nullptr;

    bool& open_;
    int& rememberedTrace_;
    TPlacement& placement_;
    const char* captionOpening_;
};
