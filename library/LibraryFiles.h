#pragma once
// The projectile library's ten files in the program folder: the checks, opens and
// record reads, and the decoded state of the record read last that the library view and
// its pictures draw from. Every check, open and read returns how it went and never
// throws; nothing here writes a library file.
#include "LibraryRecords.h"
#include "core/ShortString.h"
#include "tracefiles/FileHelpers.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The file names, exact in case (the calibre file's extension is lower case).
inline constexpr const char* ABAmoFileName = "AB_Amo.Qkw";
inline constexpr const char* ABBulFileName = "AB_Bul.Qkw";
inline constexpr const char* ABUanFileName = "AB_UAN.Qkw";
inline constexpr const char* ABUbnFileName = "AB_UBN.Qkw";
inline constexpr const char* ABCnFileName = "AB_CN.qkw";
inline constexpr const char* ABCdatFileName = "AB_CDAT.Qkw";
inline constexpr const char* ABMbcFileName = "AB_MBC.Qkw";
inline constexpr const char* ABInitFileName = "AB_Init.Qkw";
inline constexpr const char* ABMsgFileName = "AB_msg.Qkw";
// The tenth file, the bullet-length factors "AB_BELF.Qkw", is the trace files' own.
inline constexpr int LibraryFileCount = 10;
// The ten names in the order they are checked.
extern const std::array<const char*, LibraryFileCount> LibraryFileNames;

// ---- Decoded state: the record of each kind read last ----
struct TCurrentLoad {
    int CalibreNo = 0;
    ShortString<20> Symbol;
    int Velocity = 0, Weight = 0, BcG1 = 0, Barrel = 0, StyleRecord = 0;
};
struct TCurrentBullet {
    int Diameter = 0;
    ShortString<20> Symbol;
    int MultiBcRecord = 0, Weight = 0, BcG1 = 0, StyleRecord = 0, BcG7 = 0;
    ShortString<8> CustomDragName;
    int CustomBc = 0, Length = 0;
};
// The codes of whichever load or bullet was read last.
struct TCurrentCodes {
    int ShapeCode = 0, ShapeFlag = 0, TipCode = 0, BodyCode = 0, MakerCode = 0, MakerFlag = 0;
};
struct TCurrentCalibre {
    int CalibreNo = 0, NextRecord = 0;
    ShortString<30> Name;
};
// A case record in inches.
struct TCaseDims {
    float CaseLength = 0, BaseToNeck = 0, BaseToShoulder = 0, HeadHeight = 0, BevelTop = 0, GrooveTop = 0,
          RimThickness = 0, RimDia = 0, HeadDia = 0, BeltStep = 0, ShoulderDia = 0, NeckDia = 0,
          GrooveDepth = 0, BulletDia = 0;
    int HasDimensions = 0;
    bool HandgunBullets = false; // a handgun or rimfire calibre: its bullets are handgun bullets
};
struct TMultiBcBand {
    float Velocity = 0; // f/s
    float Bc = 0.001f;  // a fraction
};

// Whole records of an open file read in one pass, from record First on, for a scan
// that reads them one after the other; dropped when the file is opened or closed.
struct TReadAhead {
    int First = 0;
    // Size bytes of whole records, left as they are until read: a scan reads the whole
    // file, and clearing the room first cost as much as the scan's reading.
    std::unique_ptr<std::uint8_t[]> Bytes;
    std::size_t Size = 0;
};

// The library as the program has it open, one record for the run: the decoded record of
// each kind read last, the record counts of the files opened last, and what the
// routines below keep between an open and its reads.
struct TLibraryFiles {
    TCurrentLoad CurrentLoad;
    TCurrentBullet CurrentBullet;
    TCurrentCodes CurrentCodes;
    TStyleNameRecord CurrentStyle;
    TCurrentCalibre CurrentCalibre;
    TCaseDims CaseDims;
    std::array<TMultiBcBand, 4> MultiBcBands;
    TProfileBytes BulletProfile{};
    int AmmoCount = 0, BulletCount = 0, CalibreCount = 0;
    // ---- The routines' own: the open files, the read-ahead of a scan, and the
    // profiles of the load and the bullet read last, for the profile copy ----
    TFileHandle AmmoFile, BulletFile, CalibreFile, CaseDimFile, AmmoStyleFile, BulletStyleFile;
    TReadAhead AmmoAhead, BulletAhead;
    TProfileBytes LastLoadProfile{}, LastBulletProfile{};
};
extern TLibraryFiles LibraryFiles;

// A bullet offers its own custom drag function only with a coefficient and a name of
// more than one character once blanks and control characters are trimmed.
bool HasUsableCustomDrag(const TCurrentBullet& bullet);

// What the check of the ten files found: all there and sound, one of them missing from
// the program folder, or all there but one damaged (LibraryFileCheck.h), which it names.
enum class TLibraryFilesStatus { Sound, Missing, Damaged };
struct TLibraryFilesCheck {
    TLibraryFilesStatus Status = TLibraryFilesStatus::Sound;
    std::string DamagedFile; // empty unless Damaged
};
TLibraryFilesCheck CheckAmmoBulletFiles();

// The loads: the open sets AmmoCount (0 for a missing file) and returns false when the
// file cannot be opened; a read returns false for a record beyond the end or a file not
// open, with the decoded state then untouched.
bool OpenAmmoFile();
bool ReadAmmoRecord(int n);
void CloseAmmoFile();
// The bullets, the same way (BulletCount).
bool OpenBulletFile();
// The records the file of loads (ammo) or of bullets holds by its size, without opening
// it: 0 when it is missing.
int LibraryFileRecords(bool ammo);
bool ReadBulletRecord(int n);
// Only the diameter of bullet n, the decoded state left alone; false as a read.
bool ReadBulletDiameter(int n, int& diameter);
// Only what a search tests of bullet n into the decoded state (its diameter, weight and
// G1 coefficient, and its codes): a scan tests many records and shows none of them; the
// rest of the decoded bullet is left as it was until a whole record is read.
bool ReadBulletSearchFields(int n);
void CloseBulletFile();
// Records first..last of the open file read in one pass, for a scan that reads each of
// them in turn: their reads then decode what this read, until the file is opened or
// closed again. A record it could not read is read on its own, and fails as it would.
void ReadAheadLoads(int first, int last);
void ReadAheadBullets(int first, int last);
// The calibre names (CalibreCount) into CurrentCalibre; the file stays open until closed.
bool OpenCalibreFile();
bool ReadCalibreName(int n);
void CloseCalibreFile();
// The case record of calibre n into CaseDims; the read closes the file again.
bool OpenCaseDimFile();
bool ReadCaseDimRecord(int n);
// The style names of loads and of bullets into CurrentStyle; each read closes its file.
bool OpenAmmoStyleFile();
bool ReadAmmoStyleName(int n);
bool OpenBulletStyleFile();
bool ReadBulletStyleName(int n);

// Copies the profile of the load (mode 1, the library view's factory loads) or bullet
// (mode 2, its component bullets) read last into BulletProfile; for a bullet also reads
// its velocity bands into MultiBcBands. False when the bullet's band record cannot be
// read: the bands then keep their values.
bool LoadProfileAndMultiBc(int mode);
