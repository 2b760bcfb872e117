// Our own INI codec, which keeps file order and unknown keys where QSettings would not.
#include "ProfileIni.h"

#include "FileReplace.h"
#include "GenRtn.h"
#include "TextCompare.h"
#include "TextFiles.h"

#include <cstring>
#include <filesystem>

bool TProfileIni::Load(const std::string& path) {
    std::string text;
    const bool read = ReadFileText(path, text);
    Parse(read ? text : std::string());
    return read;
}

void TProfileIni::Parse(const std::string& text) {
    lines_.clear();
    std::string section;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        std::string raw = text.substr(from, end - from);
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        from = end + 1;

        Line line;
        line.text = raw;
        const std::string t = TrimText(raw);
        if (t.size() >= 2 && t.front() == '[' && t.find(']') != std::string::npos) {
            section = TrimText(t.substr(1, t.find(']') - 1));
            line.header = true;
        } else if (!t.empty() && t.front() != ';' && t.find('=') != std::string::npos) {
            line.key = TrimText(t.substr(0, t.find('=')));
        }
        line.section = section;
        lines_.push_back(std::move(line));
    }
}

std::vector<std::string> TProfileIni::SectionNames() const {
    std::vector<std::string> names;
    for (const auto& l : lines_) {
        if (!l.header) continue;
        bool known = false;
        for (const auto& n : names) known = known || SameTextNoCase(n, l.section);
        if (!known) names.push_back(l.section);
    }
    return names;
}

bool TProfileIni::HasSection(const std::string& section) const {
    for (const auto& l : lines_)
        if (l.header && SameTextNoCase(l.section, section)) return true;
    return false;
}

int TProfileIni::FindKey(const std::string& section, const std::string& key) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& l = lines_[i];
        if (!l.key.empty() && SameTextNoCase(l.section, section) && SameTextNoCase(l.key, key))
            return static_cast<int>(i);
    }
    return -1;
}

std::string TProfileIni::ReadString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue) const {
    const int i = FindKey(section, key);
    if (i < 0) return defaultValue;
    const std::string& t = lines_[static_cast<std::size_t>(i)].text;
    return TrimText(t.substr(t.find('=') + 1));
}

void TProfileIni::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    Line line{key + "=" + value, section, false, key};
    const int found = FindKey(section, key);
    if (found >= 0) {
        line.section = lines_[static_cast<std::size_t>(found)].section;
        line.key = lines_[static_cast<std::size_t>(found)].key;
        line.text = line.key + "=" + value;
        lines_[static_cast<std::size_t>(found)] = std::move(line);
        return;
    }
    // After the last non-blank line of the section's first block.
    int insertAt = -1;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& l = lines_[i];
        if (l.header && insertAt >= 0 && !SameTextNoCase(l.section, section)) break;
        if (SameTextNoCase(l.section, section) && (l.header || !TrimText(l.text).empty()))
            insertAt = static_cast<int>(i) + 1;
    }
    if (insertAt < 0) {
        lines_.push_back({"[" + section + "]", section, true, {}});
        lines_.push_back(std::move(line));
        return;
    }
    line.section = lines_[static_cast<std::size_t>(insertAt - 1)].section;
    lines_.insert(lines_.begin() + insertAt, std::move(line));
}

std::string TProfileIni::Text() const {
    std::string out;
    for (const auto& l : lines_) out += l.text + "\r\n";
    return out;
}

bool TProfileIni::Save(const std::string& path, std::string& error) const {
    // A read-only file is made writable by the write, as the user expects the settings
    // saved; a failed write leaves it as it was. The lock keeps out a program that holds
    // the file, as it does for the binary files.
    const std::string text = Text();
    const int failure = ReplaceFile(path, text.data(), text.size(), {.lockOld = true, .makeWritable = true});
    if (failure != 0) error = WriteFailureReason(failure);
    return failure == 0;
}
