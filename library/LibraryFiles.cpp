// Opens and reads the library's ten files and keeps the record read last for the view.
#include "LibraryFiles.h"

#include "LibraryFileCheck.h"
#include "core/TextFiles.h"

#include "core/GenRtn.h"
#include "core/SharedState.h"
#include "tracefiles/DefaultTrace.h"
#include "tracefiles/FileHelpers.h"

#include <cstdint>
#include <vector>

const std::array<const char*, LibraryFileCount> LibraryFileNames = {
    ABAmoFileName,  ABBulFileName, ABUanFileName,  ABUbnFileName, ABCnFileName,
    ABCdatFileName, ABMbcFileName, ABInitFileName, ABMsgFileName, ABBelfFileName};

int AbLibraryMode = 1;
TCurrentLoad CurrentLoad;
TCurrentBullet CurrentBullet;
TCurrentCodes CurrentCodes;
TStyleNameRecord CurrentStyle;
TCurrentCalibre CurrentCalibre;
TCaseDims CaseDims;
std::array<TMultiBcBand, 4> MultiBcBands;
TProfileBytes BulletProfile{};
int AmmoCount = 0, BulletCount = 0, CalibreCount = 0;
std::string DamagedLibraryFileName;

std::string LibraryPath(const char* name) {
    return SharedState.ProgramFolder + name;
}

namespace {
// The files a reader keeps open between its open and its reads.
TFileHandle AmmoFile, BulletFile, CalibreFile, CaseDimFile, AmmoStyleFile, BulletStyleFile;
// The profiles of the load and the bullet read last, for the profile copy.
TProfileBytes LastLoadProfile{}, LastBulletProfile{};

// Whole records of an open file read in one pass, from record First on, for a scan
// that reads them one after the other; dropped when the file is opened or closed.
struct TReadAhead {
    int First = 0;
    std::vector<std::uint8_t> Bytes;
};
TReadAhead AmmoAhead, BulletAhead;

int RecordCount(const char* name, int recordSize) {
    const std::int64_t size = FileSizeByName(LibraryPath(name));
    if (size <= 0) return 0;
    const std::int64_t count = size / recordSize;
    return count > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(count);
}

bool OpenLibraryFile(TFileHandle& file, const char* name) {
    file = OpenFile(LibraryPath(name), SharedState.OpenModeRead);
    if (!file.IsOpen()) SharedState.ErrorCode = 1;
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
    ahead.Bytes.resize(static_cast<std::size_t>(last - first + 1) * static_cast<std::size_t>(size));
    const long read = file.Read(static_cast<long>(first - 1) * size, ahead.Bytes.data(),
                                static_cast<long>(ahead.Bytes.size()));
    // A short or failed read keeps the whole records it got; the rest are read one by one.
    ahead.Bytes.resize(read > 0 ? static_cast<std::size_t>(read / size * size) : 0);
}

// Record n in the read-ahead, or nullptr when it is not there.
const std::uint8_t* AheadRecord(const TReadAhead* ahead, int n, int size) {
    if (!ahead || n < ahead->First) return nullptr;
    const std::size_t offset = static_cast<std::size_t>(n - ahead->First) * static_cast<std::size_t>(size);
    return offset + static_cast<std::size_t>(size) <= ahead->Bytes.size() ? ahead->Bytes.data() + offset : nullptr;
}

// ErrorCode 0 and record n decoded into `r`; ErrorCode 1, with `r` untouched, when it
// cannot be read.
template <class R, int Size>
bool ReadDecoded(const TFileHandle& file, int n, void (*decode)(const std::uint8_t*, R&), R& r,
                 const TReadAhead* ahead = nullptr) {
    SharedState.ErrorCode = 0;
    if (const std::uint8_t* held = AheadRecord(ahead, n, Size)) {
        decode(held, r);
        return true;
    }
    std::uint8_t bytes[Size];
    if (!ReadRecord(file, n, Size, bytes)) {
        SharedState.ErrorCode = 1;
        return false;
    }
    decode(bytes, r);
    return true;
}

void DecodeCodes(std::uint8_t shape, std::uint8_t tip, std::uint8_t body, std::uint8_t maker) {
    CurrentCodes.ShapeCode = shape & 127;
    CurrentCodes.ShapeFlag = shape & 128;
    CurrentCodes.TipCode = tip;
    CurrentCodes.BodyCode = body;
    CurrentCodes.MakerCode = maker & 127;
    CurrentCodes.MakerFlag = maker & 128;
}

void ReadStyle(TFileHandle& file, int n) {
    ReadDecoded<TStyleNameRecord, StyleNameRecordSize>(file, n, DecodeStyleNameRecord, CurrentStyle);
    file.Close();
}
} // namespace

