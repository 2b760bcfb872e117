#pragma once
// The library's readable sources: comma-separated tables with a heading line, fields
// looked up by heading; lines starting with "#" are comments. A field may be quoted
// ("..." with "" for a quote) to hold commas.
#include <map>
#include <string>
#include <vector>

struct TCsvRow {
    int Line = 0; // line number in the file, for messages
    std::map<std::string, std::string> Fields;
    // The field's text; an unknown heading throws std::runtime_error naming the file and line.
    const std::string& Text(const std::string& heading) const;
    double Number(const std::string& heading) const; // an empty field is 0
    int Integer(const std::string& heading) const;
    std::string File;
};

// The fields of one line, unquoted and trimmed of blanks.
std::vector<std::string> SplitCsvLine(const std::string& line);

// Reads a table; throws std::runtime_error when the file cannot be read or a line has
// more fields than headings.
std::vector<TCsvRow> ReadCsv(const std::string& path);
// The same for a table's text; `name` stands for the file in messages.
std::vector<TCsvRow> ParseCsv(const std::string& text, const std::string& name);
