#pragma once
// The body of the classic graph on the graph canvas of the drawing kit: axes with their
// ticks and labels, the dotted grid, the zero line, the curves and the trace symbols. The
// same routines draw on the screen and on the printer; only the canvas, the scales, the
// offsets and the printer flags differ.
#include "GraphAxis.h"
#include "core/GenRtn.h"
#include "core/ResultData.h"
#include "core/ViewState.h"

// The whole body: x labels, axes frame, y axis (with the grid), curves and symbols. Returns
// the axis it drew, which the crosshair readout uses.
TGraphAxis DrawPlot(const TResultData& data);
// The parts, in the order DrawPlot draws them.
void DrawAxesFrame(const TGraphAxis& axis);
void DrawYAxis(const TGraphAxis& axis);
void DrawGrid();
// Pass 1 draws the lines, pass 2 the symbols.
void DrawCurves(const TGraphAxis& axis, int curvePass);
