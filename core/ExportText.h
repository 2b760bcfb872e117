#pragma once
// What the exports of the table views share: which view asked for a file, the parameter
// block of a trace as text lines, the sight adjustment in the selected unit, the token a
// trace name gives in a file name and the first free numbered name of a text export.
// Text exports are Windows-1252 bytes, cells separated by TAB, lines ended by CR LF.
#include "PrintState.h"

#include <initializer_list>
#include <string>

// Which view an export serves.
enum TSaveFileSource : int { sfChart = 1, sfExamine = 2, sfReport = 3 };
// The Examine view writes its text file: each trace's block is headed "Trace n:".

// The stored sight adjustment (MOA) in the selected sight-adjust unit.
std::string SightAdjText(const std::string& moaText);
// Appends the parameter lines of the trace slot to the file's text.
void WriteTraceParamsText(int slot, std::string& file, const TTraceBlockParts& parts);
// Appends the cells, each after a separator, and the line end.
void WriteExportLine(std::string& file, std::initializer_list<std::string> cells);

// The text with every character that cannot stand in a file name replaced by a letter.
std::string FileNameToken(const std::string& text);
// The first of folder + base + "001" .. "999" that names no file; folder + base + "000"
// when all of them exist.
std::string FreeExportName(const std::string& folder, const std::string& base);
