#pragma once
// The Explore window on paper and in a picture file: the picture of the page shown (the
// target drawn again at print size, or the chart), the target's settings line and the
// inputs of the plotted traces side by side in their colours.
#include <QImage>
#include <vector>

class TBaseReport;
class TTravisorForm;

class TTravisorPrint {
public:
    explicit TTravisorPrint(TTravisorForm& form) : form_(form) {}

    // The Print button's job, and its one page.
    void StartPrint();
    void PrintPage(TBaseReport& report);
    // The File button: the picture into a bitmap file the user names.
    void SaveImageToFile();

private:
    // Makes the picture of the page shown, which the print and the file take.
    void OutputPicture();
    // The traces whose plot box is ticked.
    std::vector<int> PlottedTraces() const;
    double PrintImage(TBaseReport& report, double y);
    void PrintInputs(TBaseReport& report);

    TTravisorForm& form_;
    // The picture of the last print or file output.
    QImage bitmap_;
};
