#pragma once
// The Examine view's table: one result quantity of the three traces side by side over
// the ranges of a chosen increment. What each quantity shows (its tab, caption and the
// word that names its workbook) and the text of each cell, taken from the record. No
// widgets: the view, its zero steps, its printout and its files share it.
#include "core/GenRtn.h"
#include "core/ResultData.h"

#include <string>

// A quantity as the Examine view shows it.
struct TExamineQuantity {
    const char* Tab;
    const char* Caption; // before its unit
    const char* Word;    // names the workbook export
};
const TExamineQuantity& ExamineQuantityOf(int quantity);

// The columns of the table: the range step of one increment and its engine steps.
struct TExamineColumns {
    int step = 0;    // range units between columns (the increment)
    int columns = 0; // the scale's maximum div the increment; the grid has columns + 2
    int stepsPerColumn = 0;
};
// The columns of range scale `scale` for the increment index (1..8, made valid).
TExamineColumns ExamineColumnsOf(int scale, int increment);

// The text of quantity `quantity` of trace `trace` in range column c (range c × step),
// at most 7 characters; "----" outside the quantity's bounds, where it has no value
// and at range 0 for the angles that have none there.
std::string ExamineCellText(const TResultData& data, const TExamineColumns& cols, int quantity, int trace,
                            int c);
// The same cell with the decimals its text shows and the value of its digits.
TShownNumber ExamineCell(const TResultData& data, const TExamineColumns& cols, int quantity, int trace, int c);

// The unit after a quantity's caption: the sight-adjust unit for a deflection shown as an
// angle and for the zero adjustment, else the quantity's own unit.
std::string ExamineUnitText(const TResultData& data, int quantity);
// "Drop:  in" and the like: the caption of the window after "Examine ".
std::string ExamineCaptionText(const TResultData& data, int quantity);
