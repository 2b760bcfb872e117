#pragma once
// The Chart Zero Adj. view: for the trace on the selected tab, how much the sight must
// change when the zero moves from one range (the rows) to another (the columns), both
// the ranges of a chosen interval, ten at most from a chosen start. Every central
// recalculation rebuilds it; the Examine view's zero steps have it rebuild when it is
// next activated.
#include "ChartTable.h"
#include "TraceTabForm.h"

#include "shell/TableExport.h"

#include <array>
#include <string>

class QLabel;
class TGradientLabel;

class TChartForm : public TTraceTabForm, public TTableExport {
    Q_OBJECT

  public:
    explicit TChartForm(TViewHost& host, QWidget* parent = nullptr);

    // ---- What the main window asks of the view ----
    void InitView() override;
    void SightUnitChanged() override;
    void ApplyColors() override;

    void FillGrid(const TResultData& data) override;
    using TTraceTabForm::FillGrid;
    // Recalculates stale results, or rebuilds a chart that a zero step made out of date.
    void FormActivate() override;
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

    // The grid's cell (c, r) as built from the record the view drew: the range unit in the
    // corner, the ranges along the top and down the side, the sight changes inside.
    TShownNumber TableCell(int c, int r) const;
    // The first range of the window (1 = the first interval) that the next build starts
    // from, and the one the last build took.
    int WindowStart() const { return ChartStart; }
    void SetWindowStart(int start) { ChartStart = start; }

  protected:
    TTraceTabMaps TabMaps() override { return {ChartRefreshed, ChartTabTrace, ChartTraceTab}; }

  private:
    // ---- State that the printed page and the files read ----
    std::array<int, 3> ChartTabTrace{}; // trace of each tab
    std::array<int, 4> ChartTraceTab{}; // [1..3] tab of each active trace
    TChartWindow Chart;                 // the ranges of the last build
    // The first range of the window; not kept between runs.
    int ChartStart = 1;
    std::string ChartRangeLabel;
    bool ChartRefreshed = false;

    // ---- Controls besides the shared ones ----
    QLabel* lblZeroAdjHeading = nullptr; // on Panel2, above Label1
    TGradientLabel* Label2 = nullptr;    // the turned "Zero Range" on Panel3
};

// "Zero Adjustment (" and the sight-adjust unit's symbol, the two cut to `keep`
// characters, and ")"; the heading of the view, its printout and its files.
std::string ZeroAdjHeading(const TResultData& data, const std::string& opening, std::size_t keep);

// Creates the view; app/ registers it with the main window's View menu.
TViewFactory ChartViewFactory();
