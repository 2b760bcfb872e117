#pragma once
// What the table views' exports share: the save dialog of their text files, which
// proposes the first free numbered name of the program folder ("Report.", "Chart.",
// "Examine." and three digits) and offers text files, the view's own files and all
// files, the view's own selected; and how a table's number becomes a workbook cell.
#include <string>

class TFrozenGrid;
class TViewHost;
struct TShownNumber;
struct TXlsCell;

// The chosen path, or an empty text when the user cancels; the dialog is the host's and
// starts in its program folder. `viewFiles` is the filter of the view's files, such as
// "Chart Files (chart.*)".
std::string AskTextExportName(TViewHost& host, const char* title, const char* viewFiles,
                              const std::string& base);

// Every row of the grid as a text-file line: each cell, the row's label first, after a
// separator (TAB), the line ended by CR LF.
void AppendGridLines(std::string& file, const TFrozenGrid& grid);

// The error box of an export that could not be written.
void ShowExportFailure(const std::string& text);

// A table's number as a workbook cell: its value with the decimals the table shows it
// with, so that a spreadsheet shows the same digits; the "----" of a value out of range
// stays that text, so that it does not read as a value.
void SetShownNumber(TXlsCell& cell, const TShownNumber& shown);
