// The library's record layouts and readers, on small files written by the record
// encoders into a temporary program folder.
#include "library/LibraryFiles.h"
#include "LibraryFixture.h"
#include "core/SharedState.h"
#include "library/InitDatabase.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Hex(const std::uint8_t* bytes, int count) {
    std::string text;
    char buf[4];
    for (int i = 0; i < count; ++i) {
        std::snprintf(buf, sizeof buf, "%02x", bytes[i]);
        text += buf;
    }
    return text;
}

// Hex digits with the blanks taken out; `Zeros(n)` is n zero bytes.
std::string Packed(std::string text) {
    std::erase(text, ' ');
    return text;
}
std::string Zeros(int bytes) {
    return std::string(2 * bytes, '0');
}

class LibraryFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SharedState.ProgramFolder = dir.folder();
    }
    void TearDown() override {
        CloseAmmoFile();
        CloseBulletFile();
        CloseCalibreFile();
    }
    TempFolder dir;
};

// Golden layouts, written field by field with blanks between the fields.
TEST(LibraryRecords, GoldenBytesOfEachKind) {
    std::uint8_t buf[64];
    TAmmoRecord load = Load(7, 2820, 0x85, 0x83);
    load.Symbol = "R30061";
    EncodeAmmoRecord(load, buf);
    EXPECT_EQ(Hex(buf, AmmoRecordSize),
              Packed("07 06523330303631" + Zeros(14) +
                     " 040b 9600 9f01 85 00 00 83 c0 0100 3c14000a14420a2832" + Zeros(4) + " 00"));

    TBulletRecord bullet;
    bullet.Diameter = 3080;
    bullet.Symbol = "2200";
    bullet.MultiBcRecord = 3;
    bullet.Weight = 168;
    bullet.BcG1 = 462;
    bullet.ShapeAndFlag = 0x81;
    bullet.TipCode = 2;
    bullet.BodyCode = 4;
    bullet.MakerAndFlag = 5;
    bullet.StyleRecord = -2;
    bullet.Profile[0] = 128;
    bullet.BcG7 = 218;
    bullet.CustomDragName = "G7X";
    bullet.CustomBc = 250;
    bullet.Length = 1215;
    EncodeBulletRecord(bullet, buf);
    EXPECT_EQ(Hex(buf, BulletRecordSize),
              Packed("080c 0432323030" + Zeros(16) + " 0300 a800 ce01 81 02 04 05 feff 80" + Zeros(12) +
                     " da00 03473758" + Zeros(5) + " fa00 bf04 00"));

    EncodeStyleNameRecord(TStyleNameRecord{"Gold Tip", 'R'}, buf);
    EXPECT_EQ(Hex(buf, StyleNameRecordSize), Packed("08476f6c6420546970" + Zeros(22) + " 52"));

    EncodeCalibreNameRecord(TCalibreNameRecord{9, 11, ".30-06 Sprg."}, buf);
    EXPECT_EQ(Hex(buf, CalibreNameRecordSize), Packed("09 0b 0c2e33302d303620537072672e" + Zeros(18)));

    EncodeCaseDimRecord(TCaseDimRecord{2494, 2049, 1948, 45, 35, 30, 49, 473, 470, 0, 441, 340, 31, 308, 1},
                        buf);
    EXPECT_EQ(Hex(buf, CaseDimRecordSize),
              Packed("be09 0108 9c07 2d 23 1e 31 d901 d601 00 b901 5401 1f 3401 01"));

    EncodeMultiBcRecord(TMultiBcRecord{{2800, 2200, 1600, -1}, {462, 451, 430, 0}}, buf);
    EXPECT_EQ(Hex(buf, MultiBcRecordSize), Packed("f00a ce01 9808 c301 4006 ae01 ffff 0000"));

    // Decoding gives back what was encoded.
    TBulletRecord back;
    EncodeBulletRecord(bullet, buf);
    DecodeBulletRecord(buf, back);
    EXPECT_EQ(back.CustomDragName.str(), "G7X");
    EXPECT_EQ(back.StyleRecord, -2);
    EXPECT_EQ(back.Length, 1215);
    EXPECT_EQ(back.Profile, bullet.Profile);
}

