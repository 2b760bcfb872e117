#include "core/GenRtn.h"
#include "core/SharedState.h"

#include <gtest/gtest.h>

namespace {

TEST(Substrings, EdgeRules) {
    EXPECT_EQ(MidText("abcdef", 2, 3), "bcd");
    EXPECT_EQ(MidText("abcdef", 4, 3), ""); // ending on the last character gives nothing
    EXPECT_EQ(MidText("abcdef", 2, 0), "");
    EXPECT_EQ(RightText("abc", 5), "abc");
    EXPECT_EQ(RightText("abc", 2), "bc");
    EXPECT_EQ(LeftText("abc", 0), "");
    EXPECT_EQ(LeftText("abc", 9), "abc");
    EXPECT_EQ(TextBefore("a=b=c", "="), "a");
    EXPECT_EQ(TextAfter("a=b=c", '='), "b=c");
    EXPECT_EQ(TextAfter("abc", '='), "abc");
    EXPECT_EQ(TrimBlanks("\t a \t"), "\t a \t");
    EXPECT_EQ(TrimBlanks("  a b  "), "a b");
    EXPECT_EQ(TrimBlanks("   "), "");
}

TEST(Substrings, QuotedAndFolders) {
    EXPECT_EQ(QuotedText(R"(  x "G7 table" y "z")"), "G7 table");
    EXPECT_EQ(QuotedText(R"(x "" y)"), "");
    EXPECT_EQ(QuotedText(R"(x " y)"), "");
    EXPECT_EQ(AddBackslash(" /data/drg "), "/data/drg/");
    EXPECT_EQ(AddBackslash("/data/drg/"), "/data/drg/");
    EXPECT_EQ(AddBackslash(""), "/");
}

TEST(Splitting, CountsPartsAsSpecified) {
    std::vector<std::string> parts;
    EXPECT_EQ(SplitText("a,b", ',', parts), 2);
    EXPECT_EQ(SplitText("a,,b", ',', parts), 3);
    EXPECT_EQ(parts[1], "");
    EXPECT_EQ(SplitText("a,b,", ',', parts), 2);
    EXPECT_EQ(SplitText(",a", ',', parts), 2);
    EXPECT_EQ(parts[0], "");
    EXPECT_EQ(SplitText("", ',', parts), 0);
    EXPECT_EQ(SplitTrimmed("1.5, ,2.5", ',', parts), 2);
    EXPECT_EQ(parts[1], "2.5");
}

TEST(FitText, ShortensForTheStatusLine) {
    EXPECT_EQ(FitText("short", 10), "short");
    EXPECT_EQ(FitText("  padded   ", 9), "  padded");
    EXPECT_EQ(FitText("a rather long status caption", 10), "a rathe...");
}

TEST(NormalizeClockText, FormatsOrReportsWhatIsWrong) {
    constexpr auto valid = TClockTextStatus::Valid, noColon = TClockTextStatus::NoColon,
                   outOfRange = TClockTextStatus::OutOfRange;
    struct Case { const char* text; const char* result; TClockTextStatus status; };
    const Case cases[] = {
        {"3:5", "03:05", valid},      {" 9:05 ", "09:05", valid},     {"12:00", "12:00", valid},
        {"12:60", "12:60", outOfRange}, {"0:30", "0:30", outOfRange}, {"13:00", "13:00", outOfRange},
        {"330", "330", noColon},      {" 330 ", " 330 ", noColon},    {"x:y", "x:y", outOfRange},
    };
    for (const auto& c : cases) {
        const TClockText clock = NormalizeClockText(c.text);
        EXPECT_EQ(clock.Text, c.result) << c.text;
        EXPECT_EQ(clock.Status, c.status) << c.text;
    }
}

TEST(Versions, DigitsAndNumbers) {
    EXPECT_EQ(VersionDigits(), "6.8.3");
    EXPECT_EQ(VersionNumber("6.8.3"), 60803);
    EXPECT_EQ(VersionNumber("6.0.0"), 60000);
    EXPECT_EQ(VersionNumber("6.8"), 60008);
    EXPECT_EQ(VersionNumber("683"), 0);
    EXPECT_EQ(VersionNumber(".5.1"), 0);
    EXPECT_EQ(VersionNumber(" 6.5.9 "), 60509);
}

TEST(IniWords, WriteTrueFalseReadTrueOrYes) {
    EXPECT_EQ(BoolToIniText(true), "True");
    EXPECT_EQ(BoolToIniText(false), "false");
    for (const char* t : {"TRUE", " yes ", "True", "Yes"}) EXPECT_TRUE(IniTextToBool(t)) << t;
    for (const char* t : {"1", "no", "", "on"}) EXPECT_FALSE(IniTextToBool(t)) << t;
}

TEST(DisplayHelpers, CaptionsAndColours) {
    SharedState.SightUnitSymbol = "MRad";
    EXPECT_EQ(DisplayInCaption(4), "Display Path in MRad");
    EXPECT_EQ(DisplayInCaption(3), "Display in MRad");
    SharedState.SightUnitSymbol = "MOA";
    EXPECT_EQ(ColorByIndex(1), 0xFF0000u);
    EXPECT_EQ(ColorByIndex(4), 0x0000FFu);
    EXPECT_EQ(ColorByIndex(0), 0xFFFFFFu);
    EXPECT_EQ(ContrastTextColor(0xFFFFFF), 0x000000u);
    EXPECT_EQ(ContrastTextColor(0x800000), 0xFFFFFFu);
}

TEST(CalcBulletLength, FabricatedFactorsAndFailures) {
    BulletLengthFactors = {};
    BulletLengthFactors.BodyDensity[4] = 11.0;
    BulletLengthFactors.TipFactor[1] = 0.1;
    BulletLengthFactors.NoseFactor[2] = 1.5;
    BulletLengthFactors.BCUpperLimit[2] = 0.6;
    BulletLengthFactors.BCLowerLimit[2] = 0.3;
    const double density = 11.0 / 0.0610237441 * 15.4323584;
    const double body = (168.0 / density) / (3.14159265359 * 0.154 * 0.154);
    // Codes out of range fall back to body 4 and tip 1; bc above the band adds its excess.
    EXPECT_NEAR(CalcBulletLength(20, 12, 2, 0.7, 168, 0.308), body + 1.5 * 0.308 + 0.1 * 0.308 + 0.1 * 0.308, 1e-9);
    EXPECT_NEAR(CalcBulletLength(4, 1, 2, 0.45, 168, 0.308), body + 1.5 * 0.308 + 0.1 * 0.308, 1e-9);
    EXPECT_EQ(CalcBulletLength(4, 1, 2, 0.45, 168, 0.0), -1);
    EXPECT_EQ(CalcBulletLength(0, 1, 2, 0.45, 168, 0.308), -1); // zero density
    BulletLengthFactors = {};
}

} // namespace
