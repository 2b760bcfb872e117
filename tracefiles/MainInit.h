#pragma once
// Program start-up: fills the shared records, reads the settings files and the restart
// file, sets the unit labels and loads the drag tables.
#include <string>

// What start-up needs of the main window: the menus that follow the settings just read.
// The main window installs itself; until then these do nothing.
class TStartupShell {
public:
    virtual ~TStartupShell() = default;
    virtual void BuildCustomUnitMenu() = 0;
    virtual void UpdateScaleMenu() = 0;
    virtual void UpdateOptionsMenu() = 0;
};
TStartupShell& StartupShell();
void SetStartupShell(TStartupShell* shell); // nullptr: menus are not touched

// The executable's folder with a trailing "/".
std::string ExecutableFolder();
// The decimal separator of the user's locale.
char LocaleDecimalSep();

// The start-up routine, called once when the main window is created. Tests pass a
// temporary program folder.
void InitProgram(const std::string& programFolder = ExecutableFolder());
// Second start-up step; also run after a project file has been loaded.
void InitUnitsAndDragTables();