TEST_F(LibraryFilesTest, LoadFileCountsWholeRecordsAndRefusesThePartialOne) {
    std::string bytes =
        Records<TAmmoRecord, AmmoRecordSize>({Load(1, 2000), Load(2, 2100), Load(2, 2200)}, EncodeAmmoRecord);
    dir.write(ABAmoFileName, bytes + std::string(10, '\x7f'));
    ASSERT_TRUE(OpenAmmoFile());
    EXPECT_EQ(LibraryFiles.AmmoCount, 3);
    EXPECT_TRUE(ReadAmmoRecord(3));
    EXPECT_EQ(LibraryFiles.CurrentLoad.Velocity, 2200);
    for (int n : {4, 0, -1}) {
        EXPECT_FALSE(ReadAmmoRecord(n)) << n;
        EXPECT_EQ(LibraryFiles.CurrentLoad.Velocity, 2200) << "the previous record stays";
    }
    CloseAmmoFile();
    EXPECT_FALSE(ReadAmmoRecord(1)) << "a closed file reads nothing";
}

// A scan reads its records ahead in one pass: each read gives the record the file holds
// at that number, inside and outside the read-ahead, the cut record still fails, and a
// file opened again is read as it is now.
TEST_F(LibraryFilesTest, RecordsReadAheadAreTheFilesOwn) {
    const auto write = [this](int base) {
        dir.write(ABAmoFileName, Records<TAmmoRecord, AmmoRecordSize>(
                                     {Load(1, base + 1), Load(2, base + 2), Load(2, base + 3)}, EncodeAmmoRecord) +
                                     std::string(10, '\x7f'));
        std::vector<TBulletRecord> bullets(3);
        for (int n = 1; n <= 3; ++n)
            bullets[static_cast<std::size_t>(n - 1)].Weight = static_cast<std::int16_t>(base + n);
        dir.write(ABBulFileName, Records<TBulletRecord, BulletRecordSize>(bullets, EncodeBulletRecord) +
                                     std::string(10, '\x7f'));
    };
    write(2000);
    OpenAmmoFile();
    OpenBulletFile();
    ReadAheadLoads(2, 4);
    ReadAheadBullets(1, 2);
    for (int n : {3, 1, 2, 3}) {
        EXPECT_TRUE(ReadAmmoRecord(n)) << n;
        EXPECT_EQ(LibraryFiles.CurrentLoad.Velocity, 2000 + n) << n;
        EXPECT_TRUE(ReadBulletRecord(n)) << n;
        EXPECT_EQ(LibraryFiles.CurrentBullet.Weight, 2000 + n) << n;
    }
    EXPECT_FALSE(ReadAmmoRecord(4));
    EXPECT_FALSE(ReadBulletRecord(4));
    write(3000);
    OpenAmmoFile();
    ReadAmmoRecord(2);
    EXPECT_EQ(LibraryFiles.CurrentLoad.Velocity, 3002) << "the read-ahead of the file before";
    CloseBulletFile();
    OpenBulletFile();
    ReadBulletRecord(1);
    EXPECT_EQ(LibraryFiles.CurrentBullet.Weight, 3001) << "the read-ahead of the file before";
}

TEST_F(LibraryFilesTest, FlagBitsAreSplitFromTheCodes) {
    dir.write(ABAmoFileName,
              Records<TAmmoRecord, AmmoRecordSize>({Load(4, 2500, 0x85, 0x83)}, EncodeAmmoRecord));
    OpenAmmoFile();
    ReadAmmoRecord(1);
    EXPECT_EQ(LibraryFiles.CurrentCodes.ShapeCode, 5);
    EXPECT_EQ(LibraryFiles.CurrentCodes.ShapeFlag, 128);
    EXPECT_EQ(LibraryFiles.CurrentCodes.MakerCode, 3);
    EXPECT_EQ(LibraryFiles.CurrentCodes.MakerFlag, 128);
    EXPECT_EQ(LibraryFiles.CurrentLoad.CalibreNo, 4);
    EXPECT_EQ(LibraryFiles.CurrentLoad.Barrel, 192);
    EXPECT_EQ(LibraryFiles.CurrentLoad.Symbol.str(), "L2500");
}

TEST_F(LibraryFilesTest, MissingFilesFailTheOpen) {
    EXPECT_FALSE(OpenAmmoFile());
    EXPECT_EQ(LibraryFiles.AmmoCount, 0);
    EXPECT_FALSE(OpenBulletFile());
    EXPECT_FALSE(OpenCalibreFile());
    EXPECT_FALSE(OpenCaseDimFile());
    EXPECT_FALSE(OpenAmmoStyleFile());
    EXPECT_FALSE(OpenBulletStyleFile());
}

TEST_F(LibraryFilesTest, EveryLibraryFileMustExistUnderItsExactName) {
    for (const char* name : LibraryFileNames)
        dir.write(name, "x");
    EXPECT_EQ(CheckAmmoBulletFiles().Status, TLibraryFilesStatus::Damaged) << "all there, none a library file";
    for (const char* missing : LibraryFileNames) {
        std::filesystem::remove(dir.file(missing));
        const TLibraryFilesCheck check = CheckAmmoBulletFiles();
        EXPECT_EQ(check.Status, TLibraryFilesStatus::Missing) << missing;
        EXPECT_EQ(check.DamagedFile, "") << missing;
        dir.write(missing, "x");
    }
    std::filesystem::remove(dir.file("AB_CN.qkw"));
    dir.write("AB_CN.Qkw", "x");
    EXPECT_EQ(CheckAmmoBulletFiles().Status, TLibraryFilesStatus::Missing)
        << "the calibre file's extension is lower case";
}

