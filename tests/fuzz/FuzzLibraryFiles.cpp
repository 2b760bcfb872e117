// The projectile library's files: the first byte chooses the file (loads, bullets, the
// two style files, calibre names, case dimensions, velocity bands, init names), the rest
// is its content; every record is read and decoded and the searches run over it.
#include "FuzzProgram.h"

#include "library/InitDatabase.h"
#include "library/LibraryFiles.h"
#include "library/LibrarySearch.h"
#include "library/ProfileParams.h"

namespace {
const char* const Files[] = {ABAmoFileName, ABBulFileName,  ABUanFileName, ABUbnFileName,
                             ABCnFileName,  ABCdatFileName, ABMbcFileName, ABInitFileName};

void ReadEveryRecord() {
    OpenAmmoFile();
    for (int n = 0; n <= LibraryFiles.AmmoCount + 1 && n < 4000; ++n) {
        ReadAmmoRecord(n);
        LoadProfileAndMultiBc(1);
        TProfileParams q;
        DecodeProfileBytes(LibraryFiles.BulletProfile,
                           static_cast<float>(ProfileDrawWidth(LibraryFiles.BulletProfile)), q);
    }
    CloseAmmoFile();
    OpenBulletFile();
    for (int n = 0; n <= LibraryFiles.BulletCount + 1 && n < 4000; ++n) {
        ReadBulletRecord(n);
        LoadProfileAndMultiBc(2);
        HasUsableCustomDrag(LibraryFiles.CurrentBullet);
    }
    CloseBulletFile();
    OpenCalibreFile();
    for (int n = 0; n <= LibraryFiles.CalibreCount + 1 && n < 4000; ++n)
        ReadCalibreName(n);
    CloseCalibreFile();
    for (int n = 0; n < 300; n += 37) {
        OpenCaseDimFile();
        ReadCaseDimRecord(n);
        OpenAmmoStyleFile();
        ReadAmmoStyleName(n);
        OpenBulletStyleFile();
        ReadBulletStyleName(n);
    }
    LoadInitDatabase();
}

void Search() {
    TLibrarySearch search;
    search.AmmoSearchFields.fill("*");
    search.BulletSearchFields.fill("*");
    ScanAmmo(BuildAmmoSearch(search, false).AbSearchLimits, false);
    search.AmmoSearchFields[1] = "Cal";
    search.AmmoPickCodes[1] = 3;
    ScanAmmo(BuildAmmoSearch(search, true).AbSearchLimits, true);
    search.BulletSearchFields[6] = "0.309";
    search.BulletSearchFields[7] = "0.307";
    ScanBullets(BuildBulletSearch(search, false).AbSearchLimits, false);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    StartFuzzProgram();
    const char* name = Files[data[0] % (sizeof Files / sizeof Files[0])];
    WriteFuzzFile(name, data + 1, size - 1);
    ReadEveryRecord();
    Search();
    return 0;
}
