// The conversion of the makers' bullet tables into bullets.csv rows: each slip of the
// tables mended the one way data/README.md says, bullets that cannot come in left out with
// the reason, a product line's form told by the bullet's name, and the shipped bullets.csv
// exactly what the conversion makes of the shipped tables.
#include "MakerTables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// A row for one bullet (3037) stands before the rows of its line.
const std::vector<TCsvRow> Lines = ParseCsv("maker,line,type,word,symbol,style,mark,tip,body,shape,outline\n"
                                            "SRA,MatchKing,,HPBT,,MatchKing,,Open Tip Match,Match Jacket,Spitzer BT,mk-bt\n"
                                            "SRA,MatchKing,,,,MatchKing,,Open Tip Match,Match Jacket,Spitzer FB,mk-fb\n"
                                            "HRN,FMJ,,,3037,FMJ,,Full Metal Jkt,Jacketed,Spitzer BT,fmj-bt\n"
                                            "HRN,FMJ,,FP,,FMJ,,Full Metal Jkt,Jacketed,Flat Nose,fmj-fp\n"
                                            "HRN,FMJ,rifle,,,FMJ,,Full Metal Jkt,Jacketed,Spitzer FB,fmj-rifle\n"
                                            "HRN,FMJ,,,,FMJ,,Full Metal Jkt,Jacketed,Round Nose,fmj-rn\n"
                                            "HRN,XTP®,,,,XTP,R,Hollow Point,Jacketed,Round Nose,jhp\n",
                                            "product-lines.csv");

// One Sierra bullet whose bands the table writes as `bands` (the CSV's doubled quotes).
std::string SierraTable(const std::string& bands) {
    return "\"type\",\"company\",\"description\",\"sku\",\"diameter_in\",\"weight_gr\",\"sectional_density\","
           "\"name\",\"product_name\",\"bc_g1\",\"bc_g7\",\"bc_fn\"\n"
           "\"rifle\",\"Sierra\",\"Sierra .308 168gr MatchKing 2200\",\"2200\",\"0.308\",\"168\",\"0.253\","
           "\".30 Caliber (.308) 168 gr. HPBT MatchKing\",\"MatchKing\",\"\",\"\",\"" +
           bands + "\"\n";
}

const char* const HornadyHeading =
    "type,company,description,sku,diameter_in,weight_gr,sectional_density,name,product_name,bc_g1,bc_g7,bc_fn\n";

std::vector<TCsvRow> Convert(const std::string& text, const std::string& name, const std::string& maker,
                             std::vector<std::string>& leftOut) {
    return ConvertMakerTable(text, name, maker, Lines, leftOut);
}

