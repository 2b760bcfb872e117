#include "core/ViewState.h"
#include "platform/Colors.h"
#include "views/ColorTable.h"

#include <gtest/gtest.h>

namespace {

class ColorTable : public ::testing::Test {
protected:
    void TearDown() override {
        ViewState.PrintInColor = true;
    }
};

TEST_F(ColorTable, CodesNamesAndValues) {
    struct Case {
        int code;
        const char* name;
        TColor colour; // blue-green-red bytes
    } cases[] = {
        {0, "Black", 0x000000},       {1, "Navy", 0x800000},         {9, "Blue", 0xFF0000},
        {12, "Red", 0x0000FF},        {15, "White", 0xFFFFFF},       {17, "Sky Blue", 0xF0CAA6},
        {21, "Brown", 0x2A2AA5},      {32, "Orange", 0x00A5FF},      {33, "Win Button Face", clBtnFace},
        {34, "Win Window", clWindow},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorIndexToName(c.code), c.name) << c.code;
        EXPECT_EQ(ColorIndexToColor(c.code), c.colour) << c.code;
        ColorIndex back = -1;
        EXPECT_EQ(ColorNameToIndex(c.name, back), c.colour);
        EXPECT_EQ(back, c.code);
    }
    for (int code = 0; code < ColorCount; ++code) EXPECT_FALSE(ColorIndexToName(code).empty()) << code;
}

TEST_F(ColorTable, CodesOutsideTheTable) {
    for (int code : {35, -1, 255}) {
        EXPECT_EQ(ColorIndexToColor(code), 0u) << code;
        EXPECT_EQ(ColorIndexToName(code), "") << code;
    }
}

TEST_F(ColorTable, NamesAreTrimmedButCaseMatters) {
    ColorIndex code = 0;
    EXPECT_EQ(ColorNameToIndex("  Sky Blue ", code), 0xF0CAA6u);
    EXPECT_EQ(code, 17);
    EXPECT_EQ(ColorNameToIndex("\tOrange\r\n", code), 0x00A5FFu);
    EXPECT_EQ(code, 32);
    EXPECT_EQ(ColorNameToIndex("sky blue", code), 0u);
    EXPECT_EQ(code, NoColorIndex);
    EXPECT_EQ(ColorNameToIndex("", code), 0u);
    EXPECT_EQ(code, NoColorIndex);
}

TEST_F(ColorTable, ColourToNameTakesTheFirstMatch) {
    EXPECT_EQ(ColorToColorName(0xFFFFFF), "White");
    EXPECT_EQ(ColorToColorName(ColorIndexToColor(34)), "Win Window");
    EXPECT_EQ(ColorToColorName(0x123456), "");
}

TEST_F(ColorTable, PrinterInColourTurnsWhiteBlack) {
    ViewState.PrintInColor = true;
    EXPECT_EQ(PrinterColor(15), 0u);
    EXPECT_EQ(PrinterColor(12), 0x0000FFu);
    EXPECT_EQ(PrinterColor(33), clBtnFace);
    EXPECT_EQ(PrinterColor(-1), 0u);
    EXPECT_EQ(ColorToColorName(0xFFFFFF), "White"); // names are the screen's whatever the printing options
}

TEST_F(ColorTable, MonochromePrinterTurnsEveryColourBlack) {
    ViewState.PrintInColor = false;
    for (int code = 0; code < ColorCount; ++code) EXPECT_EQ(PrinterColor(code), 0u) << code;
    EXPECT_EQ(ColorToColorName(0), "Black");
    EXPECT_EQ(ColorToColorName(PrinterColor(34)), "Black");
    // The screen keeps the table's values whatever the printing options say.
    EXPECT_EQ(ColorIndexToColor(12), 0x0000FFu);
}

} // namespace
