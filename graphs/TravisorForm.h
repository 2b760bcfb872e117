#pragma once
// The "Explore Traces" window: sliders that rewrite one trace's inputs in place
// (velocity, coefficient, temperature, altitude, wind, zeroed range), a recalculation of
// that trace once the sliders rest, and the result at once as one of eight range charts
// or as a drawn target seen from the shooter. It computes no trajectory itself: the
// shell's central recalculation runs for the one trace, and the view draws from the
// result arrays. The window holds the trace tabs, plot boxes, display tabs and the
// delayed recalculation; its parts (sliders, wind panel, target, charts, printing) own
// their controls and their state.
#include "ChartViews.h"
#include "TravisorCharts.h"
#include "TravisorPrint.h"
#include "TravisorSliders.h"
#include "TravisorTarget.h"
#include "TravisorWind.h"

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <string>

class QAction;
class QCheckBox;
class QLabel;
class QSplitter;
class QStackedWidget;
class QTabBar;
class QTimer;

// The display tabs, in their order on the tab set.
enum TTravisorTab : int {
    ttCDFC = 0, ttDrop, ttEnergy, ttMomentum, ttPath, ttTarget, ttTimeOfFlight, ttVelocity, ttWindDrift
};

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
    void StartPrint() override;
    void sbnImageToFileClick() override;

    // ---- Lifecycle and tabs ----
    // Rebuilds the tabs, labels and plot boxes, explores the selected trace and redraws.
    // From the record (by default the host's record in force).
    void Rebuild(const TResultData& data);
    void Rebuild() { Rebuild(ViewHost().ResultRecord()); }
    void FormActivate() override;
    void SelectTrace(int t);
    void TimerFindMessageTimer();
    void PopupMenuOptionsPopup();
    // The caption of the selected display tab.
    QString DisplayTab() const;

    // ---- Delayed recalculation ----
    // A moved control writes record field `field` of trace t, into its input slot and its
    // window together; the sliders' next rest computes the trace.
    void WriteField(int t, int field, const std::string& text);
    // A slider moved: the explored trace is computed once they rest for the update delay
    // (when a control wrote into it; otherwise the view only draws again).
    void StartCalcDelay();
    // A setting changed: computed at the timer's next tick.
    void CalcAtNextTick();
    void TimerCalcDelayTimer();
    // The tick count of the last change (0: none to wait for).
    std::uint32_t LastChange() const { return lastChange_; }

    // ---- Drawing ----
    // Draws the record, which the view keeps (by default the host's record in force, its
    // own recalculations' results included).
    void DrawDisplay(const TResultData& data);
    void DrawDisplay() { DrawDisplay(ViewHost().ResultRecord()); }
    // Draws the target of the record (the one the view draws from next) at w x h.
    void DrawTarget(const TResultData& data, int w, int h);
    // Keeps the host's record in force and returns it, for a part that draws again.
    const TResultData& KeepHostRecord() { return Keep(ViewHost().ResultRecord()); }
    // The control area's height and pages for the display page shown.
    void SetControlLayout(int height, bool target, bool zeroed, bool targetBar);

    // ---- What the parts read of the window ----
    // The text of an edit of trace t's window (the input slot when the window is gone).
    std::string EditText(int t, int field) const;
    // The trace of the selected trace tab, 0 when none.
    int SelectedTabTrace() const;
    // The trace explored now, 0 before one is.
    int ExploredTrace() const { return exploredTrace_; }
    // The traces of the trace tabs in their order (0 for a tab not shown).
    const std::array<int, 3>& TabTraces() const { return tabTraces_; }
    // Trace t's colour (0: the line of sight's grey).
    QColor TraceColor(int t) const { return traceColors_[static_cast<std::size_t>(t)]; }
    // Whether trace t's plot box is checked (it is drawn and printed).
    bool PlotBoxChecked(int t) const;
    TTravisorSliders& Sliders() { return sliders_; }
    TTravisorWind& Wind() { return wind_; }
    TTravisorTarget& Target() { return target_; }
    TTravisorCharts& Charts() { return charts_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void OptionMenuOpening() override { PopupMenuOptionsPopup(); }
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLayout();
    QWidget* BuildLeftColumn();
    QWidget* BuildControlArea();
    void BuildPopups();
    void TabSetSelectTraceClick();
    void TabSetDisplayClick();
    void PlotBoxClick(int trace);
    void ChooseTargetColor();
    void ChooseTraceColor(int t);

    TTravisorSliders sliders_{*this};
    TTravisorWind wind_{*this};
    TTravisorTarget target_{*this};
    TTravisorCharts charts_{*this};
    TTravisorPrint print_{*this};

    QWidget* pnlLeftAreaBase = nullptr;
    QWidget* pnlMenuBase = nullptr;
    QTabBar* TabSetSelectTrace = nullptr;
    QWidget* pnlGraphAreaBase = nullptr;
    QStackedWidget* NotebookGraphArea = nullptr;
    QWidget* pnlContorlAreaBase = nullptr;
    QSplitter* Splitter3 = nullptr;
    QWidget* pnlTraceCtrl = nullptr;
    std::array<QLabel*, 4> lblTraceCtrl{}; // [1..3] lblTrace1Ctrl..lblTrace3Ctrl
    std::array<QCheckBox*, 4> cbTrace{};   // [1..3] cbTrace1..cbTrace3
    QStackedWidget* NotebookControls = nullptr;
    QTabBar* TabSetDisplay = nullptr;
    QTimer* TimerCalcDelay = nullptr;
    QTimer* TimerFindMessage = nullptr;
    QAction* UseGraphDispayscolors1 = nullptr;
    std::array<QAction*, 6> DelayItems{};

    std::array<int, 3> tabTraces_{};
    int exploredTrace_ = 0;
    std::array<QColor, 4> traceColors_{};
    bool creating_ = true;
    bool refreshRan_ = false;
    bool tabsReady_ = false;
    bool plotBoxesReady_ = false;
    bool targetInit_ = false;
    bool splitterMoved_ = false;
    std::uint32_t lastChange_ = 0;
    bool traceWritten_ = false; // a control wrote into a trace since the last computation
};

// Creates the view; app/ registers it with the main window's View menu.
TViewFactory TravisorViewFactory();
