#pragma once
// What the table views' exports share: the save dialog of their text files, which
// proposes the first free numbered name of the program folder ("Report.", "Chart.",
// "Examine." and three digits) and offers text files, the view's own files and all
// files, the view's own selected; and how a grid cell becomes a workbook cell.
#include <string>

class QWidget;
struct TXlsCell;

// The chosen path, or an empty text when the user cancels. `viewFiles` is the filter
// of the view's files, such as "Chart Files (chart.*)".
std::string AskTextExportName(QWidget* owner, const char* title, const char* viewFiles,
                              const std::string& base);

// A grid cell's text as a workbook number (a text that is no number counts 0); the
// "----" of a value out of range stays that text, so that it does not read as a value.
void SetGridNumber(TXlsCell& cell, const std::string& text);
