#pragma once
// The library view's search: the thirteen search fields of each mode, the range fields'
// check, the fields turned into integer limits with their messages, the calibre
// bisection over the loads and the diameter bracketing over the bullets, and the result
// rows. Qt-free: the view shows what these routines leave.
#include "core/ShortString.h"

#include <array>
#include <string>
#include <vector>

// Fields 1..13 per mode ("*" any): 1 calibre, 2 maker, 3 body, 4 tip, 5 shape, then the
// Max/Min pairs 6/7, 8/9, 10/11, 12/13 (ammo: velocity, energy, weight, BC; bullets:
// diameter, sectional density, weight, BC). Index 0 is unused.
using TSearchFields = std::array<ShortString<30>, 14>;
extern TSearchFields AmmoSearchFields, BulletSearchFields;
// The codes picked for fields 1..5 (calibre number, maker, body, tip, shape codes).
extern std::array<int, 6> AmmoPickCodes, BulletPickCodes;

// The calibre picked in bullet mode, its diameter range in the display unit (inches or
// mm); PickedCalibreDia 0: none picked.
extern float PickedCalibreDia, PickedCalibreMax, PickedCalibreMin;
// The picked calibre is a handgun or rimfire cartridge: it finds handgun bullets only.
extern bool PickedCalibreHandgun;

struct TAbSearchLimits {
    std::string CalibreText = "*";
    int CalibreNo = 0;
    // Maker, body, tip, shape: the code, and whether any code matches.
    std::array<int, 4> Codes{};
    std::array<bool, 4> AnyCode{true, true, true, true};
    int MaxVelocity = 9999, MinVelocity = 0, MaxEnergy = 20000, MinEnergy = 0;
    int MaxDiameter = 32000, MinDiameter = 1, MaxSD = 9999, MinSD = 1;
    int MaxWeight = 9999, MinWeight = 0, MaxBC = 10001, MinBC = 0;
    bool HandgunBullets = false; // bullets: only those flagged as handgun bullets
};
extern TAbSearchLimits AbSearchLimits;
extern bool AbSearchError;
extern std::string AbSearchMessage;
extern int AbMatchCount; // -1: the calibre has no load

// One result row: maker code, velocity (loads) or G1 BC (bullets), weight, record number.
struct TSearchRow {
    std::string Maker, Value, Weight;
    int Record = 0;
};
extern std::vector<TSearchRow> AbSearchRows;

// Leaving range edit k (1..8: Max1, Min1, .. Min4) of mode 1 or 2: the text the edit
// shows ("*" for an empty or zero entry), stored into field k + 5 of the mode; `reset`
// tells that the bullet calibre no longer fits the diameter range.
struct TRangeFieldCheck {
    std::string Text;
    bool Any = false;
    bool ResetCalibre = false;
};
TRangeFieldCheck CheckRangeField(int k, const std::string& typed, int mode, bool metric);

// The fields of the mode to limits; AbSearchError and AbSearchMessage say what is wrong.
void BuildAmmoSearch(bool metric);
void BuildBulletSearch(bool metric);

// The scans over the library files, filling AbSearchRows and AbMatchCount; a file that
// cannot be read ends the scan with what was found so far.
void ScanAmmo(bool metric);
void ScanBullets(bool metric);

// The energy of a load in foot-pounds and the sectional density x 1000 of a bullet,
// rounded; false for a bullet of diameter 0, which has none.
long LoadEnergy(double velocity, double weight);
bool SectionalDensity(int weight, int diameter, long& sd);
