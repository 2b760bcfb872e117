// Opens and reads the library's ten files and keeps the record read last for the view.
#include "LibraryFiles.h"

#include "LibraryFileCheck.h"
#include "core/TextFiles.h"

#include "core/GenRtn.h"
#include "core/ProgramState.h"
#include "core/SharedState.h"
#include "tracefiles/DefaultTrace.h"

const std::array<const char*, LibraryFileCount> LibraryFileNames = {
    ABAmoFileName,  ABBulFileName, ABUanFileName,  ABUbnFileName, ABCnFileName,
    ABCdatFileName, ABMbcFileName, ABInitFileName, ABMsgFileName, ABBelfFileName};

TLibraryFiles LibraryFiles;

namespace {
// The reset closes whatever file a reader left open.
const TStateReset resetLibraryFiles{[] { LibraryFiles = {}; }};

std::string LibraryPath(const char* name) {
    return SharedState.ProgramFolder + name;
}

int RecordCount(const char* name, int recordSize) {
    const std::int64_t size = FileSizeByName(LibraryPath(name));
    if (size <= 0) return 0;
    const std::int64_t count = size / recordSize;
    return count > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(count);
}

bool OpenLibraryFile(TFileHandle& file, const char* name) {
    file = OpenFile(LibraryPath(name), SharedState.OpenModeRead);
    return file.IsOpen();
}

// Record n (from 1) into `bytes`; false for a record number out of the file or a file
// that is not open.
bool ReadRecord(const TFileHandle& file, int n, int size, std::uint8_t* bytes) {
    if (!file.IsOpen() || n < 1) return false;
    const long offset = static_cast<long>(n - 1) * size;
    return file.Read(offset, bytes, size) == size;
}

void ReadAhead(const TFileHandle& file, TReadAhead& ahead, int first, int last, int size) {
    ahead = {};
    if (!file.IsOpen() || first < 1 || last < first) return;
    ahead.First = first;
    const std::size_t room = static_cast<std::size_t>(last - first + 1) * static_cast<std::size_t>(size);
    ahead.Bytes = std::make_unique_for_overwrite<std::uint8_t[]>(room);
    const long read = file.Read(static_cast<long>(first - 1) * size, ahead.Bytes.get(), static_cast<long>(room));
    // A short or failed read keeps the whole records it got; the rest are read one by one.
    ahead.Size = read > 0 ? static_cast<std::size_t>(read / size * size) : 0;
}

// Record n in the read-ahead, or nullptr when it is not there.
const std::uint8_t* AheadRecord(const TReadAhead* ahead, int n, int size) {
    if (!ahead || n < ahead->First) return nullptr;
    const std::size_t offset = static_cast<std::size_t>(n - ahead->First) * static_cast<std::size_t>(size);
    return offset + static_cast<std::size_t>(size) <= ahead->Size ? ahead->Bytes.get() + offset : nullptr;
}

// Record n decoded into `r`; false, with `r` untouched, when it cannot be read.
template <class R, int Size>
bool ReadDecoded(const TFileHandle& file, int n, void (*decode)(const std::uint8_t*, R&), R& r,
                 const TReadAhead* ahead = nullptr) {
    if (const std::uint8_t* held = AheadRecord(ahead, n, Size)) {
        decode(held, r);
        return true;
    }
    std::uint8_t bytes[Size];
    if (!ReadRecord(file, n, Size, bytes)) return false;
    decode(bytes, r);
    return true;
}

void DecodeCodes(std::uint8_t shape, std::uint8_t tip, std::uint8_t body, std::uint8_t maker) {
    TCurrentCodes& codes = LibraryFiles.CurrentCodes;
    codes.ShapeCode = shape & 127;
    codes.ShapeFlag = shape & 128;
    codes.TipCode = tip;
    codes.BodyCode = body;
    codes.MakerCode = maker & 127;
    codes.MakerFlag = maker & 128;
}

bool ReadStyle(TFileHandle& file, int n) {
    const bool read = ReadDecoded<TStyleNameRecord, StyleNameRecordSize>(file, n, DecodeStyleNameRecord,
                                                                         LibraryFiles.CurrentStyle);
    file.Close();
    return read;
}
} // namespace

bool HasUsableCustomDrag(const TCurrentBullet& bullet) {
    return bullet.CustomBc >= 1 && TrimText(bullet.CustomDragName.str()).size() > 1;
}

