#pragma once
// The texts of a trace's parameters that the printed pages and the exports share: the
// sight adjustment in the selected unit and the parameter block of the text exports.
// Text exports are Windows-1252 bytes, cells separated by TAB, lines ended by CR LF.
#include <initializer_list>
#include <string>

// The Examine view writes its text file: each trace's block is headed "Trace n:".
extern bool ExamineTextExport;

// The stored sight adjustment (MOA) in the selected sight-adjust unit.
std::string SightAdjText(const std::string& moaText);
// Appends the parameter lines of the trace slot to the file's text.
void WriteTraceParamsText(int slot, std::string& file);
// Appends the cells, each after a separator, and the line end.
void WriteExportLine(std::string& file, std::initializer_list<std::string> cells);
