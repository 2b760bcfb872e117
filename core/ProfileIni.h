#pragma once
// A small profile (INI) file codec: "[section]" headers, each followed by "key=value"
// lines; all values are text. Sections and keys keep their file order and are looked
// up without regard to case; lines the program does not know (other keys, comments)
// stay where they are when the file is written back.
#include <string>
#include <vector>

class TProfileIni {
public:
    // Reads a file; false when it is missing or cannot be read (the contents are then empty).
    bool Load(const std::string& path);
    // Parses text with LF or CR LF line ends.
    void Parse(const std::string& text);

    // Section names in file order, as written in the file.
    std::vector<std::string> SectionNames() const;
    bool HasSection(const std::string& section) const;
    // The value of a key, blanks around it removed; the default when the key is missing.
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;
    // Replaces the value of an existing key in place, or appends the key to its section;
    // a missing section is appended to the file.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);

    // The file's text, lines ended by CR LF.
    std::string Text() const;
    // Writes the text to a temporary file beside `path` and renames it over `path`, so
    // that a failed write leaves the old file as it was. On failure returns false and
    // gives the reason in `error`.
    bool Save(const std::string& path, std::string& error) const;

private:
    struct Line {
        std::string text;    // the line as read or written
        std::string section; // the section the line belongs to ("" before the first header)
        bool header = false;
        std::string key;     // for key lines: the key as written; empty otherwise
    };
    std::vector<Line> lines_;

    int FindKey(const std::string& section, const std::string& key) const;
};
