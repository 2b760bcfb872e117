// The library's shipped files against their readable sources, the validator against
// small broken copies of them, and the profile encoder against the decoding.
#include "LibraryBuild.h"
#include "LibraryCheck.h"
#include "PictureCodes.h"
#include "ProfileEncoder.h"
#include "core/GenRtn.h"
#include "core/SharedState.h"
#include "library/InitDatabase.h"
#include "library/LibraryFiles.h"
#include "library/LibrarySearch.h"
#include "library/PickLists.h"
#include "library/ProfileParams.h"
#include "tracefiles/DefaultTrace.h"
#include "tracefiles/RecordBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

const std::string Sources = QM_LIBRARY_SOURCES;

std::map<std::string, std::string> ShippedBytes() {
    return LibraryFileBytes(ReadLibrarySource(Sources));
}

bool Mentions(const std::vector<std::string>& problems, const std::string& text) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(text) != std::string::npos; });
}

TEST(LibraryFiles, ValidatorPassesTheShippedSourcesAndRefusesBrokenCopies) {
    const auto files = ShippedBytes();
    EXPECT_EQ(CheckLibraryFiles(files), std::vector<std::string>{});

    using Bytes = std::map<std::string, std::string>;
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        const char* problem;
    } cases[] = {
        {"loads out of calibre order",
         [](Bytes& f) {
             std::string& a = f[ABAmoFileName];
             a[0] = static_cast<char>(a[AmmoRecordSize] + 1);
         },
         "out of calibre order"},
        {"a missing case record",
         [](Bytes& f) {
             // The case file ends before the first load's calibre.
             const auto calibre = static_cast<std::uint8_t>(f[ABAmoFileName][0]);
             f[ABCdatFileName].resize((calibre - 1u) * CaseDimRecordSize);
         },
         "no case record for its calibre"},
        {"111 init lines",
         [](Bytes& f) {
             std::string& t = f[ABInitFileName];
             t.erase(t.rfind("\r\n", t.size() - 3) + 2);
         },
         "111 lines"},
        {"a chain that loops", [](Bytes& f) { f[ABCnFileName][CalibreNameRecordSize + 1] = 1; },
         "does not run forward"},
        {"a chain past the file", [](Bytes& f) { f[ABCnFileName][1] = static_cast<char>(250); },
         "does not run forward"},
        {"a code without a name", [](Bytes& f) { f[ABAmoFileName][31] = 15; }, "code without a name: maker"},
        {"a shape without a name", [](Bytes& f) { f[ABBulFileName][29] = 14; }, "code without a name: shape"},
        {"a short record", [](Bytes& f) { f[ABBulFileName] += std::string(10, '\0'); }, "a short record"},
        {"a bullet of diameter 0", [](Bytes& f) { f[ABBulFileName][0] = f[ABBulFileName][1] = 0; },
         "diameter not above 0"},
        {"bullets out of diameter order",
         [](Bytes& f) { rec::PutInt16(reinterpret_cast<std::uint8_t*>(f[ABBulFileName].data()), 0, 9999); },
         "out of diameter order"},
        {"a style record out of range", [](Bytes& f) { f[ABAmoFileName][33] = 0; },
         "style record out of range"},
        {"a symbol over its capacity", [](Bytes& f) { f[ABAmoFileName][1] = 21; }, "longer than its 20"},
        {"a missing file", [](Bytes& f) { f.erase(ABMsgFileName); }, "AB_msg.Qkw: missing"},
        {"a short factor file", [](Bytes& f) { f[ABBelfFileName].resize(416); }, "not 424 bytes"},
    };
    for (const Case& c : cases) {
        Bytes broken = files;
        c.damage(broken);
        const std::vector<std::string> problems = CheckLibraryFiles(broken);
        EXPECT_TRUE(Mentions(problems, c.problem))
            << c.what << ": " << (problems.empty() ? "no problem" : problems[0]);
    }
}

