#pragma once
// The program-wide state of a started program for a unit system and decimal separator,
// over the generated drag tables, with trace 1 holding the typical load; shared by the
// trace window's tests and the core's tests of the same behaviour.
struct TUnits {
    bool metric = false;
    char decimalSep = '.';
};

// Start-up state for the unit system and separator, and trace 1 filled with a typical load.
void SetUpTraceState(const TUnits& units);
