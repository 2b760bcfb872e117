// The print job's shared state and the texts every printed page shares.
#include "PrintState.h"

#include "Constants.h"
#include "DesktopSettings.h"
#include "SharedState.h"

TPrintJobState PrintJobState;

std::string PrintHeadingText() {
    return TrimBlanks(DesktopSettings.UseCustomHeading ? DesktopSettings.CustomPrintHeading.str() : std::string(ProductName));
}

std::string MultiBCMark(int trace) {
    if (trace < 0 || trace >= static_cast<int>(SharedState.TraceInputs.size())) return " ";
    const TTraceInputRec& rec = SharedState.TraceInputs[static_cast<std::size_t>(trace)];
    for (int field : {tf::BandVel1, tf::BandVel2, tf::BandVel3, tf::BandVel4})
        if (TextToFloat(rec[field].str(), 0) > 0.5f) return "^ ";
    return " ";
}