bool HasUsableCustomDrag(const TCurrentBullet& bullet) {
    return bullet.CustomBc >= 1 && TrimText(bullet.CustomDragName.str()).size() > 1;
}

int CheckAmmoBulletFiles() {
    SharedState.ErrorCode = 0;
    DamagedLibraryFileName.clear();
    for (const char* name : LibraryFileNames)
        if (!FileExists(LibraryPath(name))) SharedState.ErrorCode = 1;
    if (SharedState.ErrorCode != 0) return SharedState.ErrorCode;
    TLibraryFileBytes files;
    for (const char* name : LibraryFileNames)
        if (!ReadFileText(LibraryPath(name), files[name])) {
            DamagedLibraryFileName = name; // there, but not readable as a file
            break;
        }
    if (DamagedLibraryFileName.empty()) DamagedLibraryFileName = DamagedLibraryFile(files);
    if (!DamagedLibraryFileName.empty()) SharedState.ErrorCode = 2;
    return SharedState.ErrorCode;
}

bool OpenAmmoFile() {
    AmmoAhead = {};
    AmmoCount = RecordCount(ABAmoFileName, AmmoRecordSize);
    return OpenLibraryFile(AmmoFile, ABAmoFileName);
}

void ReadAheadLoads(int first, int last) {
    ReadAhead(AmmoFile, AmmoAhead, first, last, AmmoRecordSize);
}

bool ReadAmmoRecord(int n) {
    TAmmoRecord r;
    if (!ReadDecoded<TAmmoRecord, AmmoRecordSize>(AmmoFile, n, DecodeAmmoRecord, r, &AmmoAhead)) return false;
    CurrentLoad.CalibreNo = r.CalibreNo;
    CurrentLoad.Symbol = r.Symbol;
    CurrentLoad.Velocity = r.Velocity;
    CurrentLoad.Weight = r.Weight;
    CurrentLoad.BcG1 = r.BcG1;
    CurrentLoad.Barrel = r.Barrel;
    CurrentLoad.StyleRecord = r.StyleRecord;
    DecodeCodes(r.ShapeAndFlag, r.TipCode, r.BodyCode, r.MakerAndFlag);
    LastLoadProfile = r.Profile;
    return true;
}

void CloseAmmoFile() {
    AmmoFile.Close();
    AmmoAhead = {};
}

bool OpenBulletFile() {
    BulletAhead = {};
    BulletCount = RecordCount(ABBulFileName, BulletRecordSize);
    return OpenLibraryFile(BulletFile, ABBulFileName);
}

void ReadAheadBullets(int first, int last) {
    ReadAhead(BulletFile, BulletAhead, first, last, BulletRecordSize);
}

bool ReadBulletRecord(int n) {
    TBulletRecord r;
    if (!ReadDecoded<TBulletRecord, BulletRecordSize>(BulletFile, n, DecodeBulletRecord, r, &BulletAhead))
        return false;
    CurrentBullet.Diameter = r.Diameter;
    CurrentBullet.Symbol = r.Symbol;
    CurrentBullet.MultiBcRecord = r.MultiBcRecord;
    CurrentBullet.Weight = r.Weight;
    CurrentBullet.BcG1 = r.BcG1;
    CurrentBullet.StyleRecord = r.StyleRecord;
    CurrentBullet.BcG7 = r.BcG7;
    CurrentBullet.CustomDragName = r.CustomDragName;
    CurrentBullet.CustomBc = r.CustomBc;
    CurrentBullet.Length = r.Length;
    DecodeCodes(r.ShapeAndFlag, r.TipCode, r.BodyCode, r.MakerAndFlag);
    LastBulletProfile = r.Profile;
    return true;
}

