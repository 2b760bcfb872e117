#pragma once
// The Examine view's "-" and "+" steps of the zero range: every computed trace moves its
// zero range by one range increment and has its sight adjustment solved for it, without a
// central recalculation; the rows that depend on the sight adjustment are recomputed in
// place.
#include "EngineStatus.h"

#include <array>

// One step of every open trace whose trajectory reaches the end of the scale: the zero
// range moves to the next multiple of `step` (range units) above or below it, among the
// `columns` + 1 ranges 0..columns * step (never below 10 units going down), the sight
// adjustment is solved for it and the path and C.D.F.C. rows are recomputed. A trace that
// moved is marked so that its next computation treats its inputs as changed, and the
// results record takes its sight adjustment; a failed solve leaves a trace as it was (zero
// range, sight adjustment, path and C.D.F.C. rows). Every step gives the record a new
// generation, so that the other views draw again at their next activation. Returns the
// traces that moved [1..3], with the status of the last solve that failed (0 when none did).
TEngineResult<std::array<bool, 4>> StepZeroRanges(bool up, int columns, int step);
