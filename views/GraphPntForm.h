#pragma once
// The classic graph's print dialog. The graph is printed without the report system: the
// view draws itself a second time on the printer's page at the printer's full resolution,
// inside a frame and under a heading. The dialog explains this and offers the printer
// set-up; "Continue" begins the document and shows a small page preview in which the
// graph's size is chosen with a scroll bar and its margins with two spin edits; "Print"
// draws and ends the document, Cancel aborts a begun one.
#include <QDialog>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QPainter;
class QPushButton;
class QScrollBar;
class QSpinBox;
class TGraphForm;

// The preview page in dialog pixels for a printable page in inches, and the steps of the
// size bar.
struct TPrintPreview {
    int ShapeW = 0, ShapeH = 0, ShapeLeft = 0, ShapeTop = 0;
    int BaseInset = 0, SizeStep = 0;
    int PpiX = 0, PpiY = 0; // preview pixels per inch
};
inline constexpr double MaxPageAspect = 1.4088889; // width to height of the printed graph (634 / 450)
TPrintPreview PreviewForPage(double pageWidthIn, double pageHeightIn);
// Width of the graph in the preview at a size bar position (0 biggest .. 4 smallest).
int PreviewGraphWidth(const TPrintPreview& preview, int position);
// The printer font size whose graph fits the available printer pixels: tried from 24 down;
// `scaleAt` gives the graph scale (printer pixels per logical unit) at a size. 0 when not
// even size 5 fits; `scale` is the scale of the size returned.
int FitPrintFontSize(int available, const std::function<float(int size)>& scaleAt, float& scale);

class TGraphPntForm : public QDialog {
    Q_OBJECT

public:
    TGraphPntForm(TGraphForm& view, QWidget* parent);
    ~TGraphPntForm() override;

    void InitDialog();
    void ShowPrinter();
    void bbnPrinterSetupClick();
    void OKBtnClick();
    void CancelBtnClick();
    void StartLayout();
    // The graph's size from the bar; false when the printer gave no usable size (the
    // document is then aborted and the dialog closes).
    bool FitGraphSize();
    void PlaceGraph();

    bool PrintStarted = false;
    bool PrintLayoutReady = false;
    double PrintPageWidthIn = 0, PrintPageHeightIn = 0;
    int DpiX = 0, DpiY = 0;
    double MarginDivisor = 10;
    TPrintPreview Preview;

    QFrame* Shape2 = nullptr; // the page
    QFrame* Shape1 = nullptr; // the graph
    QLabel* lblMessage = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QWidget* Panel2 = nullptr;
    QLabel* BiggerLabel = nullptr;
    QLabel* SmallerLabel = nullptr;
    QScrollBar* ScrollBar2 = nullptr;
    QLabel* LeftLabel = nullptr;
    QLabel* TopLabel = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QSpinBox* SpinEdit2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* bbnPrinterSetup = nullptr;

protected:
    void reject() override { CancelBtnClick(); }

private:
    void SetLayoutEnabled(bool enabled);
    void AbortDocument();
    TGraphForm& view_;
    std::unique_ptr<QPainter> painter_;
};
