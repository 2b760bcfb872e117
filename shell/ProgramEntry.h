#pragma once
// What the program entry does before the message loop runs: the application title, the
// message service, the main window with its start-up, the views made available, and
// the desktop of the last run reopened.
#include "tracefiles/MainInit.h"

#include <functional>
#include <string>

class TMainForm;

using TRegisterViews = std::function<void(TMainForm&)>;

TMainForm* StartProgram(const TRegisterViews& registerViews, const std::string& programFolder = ExecutableFolder());
