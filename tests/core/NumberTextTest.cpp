#include "core/GenRtn.h"
#include "core/SharedState.h"

#include <gtest/gtest.h>

namespace {

struct SepGuard {
    explicit SepGuard(char sep) { SharedState.DecimalSep = sep; }
    ~SepGuard() {
        SharedState.DecimalSep = '.';
        SharedState.TextDecimalSep = '.';
    }
};

TEST(TextToFloat, ReadsTheFirstWordWithTheLocaleSeparator) {
    struct Case { char sep; const char* text; float expected; };
    const Case cases[] = {
        {'.', "12.5 mph", 12.5f}, {'.', "  12.5  ", 12.5f}, {'.', "", -7.f},   {'.', "   ", -7.f},
        {'.', "abc", -7.f},       {'.', "1,5", -7.f},       {',', "1,5", 1.5f}, {',', "1.5", -7.f},
        {'.', "-3e2", -300.f},    {'.', "+4", 4.f},         {'.', "1.2.3", -7.f}, {'.', "1e", -7.f},
        {'.', "1e999", -7.f},     {',', "12,5 m/s", 12.5f}, {'.', "1,000", -7.f},
    };
    for (const auto& c : cases) {
        SepGuard g(c.sep);
        EXPECT_FLOAT_EQ(TextToFloat(c.text, -7.f), c.expected) << "'" << c.text << "' sep " << c.sep;
    }
}

TEST(TextToFloat, RoundsToSinglePrecision) {
    EXPECT_EQ(TextToFloat("0.1", 0), 0.1f);
    EXPECT_EQ(TrimTextToFloat("\t0.1\r\n", 0), 0.1); // the Double parser keeps double precision
}

TEST(ParseFloatWithSep, RepairsTheFirstSeparator) {
    EXPECT_DOUBLE_EQ(ParseFloatWithSep("2,75", '.', ',', -1), 2.75);
    EXPECT_DOUBLE_EQ(ParseFloatWithSep("x", '.', ',', -1), -1);
}

TEST(FixDecimalSeparator, ReplacesOnlyTheFirstOccurrence) {
    SepGuard g(',');
    SharedState.TextDecimalSep = '.';
    EXPECT_EQ(FixDecimalSeparator("1.234.5"), "1,234.5");
    SharedState.TextDecimalSep = ',';
    EXPECT_EQ(FixDecimalSeparator("1.234.5"), "1.234.5");
}

TEST(FormatFixed, SignificantDigitsThenDecimals) {
    struct Case { double x; int precision, decimals; const char* expected; };
    const Case cases[] = {
        {12.3456, 4, 3, "12.350"}, {0.5, 4, 3, "0.500"},     {1000, 4, 0, "1000"},  {29.53, 5, 2, "29.53"},
        {2.5, 4, 0, "3"},          {-2.5, 4, 0, "-3"},       {0.125, 7, 2, "0.13"}, {-0.0004, 4, 3, "0.000"},
        {9.9996, 7, 3, "10.000"},  {99999, 4, 0, "1E5"},     {0, 4, 1, "0.0"},      {0.06479891, 4, 2, "0.06"},
        {123456.0, 6, 0, "123456"}, {1234567.0, 6, 0, "1.23457E6"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(c.x, c.precision, c.decimals), c.expected) << c.x;
}

TEST(FormatFixed, WritesTheLocaleSeparator) {
    SepGuard g(',');
    EXPECT_EQ(FormatFixed(750.1, 5, 1), "750,1");
}

TEST(FormatAdaptive, ThresholdsAndCoarseMark) {
    struct Case { float x; const char* text; bool coarse; };
    const Case cases[] = {
        {5.f, "5.000", false},     {12.3456f, "12.35", false}, {-12.3456f, "-12.35", false},
        {150.f, "150.0", true},    {1500.f, "1500", true},     {99.99f, "99.99", false},
        {99.995f, "100.0", true},  {9.9995f, "10.00", false},  {-9.99f, "-9.990", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatAdaptive(c.x), c.text) << c.x;
        const TShownNumber shown = ShownAdaptive(c.x);
        EXPECT_EQ(shown.Text, c.text) << c.x;
        EXPECT_EQ(shown.Decimals < 2, c.coarse) << c.x;
    }
}

TEST(FormatInRange, ShortensDecimalsOrGivesDashes) {
    EXPECT_EQ(FormatInRange(12345.678, 7, 3, 0, 1e6f), "12345.7");
    EXPECT_EQ(FormatInRange(12345.678, 4, 3, 0, 1e6f), "----");
    EXPECT_EQ(FormatInRange(-1, 7, 3, 0, 1e6f), "----");
    EXPECT_EQ(FormatInRange(2.5, 7, 2, 0, 10), "2.50");
}

// The decimals a cell's number keeps are those of the text it shows: a workbook cell shows
// the number with them, so a text shortened to fit its width shortens them too.
TEST(ShownInRange, TheDecimalsAreThoseOfTheShownText) {
    struct Case {
        double x;
        int width, decimals;
        const char* text;
        int shown;
    };
    const Case cases[] = {
        {2.5, 7, 2, "2.50", 2},        {12345.678, 7, 3, "12345.7", 1}, {12345.678, 5, 3, "12346", 0},
        {-123.456, 6, 3, "-123.5", 1}, {99.96, 4, 2, "100", 0},         {0.5, 1, 2, "1", 0},
    };
    for (const Case& c : cases) {
        const TShownNumber shown = ShownInRange(c.x, c.width, c.decimals, -1e6f, 1e6f);
        EXPECT_EQ(shown.Text, c.text) << c.x << " in " << c.width;
        EXPECT_EQ(shown.Decimals, c.shown) << c.x << " in " << c.width;
    }
}

TEST(Rounding, HalvesToEvenInAlgorithmsAwayFromZeroInText) {
    EXPECT_DOUBLE_EQ(RoundToPlaces(0, 2.5), 2.0);
    EXPECT_DOUBLE_EQ(RoundToPlaces(0, 3.5), 4.0);
    EXPECT_DOUBLE_EQ(RoundToPlaces(1, 0.25), 0.2);
    EXPECT_FLOAT_EQ(RoundToDecimals(2, 0.125f), 0.13f);  // an exact half goes away from zero
    EXPECT_FLOAT_EQ(RoundToDecimals(2, 1.005f), 1.0f);   // the Single 1.005 lies below the half
    EXPECT_FLOAT_EQ(RoundToDecimals(1, 0.25f), 0.3f);
}

} // namespace

namespace {

TEST(StrToIntDef, OneSignDigitsOnly) {
    struct Case { const char* text; int expected; };
    const Case cases[] = {{"12", 12}, {"+7", 7}, {"-5", -5}, {"+-5", -1}, {"--5", -1}, {"", -1},
                          {" 5", -1}, {"5x", -1}, {"2147483648", -1}, {"-2147483648", -2147483647 - 1}};
    for (const auto& c : cases) EXPECT_EQ(StrToIntDef(c.text, -1), c.expected) << c.text;
}

} // namespace
