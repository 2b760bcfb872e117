// The classic graph's draw on the screen and on the printer: the background and scale of
// the picture, the titles and legends, the crosshair readout, and the printer's frame and
// heading.
#include "GraphForm.h"

#include "GraphPlot.h"
#include "GraphPoints.h"
#include "Graphic.h"
#include "core/DesktopSettings.h"
#include "core/GenRtn.h"
#include "core/PrintState.h"
#include "core/ResultQuantities.h"
#include "core/SharedState.h"
#include "core/ViewState.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QToolButton>
#include <cmath>

namespace {

constexpr float MinimumScale = 0.2f; // the pen rule's floor: a smaller picture is not drawn
const std::string TenW = "WWWWWWWWWW";

int Round(double v) { return static_cast<int>(std::nearbyint(std::clamp(v, -1e9, 1e9))); }

// Puts the default cursor back however a draw ends.
struct TDrawScope {
    bool cursor = false;
    ~TDrawScope() {
        if (cursor) QApplication::restoreOverrideCursor();
    }
    void Hourglass() {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        cursor = true;
    }
};

std::string RangeWord(const TResultData& data) { return data.MetricRange ? "Meters" : "Yards"; }

} // namespace

float GraphPictureScale(int width, int height) {
    return std::min(static_cast<float>(height) / 390.0f, static_cast<float>(width) / 614.0f);
}

bool GraphFitsPicture(int width, int height) { return GraphPictureScale(width, height) >= MinimumScale; }

template <typename F> void TGraphForm::OnPicture(F draw) {
    QPainter painter(&Image1->Picture());
    TCanvas canvas(&painter);
    canvas.SetLog(drawLog_);
    canvas.SetFont(graphFont_);
    TDrawContext dc{.Canvas = &canvas, .ScaleX = scaleX_, .ScaleY = scaleY_, .Font = graphFont_};
    TDrawScope scope;
    draw(dc, scope);
    Image1->update();
}

void TGraphForm::ApplyColors() {
    if (QSize size = Image1->size(); size.width() > 0 && size.height() > 0 && size != Image1->Picture().size()) {
        Image1->Picture() = QImage(size, QImage::Format_RGB32);
    }
    graphFont_ = BoldArialPoints(11);
    OnPicture([this](TDrawContext& dc, TDrawScope&) {
        TCanvas& c = *dc.Canvas;
        c.SetFont(graphFont_);
        c.SetBrushStyle(TBrushStyle::Solid);
        c.SetBrushColor(DesktopSettings.GraphWindowColor);
        c.SetPenColor(DesktopSettings.GraphWindowColor);
        c.SetPenWidth(1);
        const QSize size = c.Painter()->device() ? QSize(c.Painter()->device()->width(), c.Painter()->device()->height())
                                                 : QSize();
        c.Rectangle(0, 0, size.width(), size.height());
        c.SetBrushStyle(TBrushStyle::Clear);
    });
    Paper.Color = DesktopSettings.GraphWindowColor;
    ResetCrosshair();
    SetWindowColor(pnlMOA, DesktopSettings.GraphWindowColor);
    ShowRangeIndicator();
}

void TGraphForm::FitToImage(TDrawContext& dc) {
    const int w = Image1->Picture().width(), h = Image1->Picture().height();
    const float scale = GraphPictureScale(w, h);
    scaleX_ = scaleY_ = dc.ScaleX = dc.ScaleY = scale;
    pnlMOA->move(pnlMOA->x(), Round(390.0 * scale) - 26);
    TCanvas& c = *dc.Canvas;
    c.SetBrushStyle(TBrushStyle::Solid);
    c.SetBrushColor(0xFFFFFF);
    c.SetPenColor(DesktopSettings.GraphWindowColor);
    c.Rectangle(0, 0, w, h);
    if (QPainter* p = c.Painter()) p->fillRect(QRect(0, 0, w, h), QBrush(QColor(192, 192, 192), Qt::DiagCrossPattern));
    c.SetBrushColor(DesktopSettings.GraphWindowColor);
    c.SetPenColor(0);
    c.Rectangle(0, 0, Round(614.0 * scale), Round(390.0 * scale));

    QFont windowFont = graphFont_;
    windowFont.setBold(false);
    windowFont.setPointSize(11);
    int size = 11;
    if (scale > 1.05f) {
        QPaintDevice* device = &Image1->Picture();
        const int wanted = Round(QFontMetrics(windowFont, device).horizontalAdvance(QString::fromStdString(TenW)) * scale);
        QFont grown = graphFont_;
        for (;; ++size) {
            grown.setPointSize(size);
            if (size >= 22 || QFontMetrics(grown, device).horizontalAdvance(QString::fromStdString(TenW)) > wanted) break;
        }
    }
    graphFont_.setPointSize(size);
    dc.Font = graphFont_;
    c.SetFont(graphFont_);
}

