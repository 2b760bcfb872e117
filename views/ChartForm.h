#pragma once
// The Chart Zero Adj. view: for the trace on the selected tab, how much the sight must
// change when the zero moves from one range (the rows) to another (the columns), both
// the ranges of a chosen interval, ten at most from a chosen start. Every central
// recalculation rebuilds it; the Examine view's zero steps have it rebuild when it is
// next activated.
#include "ChartTable.h"
#include "shell/ViewForm.h"

#include <array>
#include <string>

class QLabel;
class QTabBar;
class QToolButton;
class TFrozenGrid;
class TGradientLabel;

class TChartForm : public TViewForm {
    Q_OBJECT

  public:
    explicit TChartForm(TViewHost& host, QWidget* parent = nullptr);

    // ---- What the main window asks of the view ----
    void InitView() override;
    void RefreshView() override { UpdateTabs(); }
    void TracesChanged() override;
    void SightUnitChanged() override;
    void ApplyColors() override;

    // Rebuilds the tabs and, through the selected tab, the caption and the grid.
    void UpdateTabs();
    void FillGrid();
    // Recalculates stale results, or rebuilds a chart that a zero step made out of date.
    void FormActivate();
    void TabSet1Click();
    void ControlsBtnClick();

    // ---- Printing and files ----
    // Runs print job 2, always in portrait orientation.
    void PrintChart();
    // The job's one page: heading, title, the trace's parameter block and the table.
    void PrintPage(TBaseReport& report) override;
    void PrintGrid(TBaseReport& report);
    void FileBtnClick();
    // The tab-separated text file ("Save Chart file as...").
    void FileChartCtrl();
    void SaveToExcel() override;
    void SaveToTextFile() override { FileChartCtrl(); }

    // ---- State that the printed page and the files read ----
    int ShownTrace = 0;                 // the trace on the selected tab, 0 = none
    std::array<int, 3> ChartTabTrace{}; // trace of each tab
    std::array<int, 4> ChartTraceTab{}; // [1..3] tab of each active trace
    TChartWindow Chart;                 // the ranges of the last build
    std::string ChartRangeLabel;
    bool ChartRefreshed = false;

    // ---- Controls ----
    QTabBar* TabSet1 = nullptr;
    QWidget* Panel1 = nullptr; // bottom right: the buttons
    QToolButton* ControlsBtn = nullptr;
    QToolButton* PrintBtn = nullptr;
    QToolButton* FileBtn = nullptr;
    QWidget* Panel2 = nullptr; // top: the headings
    QLabel* lblZeroAdjHeading = nullptr;
    QLabel* Label1 = nullptr;
    QWidget* Panel3 = nullptr; // left: the turned "Zero Range"
    TGradientLabel* Label2 = nullptr;
    QWidget* Panel4 = nullptr;
    TFrozenGrid* StringGrid1 = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void StorePlacement();
};

// "Zero Adjustment (" and the sight-adjust unit's symbol, the two cut to `keep`
// characters, and ")"; the heading of the view, its printout and its files.
std::string ZeroAdjHeading(const std::string& opening, std::size_t keep);

// Creates the view; app/ registers it with the main window's View menu.
TViewFactory ChartViewFactory();
