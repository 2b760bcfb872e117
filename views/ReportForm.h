#pragma once
// The Report view: the range table of one trace, chosen on a tab at the bottom, with one
// row per range step of the chosen interval and one column per chosen result quantity,
// its units in a second heading row. Every central recalculation rebuilds it; a zero step
// of the Examine view or another angle choice has it rebuild when it is next activated.
#include "ReportTable.h"
#include "TraceTabForm.h"

#include "shell/TableExport.h"

#include <array>
#include <string>

class TReportForm : public TTraceTabForm, public TTableExport {
    Q_OBJECT

  public:
    explicit TReportForm(TViewHost& host, QWidget* parent = nullptr);

    // ---- What the main window asks of the view ----
    void InitView() override;
    void SightUnitChanged() override { UpdateTabs(); }
    void ApplyColors() override;

    void FillGrid(const TResultData& data) override;
    using TTraceTabForm::FillGrid;
    // The text of one cell: trace, quantity, at most `width` characters, engine step.
    std::string CellText(int trace, int quantity, int width, int step) const;

    // Also rebuilds a grid whose results or angle choices changed since it was built.
    void FormActivate() override;
    void ControlsBtnClick();

    // ---- Printing and files ----
    // Runs print job 5 through the host's report system.
    void PrintReport();
    // One page of the job: on the first the heading, title and trace block, then rows.
    void PrintPage(TBaseReport& report) override;
    // Prints one table block with its headings from ReportPrintRow; true when the page is full.
    bool PrintRows(TBaseReport& report);
    // Pops up the save-type menu.
    void FileBtnClick();
    // The tab-separated text file ("Save Report file as...").
    void FileRptCtrl();
    void SaveToExcel() override;
    void SaveToTextFile() override { FileRptCtrl(); }

    // The first row of the table, counted in intervals from range 0, that the next build
    // starts from, and the one the last build took.
    int StartRow() const { return ReportStart; }
    void SetStartRow(int start) { ReportStart = start; }
    // The quantity of grid column c (from 1) of the last build.
    int ColumnQuantity(int c) const { return ReportColumnQuantity[static_cast<std::size_t>(c)]; }

  protected:
    TTraceTabMaps TabMaps() override { return {ReportRefreshed, ReportTabTrace, ReportTraceTab}; }

    // A cell of the table as built from the record the view drew, the grid's column c:
    // the text of heading row 0 or 1, and the range or result of data row `row` (from 0).
    std::string HeadingText(int c, int row) const;
    // Inline, as the grid and the workbook ask it of every cell.
    TShownNumber DataCell(int c, int row) const {
        const int interval = row + Rows.start;
        if (c == 0) return ShownWhole(interval * Rows.rowStep);
        return ReportCell(Results(), ShownTrace(), ReportColumnQuantity[static_cast<std::size_t>(c)], CellWidth,
                          interval * Rows.stepsPerRow);
    }

  private:
    int ReportPrintRow = 0; // the next grid row to print

    // ---- State that the printed page and the exports read ----
    std::array<int, 3> ReportTabTrace{};        // trace of each tab
    std::array<int, 4> ReportTraceTab{};        // [1..3] tab of each active trace
    // The quantity of each grid column after the range column (0).
    std::array<int, ResultQuantityCount + 1> ReportColumnQuantity{};
    TReportRows Rows;                           // the row window of the last build
    // The first row of the table, counted in intervals from range 0; not kept between runs.
    int ReportStart = 0;
    std::string ReportRangeLabel;
    bool ReportRefreshed = false;

    static constexpr int CellWidth = 7; // characters of a cell text
};

// Creates the view; app/ registers it with the main window's View menu.
TViewFactory ReportViewFactory();
