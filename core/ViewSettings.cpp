#include "ViewSettings.h"

TViewSettings ViewSettings;
