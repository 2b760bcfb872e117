#pragma once
// The registry of every drag function the program can use: the ".dct" tables of the
// program folder and the ".drg" custom functions of the active custom folders.
#include "ShortString.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int MaxDragTables = 400;
inline constexpr int MaxCustomDragPoints = 501; // data points of one ".drg" function

// One registry entry.
struct DragTableMetaData {
    int FolderIndex = 0; // 0 ".dct" (program folder), 1..9 ".drg" (DragFunctionsIni.CustomDragFolders slot)
    AnsiString FileName;    // base name without extension
    AnsiString TableName;   // unique registry name; what a trace stores
    AnsiString Description;
    AnsiString ErrorText;   // why the file cannot be used; empty when it can
    AnsiString FormatCode;  // "CFM" or "CMF" for ".drg", empty for ".dct"
    AnsiString HeaderLine;  // first line of a ".drg" file
    int MaxVelocity = -1;   // f/s; -1 marks an unused slot
    int MinVelocity = 0;    // f/s
    int Status = -1;        // -1 unused, 1 not usable, 0 usable
    int FileKind = -1;      // 0 ".dct", 1 ".drg", -1 unused
    double WeightGr = -1.0;
    double DiameterIn = -1.0;
    double DiameterM = -1.0;
    double WeightKg = -1.0;
    double LengthM = -1.0;
    std::uint8_t MachFlag = 1;      // 1 Mach relative to 1116.45 f/s, 0 "METRO" (1120.27 f/s)
    std::uint8_t StdProjectile = 1; // 1: 7000 grains and 1.000 inch (every ".dct")
};

// The registry: every table filled from index 0 without gaps, first the ".dct" tables and
// then the ".drg" functions, each in name order. The reset empties it; start-up builds it
// from the files after the reset, and LoadAllDragTables builds it again whenever asked.
struct TDragTableRegistry {
    std::array<DragTableMetaData, MaxDragTables> DragTables{};
    bool DragLimitWarned = false; // the "maximum number" box has been shown
};
extern TDragTableRegistry DragTableRegistry;

// A listed drag-function file: its base name and the folder slot it was found in.
struct DragFileEntry {
    std::string Name;
    int FolderIndex = 0;
};
using TDragFileList = std::vector<DragFileEntry>;

// Rebuilds the registry from the files on disk; empties the working table's LoadedDragTableName.
void LoadAllDragTables();
// Adds the base name of every "*.<extension>" file of the folder; returns the list's count.
int ListDragFiles(const std::string& folder, const std::string& extension, int folderIndex,
                  TDragFileList& list);
std::string StripExtension(const std::string& folder, const std::string& fileName,
                           const std::string& extension);
bool LoadDctFiles(TDragFileList& list);
bool LoadDrgFiles(TDragFileList& list);
// A registry name for a custom function, "????" when none can be made.
std::string DrgTableName(const std::string& description, const std::string& headerLine);
// The description without its quoted name.
std::string DrgDescription(const std::string& description);
std::string UniqueDragTableName(const std::string& name);
// Index of the entry whose name matches, trimmed and without regard to case; -1 if none.
int FindDragTable(const std::string& name);
int DragTableCount();
// Index of the first entry that loaded (Status 0); -1 when none did.
int FirstUsableDragTable();
// Index of the unusable entry a trace's table name points at, by its table name or by
// its file's base name (a damaged file may give no table name at all); -1 if none.
int FindDamagedDragFile(const std::string& name);
// The full path of an entry's file: a ".dct" in the program folder, a ".drg" in its
// custom folder.
std::string DragTableFilePath(const DragTableMetaData& entry);
// The muzzle-velocity limits of an entry in the velocity unit of the unit system: f/s,
// or m/s rounded to whole numbers.
void DragTableVelocityLimits(const DragTableMetaData& entry, float& minValue, float& maxValue);
// The same in the English or the metric system, whichever is in force.
void DragTableVelocityLimitsIn(const DragTableMetaData& entry, bool metric, float& minValue, float& maxValue);
void ClearDragTables();
