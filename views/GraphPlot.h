#pragma once
// The body of the classic graph, drawn with the drawing kit in the context it is handed:
// axes with their ticks and labels, the dotted grid, the zero line, the curves and the
// trace symbols. The same routines draw on the screen and on the printer; only the
// context (canvas, scales, offsets, printer flag) and the paper differ.
#include "GraphAxis.h"
#include "Graphic.h"
#include "core/GenRtn.h"
#include "core/ResultData.h"
#include "core/ViewState.h"

struct TGraphPoints;

// What the graph is drawn on: the screen's picture or the printer's page.
struct TGraphPaper {
    // The background: the graph window colour on the screen, white on the printer.
    // Symbols are filled with it.
    TColor Color = 0xFFFFFF;
    // The printer has more than 380 dots per inch: grid dots become small squares.
    bool HighRes = false;
};

// The whole body: x labels, axes frame, y axis (with the grid), curves and symbols of the
// points. Returns the axis it drew, which the crosshair readout uses.
TGraphAxis DrawPlot(TDrawContext& dc, const TResultData& data, const TGraphPoints& points, const TGraphPaper& paper);
// The parts, in the order DrawPlot draws them.
void DrawAxesFrame(TDrawContext& dc, const TGraphAxis& axis);
void DrawYAxis(TDrawContext& dc, const TGraphAxis& axis, const TGraphPaper& paper);
void DrawGrid(const TDrawContext& dc, const TGraphPaper& paper);
// Pass 1 draws the lines, pass 2 the symbols.
void DrawCurves(const TDrawContext& dc, const TGraphAxis& axis, int curvePass, const TGraphPoints& points, const TGraphPaper& paper);
