#pragma once
// "Graph Traces (classic)": one quantity of the open traces drawn against range on a
// picture of the view's own with the drawing kit, a tab per quantity, a range menu, a box
// that turns deflections into the sight-adjust unit, a crosshair with a readout moved by
// mouse and arrow keys, and buttons for the controls dialog, printing at the printer's
// full resolution and saving the picture as a bitmap.
#include "GraphAxis.h"
#include "GraphPlot.h"
#include "GraphPoints.h"
#include "shell/ViewForm.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <array>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPainter;
class QTabBar;
class QToolButton;
class TGraphForm;

// What the print dialog's "Print" hands to the print job, which fits the graph again on the
// device the page goes to (the preview, the printer or a PDF file): the graph's width as a
// share of the page's width and its margins from the paper's corner.
// Until the dialog has run, the graph prints at about its middle size with the default
// margins of 0.2 inch.
struct TGraphPrintLayout {
    double WidthShare = 0.8;
    double LeftIn = 0.2, TopIn = 0.2;
    // The dialog's font and the width of ten W in it on the screen (0: measured when
    // needed): the printer font is sized against them.
    QFont Font;
    int TenW = 0;
};

// The picture of the graph: shows its bitmap and hands clicks and size changes to the view.
class TGraphImage : public QWidget {
    Q_OBJECT

public:
    TGraphImage(TGraphForm& view, QWidget* parent);
    // The bitmap the graph is drawn on and the screen shows.
    QImage& Picture() { return picture_; }
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage picture_;
    TGraphForm& view_;
};

class TGraphForm : public TViewForm {
    Q_OBJECT

public:
    explicit TGraphForm(TViewHost& host, QWidget* parent = nullptr);
    ~TGraphForm() override;

    // ---- What the main window asks of the view ----
    void InitView() override;
    // The central recalculation: a draw of the new record, whose generation tells the
    // points to rebuild.
    void RefreshView(const TResultData& data) override;
    void TracesChanged() override;
    void SightUnitChanged() override;
    void ApplyColors() override;
    void Reactivate() override;
    // The page of print job pjGraph: the graph at the size and margins chosen in the print
    // dialog, drawn at the full resolution of the report's device.
    void PrintPage(TBaseReport& report) override;

    // The view's activation: recalculates stale results, or rebuilds points that other
    // views or the angle flags made out of date.
    void FormActivate();
    // The whole draw, on the screen or (while a page is printed) on the printer's page,
    // from the record (by default the host's record in force), which the view keeps.
    void DrawGraph(const TResultData& data);
    void DrawGraph() { DrawGraph(ViewHost().ResultRecord()); }
    // The crosshair readout and mark, drawn on the picture.
    void ShowCrosshair();
    void ResetCrosshair();
    // Crosshair moves: a click on the picture (picture pixels) and the arrow keys.
    void Image1MouseUp(int x, int y);
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void GraphTabSetClick();
    void cbMOAClick();
    void RngSpeedBtnClick();
    void SetGraphRange(int range);
    void ShowRangeIndicator();
    void ResetAndDraw();
    void pnlGraphBodyResize();
    void ControlsBtnClick();
    void PrintBtnClick();
    void sbtnFileClick();

    // While set, every operation drawn on the picture is written here (tests).
    void SetDrawLog(std::vector<std::string>* log) { drawLog_ = log; }
    // The picture's scale (device pixels per logical unit) and the graph's font, as the
    // last draw on the screen fitted them.
    float ScaleX() const { return scaleX_; }
    float ScaleY() const { return scaleY_; }
    const QFont& GraphFont() const { return graphFont_; }
    // The print dialog is open or a page is being printed: the picture takes no clicks,
    // keys or size changes.
    bool Printing() const { return printing_; }
    // The layout the print dialog chose, which the next print job draws at.
    void SetPrintLayout(const TGraphPrintLayout& layout) { PrintLayout = layout; }
    // What the last draw left: the picture, its points and axis, the crosshair's place and
    // mark, the vertical axis title and the readout's caption of values.
    const QImage& Picture() const { return Image1->Picture(); }
    const TGraphPoints& GraphPoints() const { return Points; }
    // The points are built again at the next draw.
    void MarkPointsStale() { Points.MarkStale(); }
    const TGraphAxis& GraphAxis() const { return Axis; }
    QPoint CrosshairAt() const { return {CrosshairX, CrosshairY}; }
    QPoint CrosshairMarkAt() const { return {CrosshairMarkX, CrosshairMarkY}; }
    const std::string& AxisTitle() const { return VerticalAxisTitle; }
    const std::string& CrosshairValueCaption() const { return CrossYCaption; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The layout of the current print.
    TGraphPrintLayout PrintLayout;

    // ---- View state ----
    bool GraphRefreshed = false;
    int CrosshairX = PlotRight, CrosshairY = PlotTop;
    int CrosshairMarkX = 0, CrosshairMarkY = 0;
    bool CrosshairShown = false;
    std::string VerticalAxisTitle, CrossYCaption, CrossXCaption;
    TGraphAxis Axis; // the axis of the last draw, read back by the crosshair
    TGraphPoints Points; // the curves drawn, rebuilt when what they depend on changed
    TGraphPaper Paper;   // what the draw in progress (or the last one) is drawn on

    // ---- Controls ----
    QWidget* pnlGraphBody = nullptr;
    TGraphImage* Image1 = nullptr;
    QWidget* pnlGraphBottom = nullptr;
    QWidget* pnlGraphBottomLeft = nullptr;
    QToolButton* ControlsBtn = nullptr;
    QToolButton* PrintBtn = nullptr;
    QToolButton* sbtnFile = nullptr;
    QToolButton* RngSpeedBtn = nullptr;
    QWidget* pnlRngIndicator = nullptr;
    std::array<QLabel*, 5> lblRngIndc{}; // [1..4]
    QTabBar* GraphTabSet = nullptr;
    QWidget* pnlMOA = nullptr;
    QCheckBox* cbMOA = nullptr;
    QMenu* RngPopupMenu = nullptr;
    std::array<QAction*, 4> RangeItems{}; // FullRange, FirstHalf, MiddleHalf, LastHalf

    // The page a print job draws on: its painter and the graph's scales on it.
    struct TGraphPrintPage {
        QPainter* Painter = nullptr;
        float ScaleX = 1, ScaleY = 1;
    };
    // Runs a drawing step on the picture, in a context of the picture's canvas.
    template <typename F> void OnPicture(F draw);
    void DrawOnScreen();
    void DrawOnPrinter(const TGraphPrintPage& page);
    // Scale of the logical page on the picture, hatched margin and text size.
    void FitToImage(TDrawContext& dc);
    // Legends, title, axis titles and the crosshair box.
    void DrawTitles(TDrawContext& dc, const TResultData& data);
    void ShowCrosshair(TDrawContext& dc);
    void DrawPrintFrameAndHeading(TDrawContext& dc);
    std::vector<std::string>* drawLog_ = nullptr;
    float scaleX_ = 1, scaleY_ = 1;
    QFont graphFont_;
    bool printing_ = false;
    const TGraphPrintPage* printPage_ = nullptr; // the page being printed, during PrintPage
};

// Whether a picture of that size is large enough to draw the graph on.
bool GraphFitsPicture(int width, int height);
// The graph's scale on a picture of that size (the smaller of the two ratios).
float GraphPictureScale(int width, int height);

// Creates the view; app/ registers it with the main window's View menu.
TViewFactory GraphViewFactory();