TEST(MakerTables, SierraBandsAreReadAsTheMakerMeantThem) {
    struct Case {
        const char* what;
        const char* bands; // as the table writes them
        const char* g1;
        const char* below; // our bands
    } cases[] = {
        {"plain", R"({"".462"": [2600, null], "".447"": [2100, 2600] , "".424"": [0, 2100]})", "0.462",
         "2600:0.447;2100:0.424"},
        {"a band written to, from", R"({"".462"": [2600, null], "".447"": [2600, 2100] , "".424"": [0, 2100]})",
         "0.462", "2600:0.447;2100:0.424"},
        {"a stray 0 before the coefficients", R"({0"".462"": [2600, null], 0"".447"": [2100, 2600]})", "0.462",
         "2600:0.447"},
        {"bounds a few f/s apart", R"({"".462"": [2600, null], "".447"": [2100, 2599] , "".424"": [0, 2050]})",
         "0.462", "2600:0.447;2100:0.424"},
        {"a top band written from 0", R"({"".123"": [0, 1300], "".122"": [900, 1300] , "".120"": [0, 900]})",
         "0.123", "1300:0.122;900:0.120"},
        {"a lowest band written open above", R"({"".185"": [1600, null], "".198"": [1150, 1600], "".234"": [1150, null]})",
         "0.185", "1600:0.198;1150:0.234"},
        {"two bands of one coefficient", R"({"".372"": [3000, null], "".362"": [3000, 2500] , "".362"": [2500, 1700] , "".343"": [0, 1700]})",
         "0.372", "3000:0.362;1700:0.343"},
        {"no lower band", R"({"".221"": [3950, null]})", "0.221", ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> leftOut;
        const std::vector<TCsvRow> rows = Convert(SierraTable(c.bands), "sierra.csv", "SRA", leftOut);
        ASSERT_EQ(rows.size(), 1u) << c.what;
        EXPECT_EQ(rows[0].Text("bc_g1"), c.g1) << c.what;
        EXPECT_EQ(rows[0].Text("bands"), c.below) << c.what;
        EXPECT_EQ(rows[0].Text("outline"), "mk-bt") << c.what << ": HPBT in the name";
    }
    std::vector<std::string> leftOut;
    EXPECT_THROW(Convert(SierraTable(R"({"".462"": [2600, null], "".447"": 2100})"), "sierra.csv", "SRA", leftOut),
                 std::runtime_error);
}

TEST(MakerTables, RowsAreMendedOrLeftOutWithTheReason) {
    const std::string table =
        std::string(HornadyHeading) +
        "pistol,Hornady,Hornady .355 115gr FMJ 35557,35557,0.355,115,0.13,9mm .355 115 gr FMJ RN,FMJ,0.14,,\n"
        // The bulk pack of the bullet above, its name's comma unquoted.
        "pistol,Hornady,Hornady .355 115gr FMJ 35557B,35557B,0.355,115,0.13,9mm .355 115 gr FMJ RN Bulk box of "
        "3,000,FMJ,0.14,,\n"
        // A bulk pack the table lists alone stays, under its own number.
        "pistol,Hornady,Hornady .355 100gr FMJ 35527B,35527B,0.355,100,0.141,9mm .355 100 gr FMJ Bulk Box of "
        "3,500,FMJ,0.158,,\n"
        // A wadcutter's low coefficient is its own.
        "pistol,Hornady,Hornady .358 148gr XTP® 10208,10208,0.358,148,0.165,38 Cal .358 148 gr HP XTP®,XTP®,0.047,,\n"
        "pistol,Hornady,Hornady .357 140gr XTP® 35700,35700,0.357,140,0.157,,XTP®,null,,\n"
        // No weight, but the sectional density fixes it: 64 gr at .243.
        "rifle,Hornady,Hornady .243 BR 24407,24407,0.243,,0.155,,FMJ,0.231,,\n"
        "pistol,Hornady,Hornady .451 200gr FMJ 45157,45157,0.451,200,0.14,45 Cal .451 200 gr FMJ-FP,FMJ,0.115,,\n"
        "rifle,Hornady,Hornady .308 150gr FMJ 3037,3037,0.308,150,0.226,30 Cal .308 150 gr FMJ,FMJ,0.398,0.2,\n"
        "rifle,Hornady,Hornady .510 750gr FMJ 5165,5165,0.51,750,0.412,50 Cal .510 750 gr FMJ,FMJ,2.05,,\n"
        // The weight column disagrees with the name, and the sectional density is the name's.
        "pistol,Hornady,Hornady .5 350gr XTP® 50400,50400,0.5,350,0.229,\"50 Cal, 400 grain XTP\",XTP®,0.185,,\n"
        // The same with a density that fits neither: the table's weight stays.
        "pistol,Hornady,Hornady .5 350gr XTP® 50401,50401,0.5,350,0.25,\"50 Cal, 400 grain XTP\",XTP®,0.185,,\n"
        "rifle,Hornady,Hornady .243 BR 24408,24408,0.243,,,,FMJ,0.231,,\n"
        "rifle,Hornady,Hornady .264 139gr FMJ 4PL6018,4 PL/HL 6018,0.264,139,0.285,,FMJ,0.578,0.29,\n";
    std::vector<std::string> leftOut;
    const std::vector<TCsvRow> rows = Convert(table, "hornady.csv", "HRN", leftOut);
    struct Expected {
        const char *symbol, *weight, *g1, *outline;
        int line;
    } expected[] = {
        {"35557", "115", "0.140", "fmj-rn", 2},       {"35527B", "100", "0.158", "fmj-rn", 4},
        {"10208", "148", "0.047", "jhp", 5},          {"24407", "64", "0.231", "fmj-rifle", 7},
        {"45157", "200", "0.115", "fmj-fp", 8},       {"3037", "150", "0.398", "fmj-bt", 9},
        {"50400", "400", "0.185", "jhp", 11},         {"50401", "350", "0.185", "jhp", 12},
        {"4PL/HL6018", "139", "0.578", "fmj-rifle", 14},
    };
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Expected& e = expected[i];
        EXPECT_EQ(rows[i].Text("symbol"), e.symbol);
        EXPECT_EQ(rows[i].Text("weight_gr"), e.weight) << e.symbol;
        EXPECT_EQ(rows[i].Text("bc_g1"), e.g1) << e.symbol;
        EXPECT_EQ(rows[i].Text("outline"), e.outline) << e.symbol;
        EXPECT_EQ(rows[i].Line, e.line) << e.symbol;
        EXPECT_EQ(rows[i].Text("source"), "https://github.com/ammolytics/projectiles/blob/5b51ab2/data/hornady.csv");
        EXPECT_EQ(rows[i].Text("date"), "2018");
    }
    EXPECT_EQ(rows[5].Text("bc_g7"), "0.200");
    // Each row names the product-lines row it took (by line number), and the table's type.
    EXPECT_EQ(rows[5].Text(ProductLineField), "4");
    EXPECT_EQ(rows[4].Text(ProductLineField), "5");
    EXPECT_EQ(rows[0].Text("type"), "pistol");
    EXPECT_EQ(leftOut, (std::vector<std::string>{"hornady.csv:3: 35557B is the bulk pack of 35557",
                                                 "hornady.csv:6: 35700 has no G1 coefficient",
                                                 "hornady.csv:10: 5165 has G1 2.050, outside the library's 0.02..1.2",
                                                 "hornady.csv:13: 24408 has no weight"}));
}

TEST(MakerTables, AProductLineWithoutARowIsRefused) {
    std::vector<std::string> leftOut;
    const std::string table = std::string(HornadyHeading) +
                              "rifle,Hornady,Hornady .308 178gr ELD-X® 3074,3074,0.308,178,0.268,,ELD-X®,0.552,0.278,\n";
    try {
        Convert(table, "hornady.csv", "HRN", leftOut);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "hornady.csv:2: product line \"ELD-X®\" is not in product-lines.csv");
    }
}

TEST(MakerTables, ShippedBulletsAreTheTablesConverted) {
    const std::string library = QM_LIBRARY_SOURCES;
    std::vector<std::string> leftOut;
    const std::string made = BulletRowsText(ReadCsv(library + "/other-bullets.csv"),
                                            ConvertMakerTables(library, library + "/../projectiles", leftOut));
    std::ifstream in(library + "/bullets.csv", std::ios::binary);
    std::stringstream shipped;
    shipped << in.rdbuf();
    EXPECT_TRUE(made == shipped.str()) << "bullets.csv is not what make_bullet_rows makes of its sources";
}

} // namespace
