#pragma once
// The result rows derived from velocity, drop, path and drift (energy, momentum, zero
// adjustment, C.D.F.C.) of a slot, and the free recoil of a trace.
#include "EngineStatus.h"

// Each over the slot's rows computed at `step`.
void CalcEnergy(int slot, const TRangeStep& step);
void CalcMomentum(int slot, const TRangeStep& step);
void CalcZeroAdj(int slot, const TRangeStep& step);
void CalcCDFC(int slot, const TRangeStep& step);
// TraceRecoilEnergy of trace `trace` from its text fields.
void CalcFreeRecoil(int trace);
