#pragma once
// The "Examine Traces" view: one result quantity, chosen on a tab, for the three traces
// side by side (a row per trace) over the ranges of a chosen increment (a column per
// range). Deflections may be shown as angles. Its "-" and "+" buttons move the zero
// range of every computed trace by one increment and re-solve the sight adjustment at
// once; its popup finds the largest difference between two traces.
#include "ExamineTable.h"
#include "core/GenRtn.h"
#include "shell/ViewForm.h"

#include "shell/TableExport.h"

#include <array>
#include <string>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QTabBar;
class QToolButton;
class TFrozenGrid;

class TExamineForm : public TViewForm, public TTableExport {
    Q_OBJECT

  public:
    explicit TExamineForm(TViewHost& host, QWidget* parent = nullptr);

    // ---- What the main window asks of the view ----
    void InitView() override;
    // The central recalculation: the increment follows a changed scale, then a rebuild.
    void RefreshView(const TResultData& data) override;
    void TracesChanged() override;
    void SightUnitChanged() override;
    void ApplyColors() override;

    // The record's scale's increments in the drop-down list, the chosen one selected.
    void BuildIncrementList(const TResultData& data);
    void BuildIncrementList() { BuildIncrementList(ViewHost().ResultRecord()); }
    // After a change of scale: keeps the increment's value when the new scale has it.
    void SyncIncrement(const TResultData& data);
    // Rebuilds the grid from the record (by default the host's record in force), which the
    // view keeps.
    void FillGrid(const TResultData& data);
    void FillGrid() { FillGrid(ViewHost().ResultRecord()); }
    // The zero buttons and the angle box for the shown quantity.
    void UpdateZeroControls();
    void SyncMOABox();
    void cbMOAClick();
    void ComboBox1Change();
    void TabSet1Click();
    void FormActivate();

    // ---- Zero stepping and the comparator ----
    // Moves the zero range of every computed trace one increment down or up and re-solves
    // its sight adjustment.
    void StepZeroRange(bool up);
    void SpeedButton1Click();
    void SpeedButton2Click();
    // The largest difference of the shown quantity between traces a and b, in the
    // "Trace Comparator" box.
    void ShowMaxDifference(int a, int b);

    // ---- Printing and files ----
    void PrintSpeedBtnClick();
    void PrintPage(TBaseReport& report) override;
    void PrintTraceHeader(TBaseReport& report, const std::array<bool, 4>& open,
                          const std::array<TColor, 4>& colours);
    // One band of range columns; true when the page is full.
    bool PrintRangeBlock(TBaseReport& report, const std::array<bool, 4>& open);
    void FileBtnClick();
    // The tab-separated text file ("Save Examine file as...").
    void FileExamineCtrl();
    void SaveToExcel() override;
    void SaveToTextFile() override { FileExamineCtrl(); }

    // The head of grid column c: "  Range:", then the ranges with their unit's letter.
    std::string HeadText(int c) const;
    // The label of a trace's row: "Trace 3:".
    static std::string TraceLabel(int trace);
    // The columns of the last rebuild, and the range scale (0 = not built) and range unit
    // the increment list was last filled for.
    const TExamineColumns& Columns() const { return Cols; }
    int IncrementListScale() const { return ExamineListScale; }
    bool IncrementListMetric() const { return ExamineListMetric; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    // ---- State ----
    int LastIncrement = -1;                   // the increment's value at the last rebuild
    TExamineColumns Cols;                     // the columns of the last rebuild
    bool ExamineFilled = false;
    int ExamineListScale = 0;
    bool ExamineListMetric = false;
    std::string ExamineColumnSuffix = " Y";
    std::string ExamineQuantityWord;
    int ExaminePrintColumn = 1;

    // ---- Controls ----
    TFrozenGrid* StringGrid1 = nullptr;
    QWidget* pnlJustBelowGrid = nullptr;
    QTabBar* TabSet1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLabel* Label2 = nullptr;
    QToolButton* SpeedButton1 = nullptr; // "-"
    QToolButton* SpeedButton2 = nullptr; // "+"
    QCheckBox* cbMOA = nullptr;
    QToolButton* PrintSpeedBtn = nullptr;
    QToolButton* FileBtn = nullptr;
    QMenu* PopupMenu1 = nullptr;
    std::array<QAction*, 3> MaxDiffItems{};

    // The rows of the stepped traces for the shown quantity, as a rebuild writes them.
    void FillTraceRow(const TResultData& data, int trace);
    void LayOut();
    void StorePlacement();
    bool changing_ = false; // an increment change is being applied
};

// Creates the view; app/ registers it with the main window's View menu.
TViewFactory ExamineViewFactory();
