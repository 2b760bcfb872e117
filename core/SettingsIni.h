#pragma once
// The two settings files of the program folder: "CustomDragFunctions.ini" (where
// custom drag functions are looked for) and "ClickUnits.ini" (the user's own
// sight-adjust units), with the tables in memory that mirror them.
#include "ShortString.h"

#include <array>
#include <cstdint>
#include <string_view>

inline constexpr std::string_view CustomDragFunctionsFileName = "CustomDragFunctions.ini";
inline constexpr std::string_view ClickUnitsFileName = "ClickUnits.ini";
inline constexpr std::string_view CustomDragSubFolder = "CustomDragFunctions/";

// One folder searched for ".drg" files.
struct CustomDragFunction {
    AnsiString Folder; // with a trailing "/"; empty when the slot holds no folder
    bool Active = false;
};

// "CustomDragFunctions.ini" in memory.
struct TDragFunctionsIni {
    // Slot 0 is the program folder, slot 1 its "CustomDragFunctions/" sub-folder, 2..9 the
    // user's folders. Only slots 1..3 are written back.
    std::array<CustomDragFunction, 10> CustomDragFolders{};
    bool CustomDragActive = false; // false: only the ".dct" tables of slot 0 are loaded
};

// One custom sight-adjust unit.
struct TCustSightUnitsRec {
    AnsiString Symbol; // also the name of its section in "ClickUnits.ini"
    AnsiString MenuName;
    AnsiString Description;
    double MOAPerUnit = 0; // 1 / PerMOA
    double PerMOA = 0;     // units per MOA, 0.0001 < PerMOA < 50
    char DP = 0;           // decimal separator PerMOA was written with
    std::int32_t Order = 10;
    bool Show = false;
};

// "ClickUnits.ini" in memory, and the custom unit selected from it.
struct TClickUnitsIni {
    std::array<TCustSightUnitsRec, 10> CustSightUnits{}; // filled from 0 without gaps
    int CustSightUnitLast = -1;                          // index of the last filled entry, -1 = none
    AnsiString CustSightSymbol;                          // symbol of the last selected custom unit
    int CustSightIndex = -1;                             // the selected custom unit, -1 = none
};

// The tables change only when their file is read (each read starts from the record's
// initial values) or edited; the reset of the program state leaves them, and start-up
// reads the files after it.
extern TDragFunctionsIni DragFunctionsIni;
extern TClickUnitsIni ClickUnitsIni;

// Resets the folder table and reads "CustomDragFunctions.ini"; false (with an error
// box) when the file is missing.
bool ReadCustomDragFunctions();
// Writes slots 1..3 and CustomDragActive; false, with an error box, when the file
// could not be written (the old file is then unchanged).
bool WriteCustomDragFunctions();
// Resets the custom-unit table and reads "ClickUnits.ini"; true when at least one unit
// was accepted.
bool ReadClickUnits();
// Rebuilds "ClickUnits.ini" from the table; false, with an error box, on failure.
bool WriteClickUnits();
// Makes the shown custom unit named CustSightSymbol the current sight-adjust unit.
bool SelectLastClickUnit();
// Writes CustSightSymbol into the "Last Selected Symbol" section.
bool WriteLastClickUnit();