TEST_F(LibraryFilesTest, CaseRecordIsReadInInchesAndTheReadClosesTheFile) {
    TCaseDimRecord straight{1290, 1290, 1290, 50, 40, 30, 55, 506, 470, 0, 470, 470, 30, 451, 1};
    TCaseDimRecord none{};
    none.BulletDia = 224;
    dir.write(ABCdatFileName,
              Records<TCaseDimRecord, CaseDimRecordSize>({none, straight}, EncodeCaseDimRecord));
    ASSERT_TRUE(OpenCaseDimFile());
    EXPECT_TRUE(ReadCaseDimRecord(2));
    EXPECT_FLOAT_EQ(LibraryFiles.CaseDims.CaseLength, 1.29f);
    EXPECT_FLOAT_EQ(LibraryFiles.CaseDims.RimDia, 0.506f);
    EXPECT_FLOAT_EQ(LibraryFiles.CaseDims.BulletDia, 0.451f);
    EXPECT_EQ(LibraryFiles.CaseDims.HasDimensions, 1);
    EXPECT_FALSE(ReadCaseDimRecord(1)) << "the file was closed by the read before";
    EXPECT_FLOAT_EQ(LibraryFiles.CaseDims.BulletDia, 0.451f);
    OpenCaseDimFile();
    ReadCaseDimRecord(1);
    EXPECT_EQ(LibraryFiles.CaseDims.HasDimensions, 0);
    EXPECT_FLOAT_EQ(LibraryFiles.CaseDims.BulletDia, 0.224f);
}

TEST_F(LibraryFilesTest, StyleAndCalibreNames) {
    TStyleNameRecord longName;
    std::uint8_t raw[StyleNameRecordSize] = {};
    raw[0] = 200; // a length byte beyond the capacity is limited to it
    for (int i = 1; i <= 30; ++i)
        raw[i] = 'a' + i % 26;
    raw[31] = 'T';
    dir.write(ABUbnFileName, std::string(reinterpret_cast<char*>(raw), sizeof raw));
    ASSERT_TRUE(OpenBulletStyleFile());
    EXPECT_TRUE(ReadBulletStyleName(1));
    EXPECT_EQ(LibraryFiles.CurrentStyle.Name.size(), 30u);
    EXPECT_EQ(LibraryFiles.CurrentStyle.Mark, 'T');
    EXPECT_FALSE(ReadBulletStyleName(1)) << "each style read closes its file";

    dir.write(ABCnFileName, Records<TCalibreNameRecord, CalibreNameRecordSize>(
                                {{1, 2, ".308 Win."}, {1, 0, "7.62x51mm NATO"}}, EncodeCalibreNameRecord) +
                                "short");
    ASSERT_TRUE(OpenCalibreFile());
    EXPECT_EQ(LibraryFiles.CalibreCount, 2);
    EXPECT_TRUE(ReadCalibreName(2));
    EXPECT_EQ(LibraryFiles.CurrentCalibre.Name.str(), "7.62x51mm NATO");
    EXPECT_EQ(LibraryFiles.CurrentCalibre.NextRecord, 0);
    EXPECT_FALSE(ReadCalibreName(3));
}