TLibraryFilesCheck CheckAmmoBulletFiles() {
    TLibraryFilesCheck check;
    for (const char* name : LibraryFileNames)
        if (!FileExists(LibraryPath(name))) check.Status = TLibraryFilesStatus::Missing;
    if (check.Status != TLibraryFilesStatus::Sound) return check;
    TLibraryFileBytes files;
    for (const char* name : LibraryFileNames)
        if (!ReadFileText(LibraryPath(name), files[name])) {
            check.DamagedFile = name; // there, but not readable as a file
            break;
        }
    if (check.DamagedFile.empty()) check.DamagedFile = DamagedLibraryFile(files);
    if (!check.DamagedFile.empty()) check.Status = TLibraryFilesStatus::Damaged;
    return check;
}

bool OpenAmmoFile() {
    LibraryFiles.AmmoAhead = {};
    LibraryFiles.AmmoCount = RecordCount(ABAmoFileName, AmmoRecordSize);
    return OpenLibraryFile(LibraryFiles.AmmoFile, ABAmoFileName);
}

void ReadAheadLoads(int first, int last) {
    ReadAhead(LibraryFiles.AmmoFile, LibraryFiles.AmmoAhead, first, last, AmmoRecordSize);
}

bool ReadAmmoRecord(int n) {
    TAmmoRecord r;
    if (!ReadDecoded<TAmmoRecord, AmmoRecordSize>(LibraryFiles.AmmoFile, n, DecodeAmmoRecord, r,
                                                  &LibraryFiles.AmmoAhead))
        return false;
    TCurrentLoad& load = LibraryFiles.CurrentLoad;
    load.CalibreNo = r.CalibreNo;
    load.Symbol = r.Symbol;
    load.Velocity = r.Velocity;
    load.Weight = r.Weight;
    load.BcG1 = r.BcG1;
    load.Barrel = r.Barrel;
    load.StyleRecord = r.StyleRecord;
    DecodeCodes(r.ShapeAndFlag, r.TipCode, r.BodyCode, r.MakerAndFlag);
    LibraryFiles.LastLoadProfile = r.Profile;
    return true;
}

void CloseAmmoFile() {
    LibraryFiles.AmmoFile.Close();
    LibraryFiles.AmmoAhead = {};
}

int LibraryFileRecords(bool ammo) {
    return ammo ? RecordCount(ABAmoFileName, AmmoRecordSize) : RecordCount(ABBulFileName, BulletRecordSize);
}

bool OpenBulletFile() {
    LibraryFiles.BulletAhead = {};
    LibraryFiles.BulletCount = RecordCount(ABBulFileName, BulletRecordSize);
    return OpenLibraryFile(LibraryFiles.BulletFile, ABBulFileName);
}

void ReadAheadBullets(int first, int last) {
    ReadAhead(LibraryFiles.BulletFile, LibraryFiles.BulletAhead, first, last, BulletRecordSize);
}

bool ReadBulletDiameter(int n, int& diameter) {
    std::uint8_t bytes[BulletRecordSize];
    const std::uint8_t* record = AheadRecord(&LibraryFiles.BulletAhead, n, BulletRecordSize);
    if (!record && !ReadRecord(LibraryFiles.BulletFile, n, BulletRecordSize, bytes)) return false;
    diameter = BulletRecordDiameter(record ? record : bytes);
    return true;
}

bool ReadBulletSearchFields(int n) {
    TBulletRecord r;
    if (!ReadDecoded<TBulletRecord, BulletRecordSize>(LibraryFiles.BulletFile, n, DecodeBulletSearchFields, r,
                                                      &LibraryFiles.BulletAhead))
        return false;
    TCurrentBullet& bullet = LibraryFiles.CurrentBullet;
    bullet.Diameter = r.Diameter;
    bullet.Weight = r.Weight;
    bullet.BcG1 = r.BcG1;
    DecodeCodes(r.ShapeAndFlag, r.TipCode, r.BodyCode, r.MakerAndFlag);
    return true;
}

bool ReadBulletRecord(int n) {
    TBulletRecord r;
    if (!ReadDecoded<TBulletRecord, BulletRecordSize>(LibraryFiles.BulletFile, n, DecodeBulletRecord, r,
                                                      &LibraryFiles.BulletAhead))
        return false;
    TCurrentBullet& bullet = LibraryFiles.CurrentBullet;
    bullet.Diameter = r.Diameter;
    bullet.Symbol = r.Symbol;
    bullet.MultiBcRecord = r.MultiBcRecord;
    bullet.Weight = r.Weight;
    bullet.BcG1 = r.BcG1;
    bullet.StyleRecord = r.StyleRecord;
    bullet.BcG7 = r.BcG7;
    bullet.CustomDragName = r.CustomDragName;
    bullet.CustomBc = r.CustomBc;
    bullet.Length = r.Length;
    DecodeCodes(r.ShapeAndFlag, r.TipCode, r.BodyCode, r.MakerAndFlag);
    LibraryFiles.LastBulletProfile = r.Profile;
    return true;
}

