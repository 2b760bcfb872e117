// The library's file check on the shipped files, sound and damaged the ways files get
// damaged (cut, emptied, overwritten), and on small damaged records that the readers,
// the search or the pictures would take for data.
#include "library/LibraryFileCheck.h"

#include "LibraryFixture.h"
#include "core/SharedState.h"
#include "core/TextFiles.h"
#include "library/LibraryFiles.h"
#include "support/TempFolder.h"
#include "tracefiles/DefaultTrace.h"
#include "tracefiles/RecordBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TLibraryFileBytes ShippedFiles() {
    TLibraryFileBytes files;
    for (const char* name : LibraryFileNames)
        EXPECT_TRUE(ReadFileText(std::string(QM_PROGRAM_DIR) + "/" + name, files[name])) << name;
    return files;
}

std::string RandomBytes(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
    return bytes;
}

TEST(LibraryFileCheck, TheShippedFilesAreSound) {
    EXPECT_EQ(DamagedLibraryFile(ShippedFiles()), "");
}

TEST(LibraryFileCheck, EachShippedFileCutEmptiedOrOverwrittenIsNamed) {
    const TLibraryFileBytes shipped = ShippedFiles();
    for (const char* name : LibraryFileNames) {
        const std::string& whole = shipped.at(name);
        const std::pair<const char*, std::string> damages[] = {
            // Cut inside a record: a cut at a record boundary of the loads or the bullets
            // leaves a smaller library that no check can tell from a sound one.
            {"cut in half", whole.substr(0, whole.size() / 2 - 1)},
            {"emptied", ""},
            {"random bytes", RandomBytes(whole.size(), static_cast<unsigned>(whole.size()))},
        };
        for (const auto& [how, bytes] : damages) {
            TLibraryFileBytes files = shipped;
            files[name] = bytes;
            EXPECT_EQ(DamagedLibraryFile(files), name) << how;
        }
    }
}

// Records that fit their files' sizes but not the readers: each named by its file.
TEST(LibraryFileCheck, RecordsTheReadersCannotUseNameTheirFile) {
    const TLibraryFileBytes shipped = ShippedFiles();
    auto loads = [](std::vector<TAmmoRecord> r) { return Records<TAmmoRecord, AmmoRecordSize>(r, EncodeAmmoRecord); };
    TCalibreNameRecord pastTheEnd;
    pastTheEnd.CalibreNo = 1;
    pastTheEnd.NextRecord = 2; // the file holds one name
    pastTheEnd.Name = "308 Winchester";
    std::string longName = shipped.at(ABUanFileName);
    longName[0] = 31; // a style name longer than its 30 characters
    // The bullet-length factors open with the 14 body densities of the length estimate.
    std::string zeroDensity = shipped.at(ABBelfFileName);
    rec::PutDouble(reinterpret_cast<std::uint8_t*>(zeroDensity.data()), 8 * 13, 0);
    struct Case {
        const char* what;
        const char* file;
        std::string bytes;
        const char* named;
    };
    const Case cases[] = {
        {"a maker code past the 16 of its list", ABAmoFileName, loads({Load(1, 2820, 2, 16)}), ABAmoFileName},
        {"calibres out of order", ABAmoFileName, loads({Load(2, 2820), Load(1, 2820)}), ABAmoFileName},
        {"a calibre without a case record", ABAmoFileName, loads({Load(255, 2820)}), ABCdatFileName},
        {"a chain past the end", ABCnFileName,
         Records<TCalibreNameRecord, CalibreNameRecordSize>({pastTheEnd}, EncodeCalibreNameRecord), ABCnFileName},
        {"a text past its capacity", ABUanFileName, longName, ABUanFileName},
        {"a partial record at the end", ABMbcFileName, shipped.at(ABMbcFileName) + "x", ABMbcFileName},
        {"no bands for the bullets that have them", ABMbcFileName, "", ABMbcFileName},
        {"the disclaimer cut inside a line", ABMsgFileName, "Use at your own risk", ABMsgFileName},
        {"the last body density 0", ABBelfFileName, zeroDensity, ABBelfFileName},
    };
    for (const Case& c : cases) {
        TLibraryFileBytes files = shipped;
        files[c.file] = c.bytes;
        EXPECT_EQ(DamagedLibraryFile(files), c.named) << c.what;
    }
}

TEST(LibraryFileCheck, TheFileCheckOfTheProgramFolderNamesTheDamagedFile) {
    TempFolder dir;
    SharedState.ProgramFolder = dir.folder();
    for (const char* name : LibraryFileNames)
        std::filesystem::copy_file(std::string(QM_PROGRAM_DIR) + "/" + name, dir.file(name));
    TLibraryFilesCheck check = CheckAmmoBulletFiles();
    EXPECT_EQ(check.Status, TLibraryFilesStatus::Sound);
    EXPECT_EQ(check.DamagedFile, "");
    dir.write(ABCnFileName, "");
    check = CheckAmmoBulletFiles();
    EXPECT_EQ(check.Status, TLibraryFilesStatus::Damaged);
    EXPECT_EQ(check.DamagedFile, ABCnFileName);
    std::filesystem::remove(dir.file(ABBulFileName));
    EXPECT_EQ(CheckAmmoBulletFiles().Status, TLibraryFilesStatus::Missing)
        << "a missing file is reported as missing";
}

} // namespace
