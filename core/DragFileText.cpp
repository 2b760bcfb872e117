#include "DragFileText.h"

#include "GenRtn.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find_first_of("\r\n", from);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(from, end - from));
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
        from = end + 1;
    }
    return true;
}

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
