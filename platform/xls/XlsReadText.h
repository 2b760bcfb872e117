#pragma once
// Texts of a workbook as the program keeps them: 8-bit Windows-1252.
#include <string>

// UTF-16 code units as Windows-1252; a character without a Windows-1252 byte (and a
// surrogate pair, as one character) becomes "?".
std::string Utf16ToAnsi(const std::u16string& units);
