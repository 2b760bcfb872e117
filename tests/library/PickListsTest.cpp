// The diameter range a calibre picked in bullet mode gives the search, read from small
// case files written by the record encoder, and the range checks it then drives.
#include "library/PickLists.h"
#include "LibraryFixture.h"
#include "core/GenRtn.h"
#include "core/SharedState.h"
#include "library/LibraryFiles.h"
#include "library/LibrarySearch.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

TCaseDimRecord CaseWithBullet(int thousandths) {
    TCaseDimRecord c;
    c.CaseLength = 2015;
    c.BulletDia = static_cast<std::int16_t>(thousandths);
    c.HasDimensions = 1;
    return c;
}

// The case record of a handgun or rimfire calibre, with its drawing or without.
TCaseDimRecord Handgun(TCaseDimRecord c, bool drawn) {
    c.HasDimensions = static_cast<std::uint8_t>((drawn ? CaseDrawnFlag : 0) | HandgunCalibreFlag);
    return c;
}

class PickListsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SharedState.ProgramFolder = dir.folder();
        // Calibre 1 a .308, 2 a .224, 3 a damaged record without a diameter, 4 a drawn
        // handgun calibre (.357), 5 a rimfire one without a drawing (.223).
        dir.write(ABCdatFileName,
                  Records<TCaseDimRecord, CaseDimRecordSize>(
                      {CaseWithBullet(308), CaseWithBullet(224), CaseWithBullet(0), Handgun(CaseWithBullet(357), true),
                       Handgun(CaseWithBullet(223), false)},
                      EncodeCaseDimRecord));
    }
    // The calibre picked as the view does it: the range's texts become the picked limits
    // (the checks of the two fields run while no diameter counts as picked), then the
    // diameter is set.
    void Pick(const TCalibreDiaRange& r) {
        search.PickedCalibreMax = TextToFloat(r.MaxText, 0);
        search.PickedCalibreMin = TextToFloat(r.MinText, 0);
        search.PickedCalibreDia = r.Dia;
    }
    TempFolder dir;
    TLibrarySearch search;
};

TEST_F(PickListsTest, TheCalibresBulletDiameterGivesTheRangeInTheDisplayUnit) {
    struct Case {
        int calibre;
        bool metric;
        bool found;
        const char* max;
        const char* min;
        float dia;
    } cases[] = {{1, false, true, "0.309", "0.307", 0.308f},
                 {1, true, true, "7.85", "7.79", 7.8232f},
                 {2, false, true, "0.225", "0.223", 0.224f},
                 {2, true, true, "5.72", "5.66", 5.6896f},
                 {3, false, false, "", "", 0},
                 {6, false, false, "", "", 0},
                 {0, true, false, "", "", 0}};
    for (const Case& c : cases) {
        const TCalibreDiaRange r = CalibreDiaRange(c.calibre, c.metric);
        EXPECT_EQ(r.Found, c.found) << c.calibre;
        EXPECT_EQ(r.MaxText, c.max) << c.calibre << " metric " << c.metric;
        EXPECT_EQ(r.MinText, c.min) << c.calibre << " metric " << c.metric;
        EXPECT_NEAR(r.Dia, c.dia, 1e-5) << c.calibre;
    }
}

// The handgun flag the generator writes beside the drawing flag reaches the search, and the
// drawing flag still alone decides whether the case is drawn.
TEST_F(PickListsTest, AHandgunCalibreGivesItsRangeForHandgunBulletsOnly) {
    struct Case {
        int calibre;
        bool handgun;
        int drawn;
    } cases[] = {{1, false, 1}, {4, true, 1}, {5, true, 0}};
    for (const Case& c : cases) {
        const TCalibreDiaRange r = CalibreDiaRange(c.calibre, false);
        EXPECT_TRUE(r.Found) << c.calibre;
        EXPECT_EQ(r.HandgunBullets, c.handgun) << c.calibre;
        EXPECT_EQ(LibraryFiles.CaseDims.HasDimensions, c.drawn) << c.calibre;
    }
}

TEST_F(PickListsTest, AMissingCaseFileGivesNoRangeAndTheLastRecordIsNotReused) {
    ASSERT_TRUE(CalibreDiaRange(1, false).Found);
    std::filesystem::remove(dir.file(ABCdatFileName));
    EXPECT_FALSE(CalibreDiaRange(1, false).Found);
}

TEST_F(PickListsTest, TypedDiametersOutsideThePickedRangeResetTheCalibre) {
    struct Case {
        bool metric;
        int k; // 1 the maximum, 2 the minimum diameter field
        const char* typed;
        bool reset;
    } cases[] = {{false, 1, "0.310", true}, {false, 1, "0.309", false}, {false, 1, "0.307", true},
                 {false, 2, "0.306", true}, {false, 2, "0.307", false}, {false, 2, "0.309", true},
                 {true, 1, "7.86", true},   {true, 1, "7.85", false},   {true, 1, "7.80", true},
                 {true, 2, "7.78", true},   {true, 2, "7.79", false},   {true, 2, "7.83", true}};
    for (const Case& c : cases) {
        Pick(CalibreDiaRange(1, c.metric));
        EXPECT_EQ(CheckRangeField(c.k, c.typed, 2, c.metric, search).ResetCalibre, c.reset)
            << c.typed << " in field " << c.k;
    }
}

} // namespace
