#pragma once
// The result rows derived from velocity, drop, path and drift (energy, momentum, zero
// adjustment, C.D.F.C.) for the slot CurrentTrace, and the free recoil of a trace.

void CalcEnergy();
void CalcMomentum();
void CalcZeroAdj();
void CalcCDFC();
// TraceRecoilEnergy of trace `trace` from its text fields.
void CalcFreeRecoil(int trace);