TEST(LibraryFiles, ShippedFilesHoldTheirSourcesRecordByRecord) {
    const TLibrarySource source = ReadLibrarySource(Sources);
    ASSERT_GE(source.Loads.size(), 2u);
    ASSERT_GE(source.Bullets.size(), 2u);
    SharedState.ProgramFolder = QM_PROGRAM_DIR "/";
    ASSERT_TRUE(OpenAmmoFile());
    ASSERT_EQ(LibraryFiles.AmmoCount, static_cast<int>(source.Loads.size()));
    for (int n = 1; n <= LibraryFiles.AmmoCount; ++n) {
        const TAmmoRecord& want = source.Loads[n - 1];
        ASSERT_TRUE(ReadAmmoRecord(n));
        EXPECT_TRUE(LibraryFiles.CurrentLoad.CalibreNo == want.CalibreNo &&
                    LibraryFiles.CurrentLoad.Symbol == want.Symbol &&
                    LibraryFiles.CurrentLoad.Velocity == want.Velocity &&
                    LibraryFiles.CurrentLoad.Weight == want.Weight &&
                    LibraryFiles.CurrentLoad.BcG1 == want.BcG1 &&
                    LibraryFiles.CurrentLoad.Barrel == want.Barrel &&
                    LibraryFiles.CurrentLoad.StyleRecord == want.StyleRecord &&
                    LibraryFiles.CurrentCodes.ShapeCode == (want.ShapeAndFlag & 127) &&
                    LibraryFiles.CurrentCodes.MakerCode == want.MakerAndFlag)
            << "load " << n;
    }
    CloseAmmoFile();
    ASSERT_TRUE(OpenBulletFile());
    ASSERT_EQ(LibraryFiles.BulletCount, static_cast<int>(source.Bullets.size()));
    for (int n = 1; n <= LibraryFiles.BulletCount; ++n) {
        const TBulletRecord& want = source.Bullets[n - 1];
        ASSERT_TRUE(ReadBulletRecord(n));
        EXPECT_TRUE(LoadProfileAndMultiBc(2)) << "bullet " << n;
        EXPECT_EQ(LibraryFiles.CurrentCodes.MakerFlag, want.MakerAndFlag & HandgunBulletFlag)
            << "bullet " << n;
        EXPECT_TRUE(LibraryFiles.CurrentBullet.Diameter == want.Diameter &&
                    LibraryFiles.CurrentBullet.Symbol == want.Symbol &&
                    LibraryFiles.CurrentBullet.Weight == want.Weight &&
                    LibraryFiles.CurrentBullet.BcG1 == want.BcG1 &&
                    LibraryFiles.CurrentBullet.BcG7 == want.BcG7 &&
                    LibraryFiles.CurrentBullet.Length == want.Length &&
                    LibraryFiles.CurrentBullet.MultiBcRecord == want.MultiBcRecord &&
                    LibraryFiles.BulletProfile == want.Profile)
            << "bullet " << n;
        if (want.MultiBcRecord > 0) {
            const TMultiBcRecord& bands = source.Bands[want.MultiBcRecord - 1];
            EXPECT_EQ(LibraryFiles.MultiBcBands[0].Velocity, bands.Velocity[0]) << "bullet " << n;
        }
    }
    CloseBulletFile();
    EXPECT_EQ(LoadInitDatabase(), InitOk);
    EXPECT_EQ(LibraryNames.AmmoMakerCodes[1].str(), "HRN");
    EXPECT_EQ(LibraryNames.BulletMakerNames[0].str(), "Sierra Bullets");
}

