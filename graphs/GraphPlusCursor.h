#pragma once
// Graph Traces' cursor and data grid: a click on the plot puts a dashed vertical line
// there, and the grid under the chart shows every shown trace's values at that range or
// time; the buttons that open and close the grid and move the cursor by a pixel.
#include "core/ResultQuantities.h"

#include <QString>
#include <array>
#include <string>
#include <vector>

class QHBoxLayout;
class QLabel;
class QTimer;
class QToolButton;
class QWidget;
class TFrozenGrid;
class TfrmGraphPlus;

class TGraphPlusCursor {
public:
    explicit TGraphPlusCursor(TfrmGraphPlus& form) : form_(form) {}

    // "Open data grid" and "Close data grid" on the plot, the fine-position label and
    // buttons on the tool strip's row, and the data grid "StringGrid1" on `panel`, whose
    // height follows the grid.
    void BuildPlotButtons(QWidget* plot);
    void BuildFinePosition(QWidget* strip, QHBoxLayout* row);
    TFrozenGrid* BuildGrid(QWidget* panel);
    // The grid buttons in the plot's lower right corner.
    void PlaceButtons(const QWidget* plot);
    void ApplyColors();

    // The cursor at a value of the X axis, or at a pixel of the plot (off the axes it is
    // hidden), as a click puts it.
    void SetAtValue(double x);
    void SetAtPixel(int px, int py);
    // The plot's pixel nearest to a value of the X axis.
    int ValueToPixel(double x) const;
    // The cursor drawn again at its value while it is on.
    void Reposition();
    // After the series were built: the line redrawn, the grid refilled where its units
    // changed.
    void FollowBuild();
    // The value scaled by `factor` (the range unit switched) while on the range axis.
    void Rescale(double factor);
    void CloseGrid();
    void ClearGrid();
    // The saved position on the range axis is kept in yards.
    void StorePositionInYards(bool metricRange);
    // Puts the saved cursor back once the chart is laid out.
    void StartRestore();
    // The cursor's value on the X axis.
    double X() const { return x_; }

    // The grid as printed and drawn: row 0 and the shown traces' rows, the columns of the
    // axis, a cell, and the header line (every column head followed by two blanks).
    std::vector<int> TableRows() const;
    int TableColumns() const;
    QString TableCell(int col, int row) const;
    QString TableHeaderLine() const;

private:
    void DrawLine();
    void ClearLine();
    void Hide();
    void ShowButtons(bool closed);
    void OpenAtCursor();
    void Nudge(int d);
    void Restore();
    void SetGridUnits();
    bool GridUnitsChanged() const;
    void FillGrid(double x);

    TfrmGraphPlus& form_;
    QToolButton* btnOpenDataGrid = nullptr;
    QToolButton* btnCloseDataGrid = nullptr;
    QLabel* lblFinePosition = nullptr;
    QToolButton* btnFinePosLeft = nullptr;
    QToolButton* btnFinePosRight = nullptr;
    QWidget* panel_ = nullptr;
    TFrozenGrid* StringGrid1 = nullptr;
    QTimer* TimerRestart1 = nullptr;

    double x_ = 0.0;
    std::array<std::string, ResultQuantityCount> gridUnits_{}; // the column heads' units, by quantity
    std::string gridAxisUnit_; // the cursor's unit: the range's, or the time's
    std::array<bool, ResultQuantityCount> gridAngles_{}; // the angle flags of the record the units follow
    // The position saved by the last settings save is already in yards.
    bool savedInYards_ = false;
};
