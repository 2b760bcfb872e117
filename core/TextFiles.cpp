// Finding and reading whole text files, with every failure reported as false.
#include "TextFiles.h"

#include <filesystem>
#include <fstream>
#include <iterator>

bool PathExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool ReadFileText(const std::string& path, std::string& text) {
    text.clear();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    std::string text;
    if (!ReadFileText(path, text)) return false;
    SplitTextLines(text, lines);
    return true;
}

void SplitTextLines(const std::string& text, std::vector<std::string>& lines) {
    lines.clear();
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find_first_of("\r\n", from);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(from, end - from));
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
        from = end + 1;
    }
}
