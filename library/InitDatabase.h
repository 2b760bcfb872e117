#pragma once
// "AB_Init.Qkw": the maker, tip, body and shape names of the library as 112 text lines
// in a fixed order, indexed 0..15 by the codes of the load and bullet records.
#include "core/ShortString.h"

#include <array>

inline constexpr int InitDatabaseLineCount = 112;

// The seven tables as the library view loaded them last, for the run: its pick lists,
// pictures and search rows name the codes with them.
struct TLibraryNames {
    std::array<ShortString<30>, 16> AmmoMakerNames, BulletMakerNames;
    std::array<ShortString<3>, 16> AmmoMakerCodes, BulletMakerCodes;
    std::array<ShortString<15>, 16> BulletTipNames, BulletBodyNames, BulletShapeNames;
    bool operator==(const TLibraryNames&) const = default;
};
extern TLibraryNames LibraryNames;

// Why LoadInitDatabase stopped: the file ended before the entry named, or could not be
// read at all. Entries read before the stop stay in the tables.
enum TInitDatabaseError : int {
    InitOk = 0,
    InitNoAmmoMakerName = 1,
    InitNoAmmoMakerCode = 2,
    InitNoBulletMakerName = 3,
    InitNoBulletMakerCode = 4,
    InitNoTipName = 5,
    InitNoBodyName = 6,
    InitNoShapeName = 7,
    InitUnreadable = 8,
};

// Reads the file of the program folder into the seven tables of LibraryNames and returns
// InitOk or why it stopped. A longer line is cut to its table's capacity.
TInitDatabaseError LoadInitDatabase();
