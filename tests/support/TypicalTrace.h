#pragma once
// A typical trace (a .308 hunting load on the G1 table) written into a slot with the
// field formats of the current unit system and decimal separator.
void FillTypicalTrace(int slot);
