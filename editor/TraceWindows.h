#pragma once
// Puts the trace editor's windows into the main window: its factory of trace windows,
// and the activation and deactivation of a trace window among the MDI children.
#include <QRect>

class QWidget;
class TTraceWindowHost;

void InstallTraceWindows(TTraceWindowHost& host);
// The host the trace windows were installed into; nullptr for a window made on its own.
TTraceWindowHost* TraceWindowHost();
// The main window's rectangle on the screen, frame included, which a trace window's menus
// and dialogs are placed against; for a window made on its own, its own top level's.
QRect MainWindowRect(const QWidget& window);