void TGraphForm::DrawGraph(const TResultData& handed) {
    GraphRefreshed = true;
    PreparePoints(Points, Keep(handed));
    if (printPage_) {
        DrawOnPrinter(*printPage_);
        return;
    }
    if (Points.PlottedCount == 0) {
        PrintBtn->setEnabled(false);
        ApplyColors();
        ShowMessage("All traces are off, so there is nothing to graph.");
        return;
    }
    ApplyColors();
    DrawOnScreen();
}

void TGraphForm::DrawOnScreen() {
    OnPicture([this](TDrawContext& dc, TDrawScope& scope) {
        FitToImage(dc);
        if (!GraphFitsPicture(Image1->Picture().width(), Image1->Picture().height())) {
            PrintBtn->setEnabled(false);
            return;
        }
        Paper.HighRes = false;
        PrintBtn->setEnabled(true);
        scope.Hourglass();
        ResetGraphPen(dc);
        DrawTitles(dc, Results());
        Axis = DrawPlot(dc, Results(), Points, Paper);
        ShowCrosshair(dc);
    });
}

void TGraphForm::DrawTitles(TDrawContext& dc, const TResultData& data) {
    TCanvas& c = *dc.Canvas;
    QFont bold = dc.Font;
    bold.setBold(true);
    bold.setItalic(false);
    bold.setUnderline(false);
    c.SetFont(bold);
    std::array<std::string, 4> legends;
    int widest = 0;
    for (std::size_t t = 1; t <= 3; ++t) {
        std::string legend = ("Trace " + std::to_string(t) + ":  " + data.Legends[t].str()).substr(0, 60);
        legends[t] = GraphFitText(dc, legend, ViewState.GraphCrosshair ? 400 : 500);
        if (data.TraceOpen[t] && ViewState.GraphTraceOn[t])
            widest = std::max(widest, c.TextWidth(legends[t]));
    }
    const int w = Round(widest / static_cast<double>(dc.ScaleX));
    const int lx = ViewState.GraphCrosshair ? 4 : 307 - (w + 40) / 2;
    const int sx = lx + w;
    int row = 0;
    for (std::size_t t = 1; t <= 3; ++t) {
        if (!data.TraceOpen[t] || !ViewState.GraphTraceOn[t]) continue;
        c.SetBrushColor(Paper.Color);
        c.SetBrushStyle(TBrushStyle::Clear);
        dc.TextColor = ViewState.GraphTraceColors[t];
        GraphText(dc, lx, 18 * row + 2, TextAlignLeft, TextStyleBold, legends[t]);
        const int y = 18 * row + 12;
        GraphLine(dc, sx + 10, y, sx + 50, y, ViewState.GraphTraceColors[t], "");
        if (ViewState.GraphSymbols) {
            c.SetBrushColor(Paper.Color);
            c.SetBrushStyle(TBrushStyle::Solid);
            for (int x : {sx + 10, sx + 30, sx + 50})
                DrawTraceSymbol(dc, dc.X(x), dc.Y(y), static_cast<int>(t));
        }
        ++row;
    }

    c.SetBrushColor(Paper.Color);
    c.SetBrushStyle(TBrushStyle::Clear);
    dc.TextColor = ViewState.GraphTitleColor;
    GraphText(dc, 336, 68, TextAlignCentre, TextStyleBold, GraphFitText(dc, ViewState.GraphTitle.str(), 500));
    dc.TextColor = ViewState.GraphAxisLabelColor;
    GraphText(dc, 336, 367 + (dc.ForPrinter ? 2 : 0), TextAlignCentre, TextStyleBold,
              "Range in " + RangeWord(data));

    const bool metric = data.Metric;
    const TGraphAxisColumn& axis = QuantityInfo(ViewState.GraphType).GraphAxis;
    const bool angular = GraphTypeIsAngular(data, ViewState.GraphType);
    cbMOA->setToolTip(FromAnsi(DisplayInCaption(ViewState.GraphType)));
    cbMOA->setVisible(false);
    if (IsDeflection(ViewState.GraphType)) {
        cbMOA->setChecked(angular);
        cbMOA->setVisible(true);
    }
    const bool symbol = angular || !axis.EnglishTitle;
    VerticalAxisTitle = symbol ? data.SightUnitSymbol.str() : metric ? axis.MetricTitle : axis.EnglishTitle;
    const std::string unit = symbol ? data.SightUnitSymbol.str() : metric ? axis.MetricUnit : axis.EnglishUnit;
    CrossXCaption = RangeWord(data) + ":";
    CrossYCaption = unit + ":";
    if (!dc.ForPrinter) {
        dc.TextColor = ViewState.GraphAxisLabelColor;
        GraphVertText(dc, 2, 215, TextStyleBold, VerticalAxisTitle);
    }

    if (ViewState.GraphCrosshair) {
        GraphLine(dc, 460, 12, 610, 62, ViewState.GraphLegendColor, "b");
        c.SetBrushColor(Paper.Color);
        if (dc.ForPrinter) {
            c.SetFont(bold);
            const int half =
                Round(c.TextWidth(" Crosshair ") / 2.0 / static_cast<double>(dc.ScaleX));
            GraphErase(dc, 535 - half, 11, 535 + half, 13);
            c.SetBrushStyle(TBrushStyle::Clear);
        } else {
            c.SetBrushStyle(TBrushStyle::Solid);
        }
        dc.TextColor = ViewState.GraphLegendColor;
        GraphText(dc, 535, 2, TextAlignCentre, TextStyleBold, " Crosshair ");
        GraphText(dc, 525, 20, TextAlignRight, TextStyleBold, CrossYCaption);
        GraphText(dc, 525, 40, TextAlignRight, TextStyleBold, CrossXCaption);
    }
}

