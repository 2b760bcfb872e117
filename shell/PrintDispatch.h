#pragma once
// The shell's printing helpers beside the print state and the page helpers: the rotated
// font of vertical axis titles and the check that the printer is free.
#include "core/PrintState.h"
#include "platform/report/ReportPage.h"

class QFont;

// A font like the given one, turned by the angle in degrees.
TRotatedFont CreateRotatedFont(const QFont& font, int angle);
// True when the printer is free for a new job; otherwise offers to wait or to abort all
// printing and returns false.
bool CheckLastPrintJob();
// Whether the program's printer is still printing; tests replace the probe.
using TPrinterBusyProbe = bool (*)();
void SetPrinterBusyProbe(TPrinterBusyProbe probe);
