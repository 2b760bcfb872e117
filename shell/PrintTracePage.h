#pragma once
// The printed parameter block of one trace: its inputs in two label/value/unit columns,
// its spin-drift and Coriolis inputs, and by job its free recoil and close zero (the
// Report and zero-chart printouts) or its extended load data and note pad (the
// trace-database pages). The caller has printed its heading; the block starts at the
// current position and leaves the tab stops set and the font at the block's size.
#include "core/PrintState.h"
#include "platform/report/ReportCanvas.h"

void PrintTracePage(TBaseReport& report, int slot, const TPrintArea& area, const TTraceBlockParts& parts);
