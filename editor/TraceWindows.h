#pragma once
// Puts the trace editor's windows into the main window: its factory of trace windows,
// and the activation and deactivation of a trace window among the MDI children.
class TTraceWindowHost;

void InstallTraceWindows(TTraceWindowHost& host);
// The host the trace windows were installed into; nullptr for a window made on its own.
TTraceWindowHost* TraceWindowHost();
