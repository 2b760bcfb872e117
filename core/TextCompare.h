#pragma once
// Comparing and sorting 8-bit texts without regard to case, the way the user's
// sorted lists order them: punctuation and other symbols before digits, digits
// before letters.
#include <string>
#include <string_view>

std::string UpperText(const std::string& text); // ASCII letters upper-cased
std::string LowerText(const std::string& text); // ASCII letters lower-cased
bool SameTextNoCase(std::string_view a, std::string_view b);
// Negative, zero or positive as a sorts before, with or after b.
int CompareTextNoCase(const std::string& a, const std::string& b);
