// The views' open flags and shared settings, defined beside their reset.
#include "ViewState.h"

TViewState ViewState;
