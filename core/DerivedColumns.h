#pragma once
// The result rows derived from velocity, drop, path and drift (energy, momentum, zero
// adjustment, C.D.F.C.) of a slot, and the free recoil of a trace.

void CalcEnergy(int slot);
void CalcMomentum(int slot);
void CalcZeroAdj(int slot);
void CalcCDFC(int slot);
// TraceRecoilEnergy of trace `trace` from its text fields.
void CalcFreeRecoil(int trace);