void CloseBulletFile() {
    LibraryFiles.BulletFile.Close();
    LibraryFiles.BulletAhead = {};
}

bool OpenCalibreFile() {
    LibraryFiles.CalibreCount = RecordCount(ABCnFileName, CalibreNameRecordSize);
    return OpenLibraryFile(LibraryFiles.CalibreFile, ABCnFileName);
}

bool ReadCalibreName(int n) {
    TCalibreNameRecord r;
    if (!ReadDecoded<TCalibreNameRecord, CalibreNameRecordSize>(LibraryFiles.CalibreFile, n,
                                                                DecodeCalibreNameRecord, r))
        return false;
    LibraryFiles.CurrentCalibre.CalibreNo = r.CalibreNo;
    LibraryFiles.CurrentCalibre.NextRecord = r.NextRecord;
    LibraryFiles.CurrentCalibre.Name = r.Name;
    return true;
}

void CloseCalibreFile() {
    LibraryFiles.CalibreFile.Close();
}

bool OpenCaseDimFile() {
    return OpenLibraryFile(LibraryFiles.CaseDimFile, ABCdatFileName);
}

bool ReadCaseDimRecord(int n) {
    TCaseDimRecord r;
    const bool read =
        ReadDecoded<TCaseDimRecord, CaseDimRecordSize>(LibraryFiles.CaseDimFile, n, DecodeCaseDimRecord, r);
    LibraryFiles.CaseDimFile.Close();
    if (!read) return false;
    TCaseDims& d = LibraryFiles.CaseDims;
    auto inches = [](int thousandths) { return static_cast<float>(thousandths) / 1000.0f; };
    d.CaseLength = inches(r.CaseLength);
    d.BaseToNeck = inches(r.BaseToNeck);
    d.BaseToShoulder = inches(r.BaseToShoulder);
    d.HeadHeight = inches(r.HeadHeight);
    d.BevelTop = inches(r.BevelTop);
    d.GrooveTop = inches(r.GrooveTop);
    d.RimThickness = inches(r.RimThickness);
    d.RimDia = inches(r.RimDia);
    d.HeadDia = inches(r.HeadDia);
    d.BeltStep = inches(r.BeltStep);
    d.ShoulderDia = inches(r.ShoulderDia);
    d.NeckDia = inches(r.NeckDia);
    d.GrooveDepth = inches(r.GrooveDepth);
    d.BulletDia = inches(r.BulletDia);
    d.HasDimensions = r.HasDimensions & CaseDrawnFlag;
    d.HandgunBullets = (r.HasDimensions & HandgunCalibreFlag) != 0;
    return true;
}

bool OpenAmmoStyleFile() {
    return OpenLibraryFile(LibraryFiles.AmmoStyleFile, ABUanFileName);
}
bool ReadAmmoStyleName(int n) {
    return ReadStyle(LibraryFiles.AmmoStyleFile, n);
}
bool OpenBulletStyleFile() {
    return OpenLibraryFile(LibraryFiles.BulletStyleFile, ABUbnFileName);
}
bool ReadBulletStyleName(int n) {
    return ReadStyle(LibraryFiles.BulletStyleFile, n);
}

bool LoadProfileAndMultiBc(int mode) {
    if (mode != 2) {
        LibraryFiles.BulletProfile = LibraryFiles.LastLoadProfile;
        return true;
    }
    LibraryFiles.BulletProfile = LibraryFiles.LastBulletProfile;
    if (LibraryFiles.CurrentBullet.MultiBcRecord <= 0) {
        LibraryFiles.MultiBcBands.fill(TMultiBcBand{0.0f, 0.001f});
        return true;
    }
    TFileHandle file;
    std::uint8_t bytes[MultiBcRecordSize];
    if (!OpenLibraryFile(file, ABMbcFileName) ||
        !ReadRecord(file, LibraryFiles.CurrentBullet.MultiBcRecord, MultiBcRecordSize, bytes))
        return false;
    TMultiBcRecord r;
    DecodeMultiBcRecord(bytes, r);
    for (int i = 0; i < 4; ++i)
        LibraryFiles.MultiBcBands[i] =
            TMultiBcBand{static_cast<float>(r.Velocity[i]), static_cast<float>(r.Bc[i]) / 1000.0f};
    return true;
}
