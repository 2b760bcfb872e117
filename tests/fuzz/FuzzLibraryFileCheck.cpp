// The library's file check: the first byte chooses one of the ten files, the rest is its
// content; the other nine are the shipped files. A library the check passes must read
// without a failure where the view reads it: every load and bullet with its style name,
// case record, calibre names and bands, the names file and the length factors. A check
// that passes a library the readers then fail on stops the run.
#include "FuzzProgram.h"

#include "core/TextFiles.h"
#include "library/InitDatabase.h"
#include "library/LibraryFileCheck.h"
#include "library/LibraryFiles.h"
#include "tracefiles/DefaultTrace.h"

#include <cstdlib>

namespace {

void Require(bool sound) {
    if (!sound) std::abort();
}

void WriteShippedFiles() {
    static TLibraryFileBytes shipped = [] {
        TLibraryFileBytes files;
        for (const char* name : LibraryFileNames) ReadFileText(std::string(QM_PROGRAM_DIR) + "/" + name, files[name]);
        return files;
    }();
    for (const auto& [name, bytes] : shipped)
        WriteFuzzFile(name, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

void ReadLikeTheView() {
    Require(OpenAmmoFile());
    for (int n = 1; n <= LibraryFiles.AmmoCount && n <= 400; ++n) {
        Require(ReadAmmoRecord(n));
        Require(OpenAmmoStyleFile() && ReadAmmoStyleName(LibraryFiles.CurrentLoad.StyleRecord));
        Require(OpenCaseDimFile() && ReadCaseDimRecord(LibraryFiles.CurrentLoad.CalibreNo));
    }
    CloseAmmoFile();
    Require(OpenBulletFile());
    for (int n = 1; n <= LibraryFiles.BulletCount && n <= 400; ++n) {
        Require(ReadBulletRecord(n));
        Require(OpenBulletStyleFile() && ReadBulletStyleName(LibraryFiles.CurrentBullet.StyleRecord));
        Require(LoadProfileAndMultiBc(2));
    }
    CloseBulletFile();
    Require(OpenCalibreFile());
    for (int n = 1; n <= LibraryFiles.CalibreCount && n <= 400; ++n) {
        Require(ReadCalibreName(n));
        const int next = LibraryFiles.CurrentCalibre.NextRecord;
        if (next > n) Require(ReadCalibreName(next));
    }
    CloseCalibreFile();
    Require(LoadInitDatabase() == InitOk);
    Require(ReadBulletLengthFactors(ABBelfFileName));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    StartFuzzProgram();
    WriteShippedFiles();
    WriteFuzzFile(LibraryFileNames[data[0] % LibraryFileCount], data + 1, size - 1);
    const TLibraryFilesStatus status = CheckAmmoBulletFiles().Status;
    Require(status != TLibraryFilesStatus::Missing);
    if (status == TLibraryFilesStatus::Sound) ReadLikeTheView();
    return 0;
}
