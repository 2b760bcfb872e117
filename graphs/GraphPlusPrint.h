#pragma once
// Graph Traces on paper and in a picture file: the heading, the chart scaled to the page,
// and while the data grid is open the grid as a boxed table under it.
#include <QImage>

class TBaseReport;
class TfrmGraphPlus;

class TGraphPlusPrint {
public:
    explicit TGraphPlusPrint(TfrmGraphPlus& form) : form_(form) {}

    // The Print button's job, and its one page.
    void StartPrint();
    void PrintPage(TBaseReport& report);
    // The File button: the picture into a bitmap file the user names.
    void SaveImageToFile();

private:
    double PrintChartImage(TBaseReport& report, double y0);
    double GridTableHeight(TBaseReport& report) const;
    void PrintGridTable(TBaseReport& report, double y);
    // The chart on white, with the grid under it while it is open.
    QImage Picture();

    TfrmGraphPlus& form_;
    double imageWidth_ = 0.0;
    double gridGap_ = 0.3;
};
