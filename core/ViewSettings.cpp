// The views' placements and saved settings, defined beside their reset.
#include "ViewSettings.h"

TViewSettings ViewSettings;