void TGraphForm::ShowCrosshair() {
    if (!ViewState.GraphCrosshair) return;
    if (!GraphFitsPicture(Image1->Picture().width(), Image1->Picture().height())) return;
    OnPicture([this](TDrawContext& dc, TDrawScope&) { ShowCrosshair(dc); });
}

void TGraphForm::ShowCrosshair(TDrawContext& dc) {
    if (!ViewState.GraphCrosshair) return;
    const float value = Axis.ValueAt(CrosshairY);
    const float range = Axis.RangeAt(CrosshairX);
    dc.Canvas->SetBrushColor(Paper.Color);
    dc.Canvas->SetBrushStyle(TBrushStyle::Solid);
    dc.TextColor = ViewState.GraphLegendColor;
    if (!dc.ForPrinter) {
        const std::string blanks(16, ' ');
        GraphText(dc, 535, 20, TextAlignLeft, TextStyleBold, blanks);
        GraphText(dc, 535, 40, TextAlignLeft, TextStyleBold, blanks);
    }
    GraphText(dc, 535, 20, TextAlignLeft, TextStyleBold, FormatFixed(value, 7, Axis.CrossYDecimals));
    GraphText(dc, 535, 40, TextAlignLeft, TextStyleBold, FormatFixed(range, 7, Axis.CrossXDecimals));
    if (!dc.ForPrinter && CrosshairShown) DrawCrosshair(dc, CrosshairMarkX, CrosshairMarkY);
    CrosshairMarkX = CrosshairX;
    CrosshairMarkY = CrosshairY;
    DrawCrosshair(dc, CrosshairMarkX, CrosshairMarkY);
    CrosshairShown = true;
}

void TGraphForm::DrawOnPrinter(const TGraphPrintPage& page) {
    struct TRestore {
        TGraphPaper& paper;
        ~TRestore() { paper.Color = DesktopSettings.GraphWindowColor; }
    } restore{Paper};
    TDrawScope scope;
    QPainter& painter = *page.Painter;
    TCanvas canvas(&painter);
    canvas.SetLog(drawLog_);
    canvas.SetFont(graphFont_);
    TDrawContext dc{.Canvas = &canvas, .ScaleX = page.ScaleX, .ScaleY = page.ScaleY, .ForPrinter = true,
                    .Font = graphFont_};
    if (Points.PlottedCount > 0) {
        const int dpiX = painter.device()->logicalDpiX(), dpiY = painter.device()->logicalDpiY();
        dc.OffsetX = Round(dpiX * PrintLayout.LeftIn / dc.ScaleX) + 10;
        Paper.HighRes = dpiX > 380;
        dc.OffsetY = Round(dpiY * PrintLayout.TopIn / dc.ScaleY) + 45;
        Paper.Color = 0xFFFFFF;
        scope.Hourglass();
        ResetGraphPen(dc);
        DrawTitles(dc, Results());
        Axis = DrawPlot(dc, Results(), Points, Paper);
        ShowCrosshair(dc);
        DrawPrintFrameAndHeading(dc);
        dc.TextColor = ViewState.GraphAxisLabelColor;
        GraphVertText(dc, 0, 215, TextStyleBold, VerticalAxisTitle);
    }
}

void TGraphForm::DrawPrintFrameAndHeading(TDrawContext& dc) {
    TCanvas& c = *dc.Canvas;
    const QFont kept = c.Font();
    GraphLine(dc, -10, -10, 624, 400, ViewState.GraphLegendColor, "b");
    QFont enlarged = kept;
    enlarged.setPointSize(Round(kept.pointSizeF() * 1.5));
    c.SetFont(enlarged);
    const int h = c.TextHeight("W");
    const int headY = Round(h / static_cast<double>(dc.ScaleY) + 15);
    c.SetBrushColor(Paper.Color);
    c.SetBrushStyle(TBrushStyle::Clear);
    dc.TextColor = ViewState.GraphLegendColor;
    const std::string heading = GraphFitText(dc, PrintHeadingText(), 500);
    GraphText(dc, 307, -headY, TextAlignCentre, DesktopSettings.UseCustomHeading ? TextStyleBold : TextStyleBoldItalic, heading);
    c.SetFont(kept);
}
