#include "DragFileText.h"

#include "GenRtn.h"

#include <charconv>

int DctLineVelocity(const std::string& line) {
    const std::string s = TrimBlanks(TextBefore(line, ","));
    const char* first = s.data();
    if (!s.empty() && s[0] == '+') ++first;
    int v = 0;
    const auto [end, ec] = std::from_chars(first, s.data() + s.size(), v);
    return (!s.empty() && ec == std::errc() && end == s.data() + s.size()) ? v : 0;
}

std::string DctLineValue(const std::string& line) { return TrimBlanks(TextAfter(line, ',')); }

int SplitDrgDataLine(const std::string& line, std::vector<std::string>& parts) {
    const char sep = line.find(',') != std::string::npos ? ',' : line.find(' ') != std::string::npos ? ' ' : '\t';
    return SplitTrimmed(TrimText(line), sep, parts);
}

bool IsBlankLine(const std::string& line) { return TrimText(line).empty(); }