void CloseBulletFile() {
    BulletFile.Close();
    BulletAhead = {};
}

bool OpenCalibreFile() {
    CalibreCount = RecordCount(ABCnFileName, CalibreNameRecordSize);
    return OpenLibraryFile(CalibreFile, ABCnFileName);
}

bool ReadCalibreName(int n) {
    TCalibreNameRecord r;
    if (!ReadDecoded<TCalibreNameRecord, CalibreNameRecordSize>(CalibreFile, n, DecodeCalibreNameRecord, r))
        return false;
    CurrentCalibre.CalibreNo = r.CalibreNo;
    CurrentCalibre.NextRecord = r.NextRecord;
    CurrentCalibre.Name = r.Name;
    return true;
}

void CloseCalibreFile() {
    CalibreFile.Close();
}

bool OpenCaseDimFile() {
    return OpenLibraryFile(CaseDimFile, ABCdatFileName);
}

bool ReadCaseDimRecord(int n) {
    TCaseDimRecord r;
    const bool read = ReadDecoded<TCaseDimRecord, CaseDimRecordSize>(CaseDimFile, n, DecodeCaseDimRecord, r);
    CaseDimFile.Close();
    if (!read) return false;
    auto inches = [](int thousandths) { return static_cast<float>(thousandths) / 1000.0f; };
    CaseDims.CaseLength = inches(r.CaseLength);
    CaseDims.BaseToNeck = inches(r.BaseToNeck);
    CaseDims.BaseToShoulder = inches(r.BaseToShoulder);
    CaseDims.HeadHeight = inches(r.HeadHeight);
    CaseDims.BevelTop = inches(r.BevelTop);
    CaseDims.GrooveTop = inches(r.GrooveTop);
    CaseDims.RimThickness = inches(r.RimThickness);
    CaseDims.RimDia = inches(r.RimDia);
    CaseDims.HeadDia = inches(r.HeadDia);
    CaseDims.BeltStep = inches(r.BeltStep);
    CaseDims.ShoulderDia = inches(r.ShoulderDia);
    CaseDims.NeckDia = inches(r.NeckDia);
    CaseDims.GrooveDepth = inches(r.GrooveDepth);
    CaseDims.BulletDia = inches(r.BulletDia);
    CaseDims.HasDimensions = r.HasDimensions & CaseDrawnFlag;
    CaseDims.HandgunBullets = (r.HasDimensions & HandgunCalibreFlag) != 0;
    return true;
}

bool OpenAmmoStyleFile() {
    return OpenLibraryFile(AmmoStyleFile, ABUanFileName);
}
void ReadAmmoStyleName(int n) {
    ReadStyle(AmmoStyleFile, n);
}
bool OpenBulletStyleFile() {
    return OpenLibraryFile(BulletStyleFile, ABUbnFileName);
}
void ReadBulletStyleName(int n) {
    ReadStyle(BulletStyleFile, n);
}

void LoadProfileAndMultiBc() {
    if (AbLibraryMode != 2) {
        BulletProfile = LastLoadProfile;
        return;
    }
    BulletProfile = LastBulletProfile;
    if (CurrentBullet.MultiBcRecord <= 0) {
        MultiBcBands.fill(TMultiBcBand{0.0f, 0.001f});
        return;
    }
    SharedState.ErrorCode = 0;
    TFileHandle file = OpenFile(LibraryPath(ABMbcFileName), SharedState.OpenModeRead);
    std::uint8_t bytes[MultiBcRecordSize];
    if (!file.IsOpen() || !ReadRecord(file, CurrentBullet.MultiBcRecord, MultiBcRecordSize, bytes)) {
        SharedState.ErrorCode = 1;
        return;
    }
    TMultiBcRecord r;
    DecodeMultiBcRecord(bytes, r);
    for (int i = 0; i < 4; ++i)
        MultiBcBands[i] =
            TMultiBcBand{static_cast<float>(r.Velocity[i]), static_cast<float>(r.Bc[i]) / 1000.0f};
}
