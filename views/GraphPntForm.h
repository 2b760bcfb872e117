#pragma once
// The classic graph's print dialog. The graph is printed at the full resolution of the
// device the page goes to: the view draws itself a second time on the page, inside a frame
// and under a heading. The dialog explains this and offers the printer set-up; "Continue"
// shows a small page preview in which the graph's size is chosen with a scroll bar and its
// margins with two spin edits; "Print" hands the layout to the print job, which goes to
// the preview, the printer or a PDF file as every print job does. No document is begun
// while the dialog is open, so Cancel leaves nothing behind.
#include <QDialog>
#include <QImage>
#include <functional>
#include <string>

class QFont;
class QFrame;
class QPaintDevice;
class QLabel;
class QPainter;
class QPushButton;
class QScrollBar;
class QSpinBox;
class TGraphForm;
struct TGraphPrintLayout;

// The title of the classic graph's print job, its dialogs' caption.
inline constexpr const char* GraphPrintTitle = "Graph";
// The dialog's first message: what the print does and where "Print" sends the page, by the
// printing options (the output options offered, the preview as the destination).
std::string GraphPrintMessage(bool allowSetup, bool preview);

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
// The graph's scales (device pixels per logical unit) on a device whose page is
// `pageWidth` pixels wide: the bold printer font sized against the layout's font until the
// graph fits its share of the page. False when not even size 5 fits.
bool FitGraphScale(const TGraphPrintLayout& layout, QPaintDevice& device, int pageWidth, float& scaleX, float& scaleY);

class TGraphPntForm : public QDialog {
    Q_OBJECT

public:
    TGraphPntForm(TGraphForm& view, QWidget* parent);

    void InitDialog();
    void ShowPrinter();
    void bbnPrinterSetupClick();
    void OKBtnClick();
    void CancelBtnClick();
    void StartLayout();
    // The graph's size from the bar; false when the page gave no usable size (the dialog
    // then closes).
    bool FitGraphSize();
    void PlaceGraph();

    // The layout has begun ("Continue" was pressed), and the preview page it shows.
    bool LayoutStarted() const { return PrintStarted; }
    const TPrintPreview& PagePreview() const { return Preview; }

protected:
    void reject() override { CancelBtnClick(); }

private:
    // The layout has begun ("Continue" was pressed).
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

    void SetLayoutEnabled(bool enabled);
    // The layout the dialog shows now.
    TGraphPrintLayout Layout() const;
    TGraphForm& view_;
    // Stands in for the page while the dialog lays it out: the printer's resolution.
    QImage page_;
};
