#pragma once
// What the chart views share about their window: the activation of its MDI child (the
// views that build themselves at their first activation hear of every activation of
// their window, beginning with the one that comes with its first showing), the "Update"
// command of their popup menu, their print button, and the guard of a control the
// program sets. TChartView is the base of the three Qt Charts views (Graph Traces,
// Explore, Drag Analyzer): their tool strip with the option menu, their activation and
// their trace colours.
#include "platform/Colors.h"
#include "shell/ViewForm.h"

#include <QColor>
#include <QSize>
#include <array>
#include <functional>

class QAction;
class QHBoxLayout;
class QMenu;
class QToolButton;
class TChart;

// Run from the view's showEvent: the first time its window is shown, fixes the window's
// smallest size and connects `activate` to the window's activations. `firstPending` is
// true until the view ran its first activation; a window shown already active gets that
// activation from the event loop.
void ConnectViewActivation(TViewForm& view, QSize minimumSize, std::function<void()> activate,
                           std::function<bool()> firstPending);

// The view's print button: `print` runs once the events pending at the click are handled,
// with the button disabled meanwhile, so that a second click cannot start a second job.
void ConnectPrintButton(TViewForm& view, QToolButton* button, std::function<void()> print);

// The activation's recalculation: when results must be recalculated, the view is open
// and no recalculation runs, the edit being typed in a trace window is committed and the
// central recalculation runs; true when it ran.
bool RecalcStaleResults(TViewHost& host, bool viewOpen);

// The popup's "Update": the main window's "&Calc as needed" (nothing while a
// recalculation runs).
void CalcAsNeeded(TViewHost& host);
// The view's context menu "PopupMenu1" with its one item "Update" (CalcAsNeeded), shown
// where the view is right-clicked.
QMenu* NewUpdatePopup(TViewForm& view);

// A flag held while the program sets a control, so that the control's handler ignores
// the change it causes; restored however the setting ends.
class TSetting {
public:
    explicit TSetting(bool& flag) : flag_(flag), kept_(flag) { flag_ = true; }
    ~TSetting() { flag_ = kept_; }
    TSetting(const TSetting&) = delete;
    TSetting& operator=(const TSetting&) = delete;

private:
    bool& flag_;
    bool kept_;
};

// The colour of a colour-table code as the charts draw it.
QColor GraphColor(int colorIndex);
// The graph display's colour of trace t (1..3), which the chart views may follow.
QColor GraphTraceColor(int t);
// Trace t's colour in a view that follows the graph display's colours when
// `useGraphColors`, else its own colour `own`.
QColor ChartTraceColor(int t, bool useGraphColors, TColor own);

// The chart's title and both axis titles in bold Arial at these sizes in points.
void SetChartTitleFonts(TChart& chart, int titlePoints, int axisTitlePoints);

// A view's "&Trace colors" submenu: the item that makes the traces follow the graph
// display's colours (its caption is the view's own), and "Set trace colors..." with
// "Trace &1 color" .. "Trace &3 color". Every item carries the trace colours' help page.
struct TTraceColorMenu {
    QAction* UseGraphColors = nullptr;
    std::array<QAction*, 4> Traces{}; // [1..3]
};
TTraceColorMenu AddTraceColorMenu(QMenu* options, const char* useName, const char* useCaption);
// The colour dialog "ColorDialog1" on `colour`: true, with `colour` the one chosen, when
// the user accepts; a cancel leaves it as it was.
bool AskColor(QWidget* owner, QColor& colour);

// How a view's print button starts its job.
enum class TPrintClick {
    Waits,  // disabled until the job has run, pending events handled first
    Direct, // the job starts at once
};

// The base of the chart views: the tool strip's buttons "Options", "Print" and "File"
// (and "Help" where the view has one), the option menu the Options button pops up under
// itself, and the activations of the view's window from its first showing on.
class TChartView : public TViewForm {
    Q_OBJECT

public:
    // A view whose window is smaller than `minimumSize` cannot be made (an empty size
    // leaves the window's own).
    TChartView(TViewId id, TViewHost& host, QWidget* parent, QSize minimumSize);

    // The view's window was activated.
    virtual void FormActivate() = 0;
    // The Print and File buttons' work.
    virtual void StartPrint() = 0;
    virtual void sbnImageToFileClick() = 0;

protected:
    // Puts Options, Print and File on `strip` in a row (with their hints when `hints`,
    // else with their captions as hints) and wires them; the row is returned for what the
    // view adds after them.
    QHBoxLayout* BuildToolStrip(QWidget* strip, bool hints, TPrintClick print);
    // Adds the "Help" button, which opens the help page `context`, to the row.
    QToolButton* AddHelpButton(QHBoxLayout* row, const char* name, THelpContext context);
    // Makes the empty option menu "PopupMenuOptions".
    QMenu* NewOptionMenu();
    // The tool strip's Print and File buttons.
    QToolButton* PrintButton() const { return sbnPrint; }
    QToolButton* FileButton() const { return sbnImageToFile; }
    // The option menu is about to pop up: the view sets its marks.
    virtual void OptionMenuOpening() {}
    // The view still waits for its first activation; a window shown already active then
    // gets it from the event loop. A view that is built by its InitView waits for none.
    virtual bool FirstActivationPending() const { return false; }
    void showEvent(QShowEvent* event) override;

private:
    QToolButton* sbnOptions = nullptr;
    QToolButton* sbnPrint = nullptr;
    QToolButton* sbnImageToFile = nullptr;
    QMenu* PopupMenuOptions = nullptr;
    QSize minimumSize_;
};
