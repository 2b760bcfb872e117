#pragma once
// Program start-up: fills the shared records, reads the settings files and the restart
// file, sets the unit labels and loads the drag tables.
#include <string>

// The executable's folder with a trailing "/".
std::string ExecutableFolder();
// The decimal separator of the user's locale.
char LocaleDecimalSep();

// The start-up routine, called once when the main window is created. Tests pass a
// temporary program folder.
void InitProgram(const std::string& programFolder = ExecutableFolder());
// Second start-up step; also run after a project file has been loaded.
void InitUnitsAndDragTables();
