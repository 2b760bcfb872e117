#include "ViewState.h"

TViewState ViewState;