// Every bullet of the shipped bullet file, decoded as the view decodes it, is drawn with the
// tip, tip line and boat tail its own tip and shape codes name.
TEST(LibraryFiles, ShippedBulletsAreDrawnAsTheirCodesSay) {
    SharedState.ProgramFolder = QM_PROGRAM_DIR "/";
    ASSERT_EQ(LoadInitDatabase(), InitOk);
    std::ifstream in(QM_PROGRAM_DIR "/" + std::string(ABBulFileName), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GT(bytes.size(), 0u);
    std::vector<std::string> wrong;
    for (std::size_t at = 0; at + BulletRecordSize <= bytes.size(); at += BulletRecordSize) {
        TBulletRecord r;
        DecodeBulletRecord(reinterpret_cast<const std::uint8_t*>(bytes.data() + at), r);
        const std::string tip = TrimBlanks(LibraryNames.BulletTipNames[r.TipCode & 15].str());
        const std::string shape =
            TrimBlanks(LibraryNames.BulletShapeNames[(r.ShapeAndFlag & 127) & 15].str());
        const std::string why = PictureDisagreement(r.Profile, tip, shape);
        if (!why.empty()) wrong.push_back(r.Symbol.str() + ": " + why);
    }
    EXPECT_EQ(wrong.size(), 0u) << (wrong.empty() ? "" : wrong.front());
}

// A calibre picked in bullet mode, as the view picks it, in the shipped files: the weights of
// the bullets the search then finds, and whether they are all handgun bullets.
struct TFound {
    int Count = 0, Heaviest = 0;
    bool AllHandgun = true;
};
TFound FoundForCalibre(int calibre) {
    SharedState.ProgramFolder = QM_PROGRAM_DIR "/";
    const TCalibreDiaRange range = CalibreDiaRange(calibre, false);
    TLibrarySearch search;
    search.BulletSearchFields.fill("*");
    search.BulletSearchFields[6] = range.MaxText;
    search.BulletSearchFields[7] = range.MinText;
    search.PickedCalibreDia = range.Dia;
    search.PickedCalibreHandgun = range.HandgunBullets;
    const TAbSearchResult scan = ScanBullets(BuildBulletSearch(search, false).AbSearchLimits, false);
    TFound found;
    OpenBulletFile();
    for (const TSearchRow& row : scan.AbSearchRows) {
        ReadBulletRecord(row.Record);
        ++found.Count;
        found.Heaviest = std::max(found.Heaviest, LibraryFiles.CurrentBullet.Weight);
        found.AllHandgun = found.AllHandgun && LibraryFiles.CurrentCodes.MakerFlag != 0;
    }
    CloseBulletFile();
    return found;
}

// The handgun and rimfire calibres find the bullets their cartridges are loaded with, not
// the rifle bullets of the same diameter: a rimfire cartridge none, the .38 Special the
// handgun .357 and .358 bullets; a rifle calibre of that diameter finds the rifle bullets.
TEST(LibraryFiles, HandgunAndRimfireCalibresFindHandgunBulletsOnly) {
    const TFound rimfire = FoundForCalibre(1), special = FoundForCalibre(29), whelen = FoundForCalibre(43);
    EXPECT_EQ(rimfire.Count, 0) << ".22 Long Rifle";
    EXPECT_GT(special.Count, 30);
    EXPECT_TRUE(special.AllHandgun);
    EXPECT_LE(special.Heaviest, 180);
    EXPECT_GE(whelen.Heaviest, 250) << ".35 Whelen finds the heavy .358 rifle bullets";
    EXPECT_FALSE(whelen.AllHandgun);
}

// Half the distance from a decoding to its nearer neighbour codes, at most.
double Step(float (*decode)(int), int last, int code) {
    double step = 0;
    if (code > 0) step = std::max<double>(step, std::fabs(decode(code) - decode(code - 1)));
    if (code < last) step = std::max<double>(step, std::fabs(decode(code + 1) - decode(code)));
    return step;
}

TEST(ProfileEncoder, OutlinesDecodeBackWithinOneCodeStep) {
    for (const TOutline& o : ReadOutlineRows(Sources + "/outlines.csv")) {
        const TProfileBytes p = EncodeOutline(o);
        TProfileParams q;
        const float W = static_cast<float>(ProfileDrawWidth(p));
        DecodeProfileBytes(p, W, q);
        if (p[0] < 128) {
            EXPECT_NEAR(q.OgiveCal, o.OgiveCal, Step(OgiveCalOfCode, 127, p[0]) + 1e-6) << o.Id;
            EXPECT_EQ(q.NoseType, o.Nose == "ogive"      ? 1
                                  : o.Nose == "cone"     ? 2
                                  : o.Nose == "stepcone" ? 3
                                                         : 0)
                << o.Id;
        }
        EXPECT_NEAR(q.SecantCal, o.SecantCal, Step(SecantCalOfCode, 31, p[2] & 31) + 1e-6) << o.Id;
        EXPECT_NEAR(q.D1 / W * 100, o.NoseBasePct, Step(DiameterPctOfCode, 63, p[3] & 63) + 1e-3) << o.Id;
        EXPECT_NEAR(q.D2 / q.D1 * 100, o.MeplatPct, Step(NoseEndPctOfCode, 63, p[4] & 63) + 1e-3) << o.Id;
        EXPECT_NEAR(q.D3 / W * 100, o.TailPct, Step(DiameterPctOfCode, 63, p[5] & 63) + 1e-3) << o.Id;
        EXPECT_NEAR(q.BoatTailCal, o.BoatTailCal, Step(BoatTailCalOfCode, 31, p[6] & 31) + 1e-6) << o.Id;
        EXPECT_NEAR(q.BearingCal, o.BearingCal, 0.01 + 1e-6) << o.Id;
        EXPECT_NEAR(q.TipMarkPos, o.MarkPos, 0.025 + 1e-6) << o.Id;
        EXPECT_EQ(q.TipKind, o.TipKind) << o.Id;
        EXPECT_EQ(q.TipMarkKind, o.MarkKind) << o.Id;
        EXPECT_EQ(q.ShankPct, o.ShankPct) << o.Id;
        EXPECT_EQ(q.Hatched, o.Hatched) << o.Id;
        EXPECT_LE(W, 146) << o.Id;
    }
}

TEST(ProfileEncoder, SpecialOutlinesAndGrooves) {
    TOutline ball;
    ball.Nose = "twoballs";
    EXPECT_EQ(EncodeOutline(ball)[0], 129);
    TOutline bad;
    bad.Nose = "pointy";
    EXPECT_THROW(EncodeOutline(bad), std::runtime_error);
    struct Case {
        const char* text;
        int byte;
    } grooves[] = {{"", 0}, {"0:10:0", 10}, {"1:63:0", 127}, {"2:3:1", 128 + 8 + 3}, {"3:7:7", 192 + 56 + 7}};
    for (const Case& g : grooves)
        EXPECT_EQ(GrooveByte(g.text), g.byte) << g.text;
    for (const char* text : {"4:0:0", "2:8:0", "1:64:0", "2:1", "x"})
        EXPECT_THROW(GrooveByte(text), std::runtime_error) << text;
}

} // namespace
