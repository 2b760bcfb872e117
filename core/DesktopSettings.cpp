// The main window's settings that the restart record carries, defined once for the shell and
// the settings table.
#include "DesktopSettings.h"

TDesktopSettings DesktopSettings;
