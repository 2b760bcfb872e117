// Case-blind comparison and sorting of 8-bit texts in the order the user's lists show them.
#include "TextCompare.h"

#include <algorithm>
#include <cctype>

namespace {

// Rank of a character for sorting: class first (symbols, digits, letters), then the
// upper-cased code.
int SortRank(char c) {
    const unsigned char u = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(c)));
    const int kind = std::isdigit(u) ? 1 : std::isalpha(u) ? 2 : (u >= 0x80 ? 3 : 0);
    return kind * 256 + u;
}

} // namespace

std::string UpperText(const std::string& text) {
    std::string s = text;
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string LowerText(const std::string& text) {
    std::string s = text;
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool SameTextNoCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

int CompareTextNoCase(const std::string& a, const std::string& b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const int d = SortRank(a[i]) - SortRank(b[i]);
        if (d != 0) return d;
    }
    return static_cast<int>(a.size()) - static_cast<int>(b.size());
}
