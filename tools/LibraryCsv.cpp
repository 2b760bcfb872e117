// Reads the library's readable sources, comma-separated tables with a heading line.
#include "LibraryCsv.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

std::vector<std::string> SplitCsvLine(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"')
                fields.back() += '"', ++i;
            else if (c == '"')
                quoted = false;
            else
                fields.back() += c;
        } else if (c == '"')
            quoted = true;
        else if (c == ',')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    for (auto& f : fields) {
        const auto b = f.find_first_not_of(" \t");
        const auto e = f.find_last_not_of(" \t");
        f = b == std::string::npos ? std::string() : f.substr(b, e - b + 1);
    }
    return fields;
}

namespace {
[[noreturn]] void Fail(const TCsvRow& row, const std::string& what) {
    throw std::runtime_error(row.File + ":" + std::to_string(row.Line) + ": " + what);
}
} // namespace

const std::string& TCsvRow::Text(const std::string& heading) const {
    const auto it = Fields.find(heading);
    if (it == Fields.end()) Fail(*this, "no column \"" + heading + "\"");
    return it->second;
}

double TCsvRow::Number(const std::string& heading) const {
    const std::string& text = Text(heading);
    if (text.empty()) return 0;
    std::size_t used = 0;
    double v = 0;
    try {
        v = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || !std::isfinite(v)) Fail(*this, heading + " \"" + text + "\" is no number");
    return v;
}

int TCsvRow::Integer(const std::string& heading) const {
    const double v = Number(heading);
    if (v != std::floor(v) || std::fabs(v) > 1e9) Fail(*this, heading + " is no whole number");
    return static_cast<int>(v);
}

std::vector<TCsvRow> ReadCsv(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return ParseCsv(text.str(), path);
}

std::vector<TCsvRow> ParseCsv(const std::string& text, const std::string& name) {
    std::istringstream in(text);
    std::vector<std::string> headings;
    std::vector<TCsvRow> rows;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields = SplitCsvLine(line);
        if (headings.empty()) {
            headings = fields;
            continue;
        }
        TCsvRow row;
        row.Line = number;
        row.File = name;
        if (fields.size() > headings.size()) Fail(row, "more fields than headings");
        for (std::size_t i = 0; i < headings.size(); ++i)
            row.Fields[headings[i]] = i < fields.size() ? fields[i] : std::string();
        rows.push_back(std::move(row));
    }
    return rows;
}
