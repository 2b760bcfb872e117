#pragma once
// The lines of drag-function files: the velocity and value of a ".dct" data line and
// the two numbers of a ".drg" data line.
#include <string>
#include <vector>

// The integer before the first comma, blanks trimmed; 0 when it is no integer.
int DctLineVelocity(const std::string& line);
// The text after the first comma, blanks trimmed.
std::string DctLineValue(const std::string& line);
// Splits a ".drg" data line at its comma, else its blank, else its TAB; the parts are
// trimmed and empty ones dropped. Returns the count.
int SplitDrgDataLine(const std::string& line, std::vector<std::string>& parts);
// A text that holds nothing but blanks and control characters.
bool IsBlankLine(const std::string& line);
