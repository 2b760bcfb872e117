#pragma once
// The "Chart Control" dialog of the zero chart: the interval between the chart's ranges
// and, for a scale of more than ten intervals, where its window of ten ranges starts.
// Apply accepts the dialog, Cancel (also Escape) rejects it: the caller reads the result
// of its modal run.
#include "core/ResultData.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;

class TChartCtlForm : public QDialog {
    Q_OBJECT

  public:
    explicit TChartCtlForm(QWidget* parent = nullptr);

    // Fills the dialog from the chart's settings and the first range of the chart's
    // window, which the dialog edits (set to 1 when it lies outside the scroll bar, and to
    // the scroll bar's position by Apply); run before showing it.
    void InitDialog(const TResultData& data, int& start);

  private:
    QPushButton* Button1 = nullptr; // Apply
    QPushButton* Button2 = nullptr; // Cancel
    QWidget* Panel1 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QLabel* Panel2 = nullptr; // start range
    QLabel* Panel3 = nullptr; // end range
    QLabel* Label1 = nullptr;
    QLabel* Label5 = nullptr;       // "<--- Set Range"
    QComboBox* ComboBox1 = nullptr; // range increment

    void Button1Click();
    void ComboBox1Change();
    void ScrollBar1Change();
    void ShowSpan();
    // Step and interval count of the selected increment; the scroll bar runs over the
    // starts of the windows of ten when there are more than ten intervals.
    void SetUpSpan(int position);

    int scale_ = 0; // the chart's range scale
    int* start_ = nullptr; // the chart's first range
    int step_ = 0;
    int intervals_ = 0;
    bool ready_ = false;
};
