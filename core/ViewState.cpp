#include "ViewState.h"

TViewState ViewState;
bool ReportNeedsRefresh = false, ChartNeedsRefresh = false, GraphNeedsRefresh = false, TravisorNeedsRefresh = false;