TEST_F(LibraryFilesTest, BulletBandsAndProfiles) {
    TBulletRecord plain;
    plain.Diameter = 3080;
    plain.Profile[0] = 70;
    TBulletRecord banded = plain;
    banded.MultiBcRecord = 2;
    banded.Profile[0] = 129;
    TBulletRecord beyond = plain;
    beyond.MultiBcRecord = 9;
    dir.write(ABBulFileName,
              Records<TBulletRecord, BulletRecordSize>({plain, banded, beyond}, EncodeBulletRecord));
    OpenBulletFile();
    ReadBulletRecord(1);
    EXPECT_TRUE(LoadProfileAndMultiBc(2)) << "no band file at all: a bullet without bands never opens it";
    for (const TMultiBcBand& band : LibraryFiles.MultiBcBands) {
        EXPECT_EQ(band.Velocity, 0.0f);
        EXPECT_EQ(band.Bc, 0.001f);
    }
    EXPECT_EQ(LibraryFiles.BulletProfile[0], 70);

    dir.write(ABMbcFileName, Records<TMultiBcRecord, MultiBcRecordSize>(
                                 {{{1, 1, 1, 1}, {1, 1, 1, 1}}, {{2800, 2200, 0, 0}, {462, 451, 430, 0}}},
                                 EncodeMultiBcRecord));
    ReadBulletRecord(2);
    EXPECT_TRUE(LoadProfileAndMultiBc(2));
    EXPECT_EQ(LibraryFiles.MultiBcBands[0].Velocity, 2800.0f);
    EXPECT_FLOAT_EQ(LibraryFiles.MultiBcBands[2].Bc, 0.430f);
    EXPECT_EQ(LibraryFiles.BulletProfile[0], 129);

    ReadBulletRecord(3);
    EXPECT_FALSE(LoadProfileAndMultiBc(2)) << "a band record beyond the file";
    EXPECT_EQ(LibraryFiles.MultiBcBands[1].Velocity, 2200.0f) << "the bands keep their values";

    // In ammo mode the load's profile is taken, whatever bullet was read last.
    dir.write(ABAmoFileName, Records<TAmmoRecord, AmmoRecordSize>({Load(1, 2000)}, EncodeAmmoRecord));
    OpenAmmoFile();
    ReadAmmoRecord(1);
    ReadBulletRecord(1);
    EXPECT_TRUE(LoadProfileAndMultiBc(1));
    EXPECT_EQ(LibraryFiles.BulletProfile[0], 60);
}

TEST(LibraryRecords, UsableCustomDragFunction) {
    struct Case {
        const char* name;
        int bc;
        bool usable;
    } cases[] = {
        {"X", 250, false}, {"XY", 250, true}, {" X\t", 250, false}, {"XY", 0, false}, {"", 300, false}};
    for (const Case& c : cases) {
        TCurrentBullet b;
        b.CustomDragName = c.name;
        b.CustomBc = c.bc;
        EXPECT_EQ(HasUsableCustomDrag(b), c.usable) << c.name << " " << c.bc;
    }
}

// "AB_Init.Qkw" with the first `lines` lines of a full file: line i is "N<i>".
std::string InitLines(int lines, const char* end = "\r\n") {
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += "N" + std::to_string(i) + end;
    return text;
}

TEST_F(LibraryFilesTest, InitDatabaseStopsWithTheCodeOfTheMissingEntry) {
    struct Case {
        int lines;
        TInitDatabaseError code;
    } cases[] = {{0, InitNoAmmoMakerName},   {1, InitNoAmmoMakerCode},    {31, InitNoAmmoMakerCode},
                 {32, InitNoBulletMakerName}, {33, InitNoBulletMakerCode}, {64, InitNoTipName},
                 {79, InitNoTipName},         {80, InitNoBodyName},        {96, InitNoShapeName},
                 {111, InitNoShapeName},      {112, InitOk},               {130, InitOk}};
    for (const Case& c : cases) {
        dir.write(ABInitFileName, InitLines(c.lines));
        EXPECT_EQ(LoadInitDatabase(), c.code) << c.lines << " lines";
    }
    LibraryNames.BulletShapeNames.fill("old");
    dir.write(ABInitFileName, InitLines(111));
    EXPECT_EQ(LoadInitDatabase(), InitNoShapeName);
    EXPECT_EQ(LibraryNames.AmmoMakerNames[15].str(), "N30");
    EXPECT_EQ(LibraryNames.BulletMakerCodes[15].str(), "N63");
    EXPECT_EQ(LibraryNames.BulletBodyNames[15].str(), "N95");
    EXPECT_EQ(LibraryNames.BulletShapeNames[14].str(), "N110");
    EXPECT_EQ(LibraryNames.BulletShapeNames[15].str(), "old") << "an entry not read keeps its contents";

    std::filesystem::remove(dir.file(ABInitFileName));
    EXPECT_EQ(LoadInitDatabase(), InitUnreadable);
}

TEST_F(LibraryFilesTest, InitDatabaseCutsLongLinesAndTakesEveryLineEnd) {
    std::string text = std::string(40, 'M') + "\n" + "ABCDEF\r" + InitLines(110, "\n");
    dir.write(ABInitFileName, text.substr(0, text.size() - 1)); // no line end after the last line
    EXPECT_EQ(LoadInitDatabase(), InitOk);
    EXPECT_EQ(LibraryNames.AmmoMakerNames[0].str(), std::string(30, 'M'));
    EXPECT_EQ(LibraryNames.AmmoMakerCodes[0].str(), "ABC") << "the line after a long one is still the code";
    EXPECT_EQ(LibraryNames.AmmoMakerNames[1].str(), "N0");
    EXPECT_EQ(LibraryNames.BulletShapeNames[15].str(), "N109");
}

} // namespace
