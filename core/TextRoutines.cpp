// Substring, splitting, clock-text, version and INI-word helpers.
#include "Constants.h"
#include "GenRtn.h"
#include "SharedState.h"
#include "TextCompare.h"

#include <cctype>

std::string LeftText(const std::string& text, int n) {
    if (n <= 0) return {};
    return text.substr(0, static_cast<std::size_t>(n));
}

std::string RightText(const std::string& text, int n) {
    if (n <= 0) return {};
    if (static_cast<std::size_t>(n) >= text.size()) return text;
    return text.substr(text.size() - static_cast<std::size_t>(n));
}

std::string MidText(const std::string& text, int start, int count) {
    // A slice that would end on the last character yields the empty text too.
    if (count <= 0 || start < 1 || start + count > static_cast<int>(text.size())) return {};
    return text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count));
}

std::string TextBefore(const std::string& text, const std::string& sep) {
    const auto p = text.find(sep);
    return p == std::string::npos ? text : text.substr(0, p);
}

std::string TextAfter(const std::string& text, char sep) {
    const auto p = text.find(sep);
    return p == std::string::npos ? text : text.substr(p + 1);
}

std::string FitText(const std::string& text, int n) {
    if (static_cast<int>(text.size()) <= n) return text;
    std::size_t blanks = 0;
    while (blanks < text.size() && text[blanks] == ' ') ++blanks;
    std::string s = std::string(blanks, ' ') + TrimText(text);
    if (static_cast<int>(s.size()) <= n) return s;
    return TrimText(LeftText(s, n - 3)) + "...";
}

std::string AddBackslash(const std::string& text) {
    // Folders end in the native separator.
    std::string s = TrimText(text);
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

std::string QuotedText(const std::string& text) {
    const std::string s = TrimText(text);
    const auto first = s.find('"');
    if (first == std::string::npos) return {};
    const auto second = s.find('"', first + 1);
    if (second == std::string::npos) return {};
    return s.substr(first + 1, second - first - 1);
}

int SplitText(const std::string& text, char sep, std::vector<std::string>& list) {
    list.clear();
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == sep) {
            list.push_back(text.substr(from, i - from));
            from = i + 1;
        }
    }
    if (from < text.size()) list.push_back(text.substr(from));
    return static_cast<int>(list.size());
}

int SplitTrimmed(const std::string& text, char sep, std::vector<std::string>& list) {
    std::vector<std::string> parts;
    SplitText(text, sep, parts);
    list.clear();
    for (const auto& p : parts) {
        std::string t = TrimText(p);
        if (!t.empty()) list.push_back(std::move(t));
    }
    return static_cast<int>(list.size());
}

namespace {

std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

} // namespace

TClockText NormalizeClockText(const std::string& text) {
    if (text.find(':') == std::string::npos) return {text, TClockTextStatus::NoColon};
    const std::string s = TrimBlanks(text);
    const int hour = StrToIntDef(TrimBlanks(TextBefore(s, ":")), 0);
    const int minute = StrToIntDef(TrimBlanks(TextAfter(s, ':')), 0);
    if (hour < 1 || hour > 12 || minute < 0 || minute > 59) return {s, TClockTextStatus::OutOfRange};
    return {TwoDigits(hour) + ":" + TwoDigits(minute), TClockTextStatus::Valid};
}

std::string VersionDigits() {
    const std::string caption(VersionCaption);
    const auto inSet = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; };
    std::size_t b = 0;
    while (b < caption.size() && !inSet(caption[b])) ++b;
    std::size_t e = b;
    while (e < caption.size() && inSet(caption[e])) ++e;
    return caption.substr(b, e - b);
}

int VersionNumber(const std::string& text) {
    const std::string s = TrimText(text);
    const auto dot = s.find('.');
    const int p = dot == std::string::npos ? 0 : static_cast<int>(dot) + 1; // 1-based
    if (p < 2) return 0;
    const std::string a = s.substr(0, static_cast<std::size_t>(p - 1));
    const std::string rest = s.substr(static_cast<std::size_t>(p), 10);
    const auto dot2 = rest.find('.');
    const int q = dot2 == std::string::npos ? 0 : static_cast<int>(dot2) + 1;
    const std::string b = q < 2 ? "0" : rest.substr(0, static_cast<std::size_t>(q - 1));
    const std::string c = static_cast<int>(rest.size()) > q ? rest.substr(static_cast<std::size_t>(q), 10) : "0";
    return StrToIntDef(TrimBlanks(a), 0) * 10000 + StrToIntDef(TrimBlanks(b), 0) * 100 + StrToIntDef(TrimBlanks(c), 0);
}

std::string BoolToIniText(bool flag) { return flag ? "True" : "false"; }

bool IniTextToBool(const std::string& text) {
    const std::string s = TrimText(text);
    return SameTextNoCase(s, "TRUE") || SameTextNoCase(s, "YES");
}

std::string DisplayInCaption(int kind) {
    const char* word = kind == 0 ? "CDFC " : kind == 1 ? "Drop " : kind == 4 ? "Path " : kind == 7 ? "Drift " : "";
    return std::string("Display ") + word + "in " + SharedState.SightUnitSymbol.str();
}
