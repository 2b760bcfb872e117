#pragma once
// The projectile library built from its readable sources (data/library/): the records of
// every file in file order, and the bytes of the ten files. The generator writes these
// bytes; the validator and the tests compare the shipped files with them.
#include "LibraryCsv.h"
#include "ProfileEncoder.h"
#include "library/LibraryRecords.h"

#include <map>
#include <string>
#include <vector>

struct TLibrarySource {
    std::vector<TAmmoRecord> Loads;     // non-decreasing calibre number
    std::vector<TBulletRecord> Bullets; // non-decreasing diameter
    std::vector<TStyleNameRecord> AmmoStyles, BulletStyles;
    std::vector<TCalibreNameRecord> CalibreNames;
    std::vector<TCaseDimRecord> CaseDims; // record n = calibre n
    std::vector<TMultiBcRecord> Bands;
    std::vector<std::string> InitLines; // the 112 lines of "AB_Init.Qkw"
    std::vector<std::string> Disclaimer;
    std::vector<double> LengthFactors; // the 53 values of "AB_BELF.Qkw"
};

// Reads the sources of `folder`; throws std::runtime_error naming the file and line of
// a row that does not fit the files (unknown calibre or code, a text over its capacity,
// a figure out of its field's range).
TLibrarySource ReadLibrarySource(const std::string& folder);

// The outlines of "outlines.csv" as written, before encoding; the same of its rows.
std::vector<TOutline> ReadOutlineRows(const std::string& path);
std::vector<TOutline> OutlinesOfRows(const std::vector<TCsvRow>& rows);

// A calibre family that fires handgun bullets: a handgun's, or a rimfire's, whose cartridges
// are not loaded with component bullets at all. Such a calibre's bullet search finds only
// the bullets the makers class as handgun ("pistol") bullets.
bool HandgunFamily(const std::string& family);

// The ten files' names and bytes.
std::map<std::string, std::string> LibraryFileBytes(const TLibrarySource& source);
