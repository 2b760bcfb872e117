// The trace parameter sheet every workbook export begins with: a stored number is a number
// cell shown with the decimals its text is written with, in either decimal separator, so
// that the sheet reads as the trace window does; the exponent form and a text that is no
// number keep the general form.
#include "ShellFixture.h"

#include "platform/xls/XlsWorkbook.h"

#include <algorithm>
#include <cmath>

namespace {

// The value cell beside a label of the sheet's first column; nullptr when there is none.
const TXlsCell* ValueOf(TXlsSheet& sheet, const std::string& label) {
    for (const auto& [at, cell] : sheet.Cells())
        if (at.second == 0 && cell.Text == label) return &sheet.Cell(at.first, 1);
    return nullptr;
}

TEST_F(ShellTest, TheTraceSheetShowsEachStoredNumberWithItsOwnDecimals) {
    Start();
    const struct Case {
        const char* label;
        int field;
        const char* text; // as stored, with "." for the separator
        double value;
        int decimals; // -1: the general form
    } cases[] = {
        {"Muzzle Vel:", tf::MuzzleVel, "2650", 2650, 0},  {"Bullet Wgt:", tf::BulletWgt, "168.5", 168.5, 1},
        {"Pressure:", tf::Pressure, "29.92", 29.92, 2},   {"G1 BC:", tf::BC, "0.462", 0.462, 3},
        {"Humidity:", tf::Humidity, " 50.0 ", 50, 1},     {"Altitude:", tf::Altitude, "1.5e3", 1500, -1},
        {"Temperature:", tf::Temperature, "warm", 0, -1},
    };
    for (const char sep : {'.', ','}) {
        SharedState.DecimalSep = sep;
        SharedState.TraceInputs[1][tf::DragTableName] = "G1";
        for (const Case& c : cases) {
            std::string text = c.text;
            std::replace(text.begin(), text.end(), '.', sep);
            SharedState.TraceInputs[1][c.field] = text;
        }
        TXlsWorkbook book;
        form->WriteTraceSheetHeader(book, 0, 1);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.label) + " separator " + sep);
            const TXlsCell* cell = ValueOf(book.Sheet(0), c.label);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->Kind, TXlsCell::TKind::Number);
            EXPECT_NEAR(cell->Number, c.value, 1e-6 * std::max(1.0, c.value)); // read as a Single
            EXPECT_EQ(cell->Format.Decimals, c.decimals);
        }
    }
    SharedState.DecimalSep = '.';
}

} // namespace
