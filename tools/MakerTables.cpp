// Turns the makers' bullet tables into rows of the library's bullet source.
#include "MakerTables.h"

#include "LibrarySourceCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

const char* const MakerTablesAddress = "https://github.com/ammolytics/projectiles/blob/5b51ab2/data/";
const char* const ProductLineField = "product_line";

const std::vector<std::string> BulletColumns = {
    "maker", "symbol",    "style",     "mark", "diameter_in", "weight_gr", "bc_g1",   "bc_g7", "bands", "length_in",
    "doppler", "custom_drag", "custom_bc", "tip", "body",        "shape",     "outline", "type",  "date",  "source"};

namespace {
// The year of the tables' figures: a row of another source with a later date replaces one.
const char* const TablesYear = "2018";

[[noreturn]] void Fail(const std::string& name, int line, const std::string& what) {
    throw std::runtime_error(name + ":" + std::to_string(line) + ": " + what);
}

// A figure as the library's tables write it: at least three decimals, no trailing zeros
// beyond them (0.308, 0.4515, 0.470).
std::string Decimal(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", v);
    std::string s = text;
    while (s.size() > 1 && s.back() == '0' && s.size() - s.find('.') > 4)
        s.pop_back();
    return s;
}

// A weight as the tables write it: whole grains without decimals (150, 17.5).
std::string Whole(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// A figure of the table, or nothing: the tables write an empty field or "null" for none.
bool TableNumber(const std::string& text, double& value) {
    if (text.empty() || text == "null") return false;
    std::size_t used = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == text.size();
}

// The words of a bullet's name ("HP/FN", "FMJ-BT with cannelure" give HP, FN, FMJ, BT, ...)
// that narrow a product line to one form.
std::set<std::string> Words(const std::string& text) {
    std::set<std::string> words;
    std::string word;
    for (const char c : text + " ") {
        if (c == ' ' || c == '/' || c == '(' || c == ')' || c == '-' || c == ',') {
            if (!word.empty()) words.insert(word);
            word.clear();
        } else
            word += c;
    }
    return words;
}

// The top coefficient and the bands below it as "v:bc;...".
struct TBands {
    double Top = 0;
    std::string Below;
};

// Sierra's bands as the table writes them: "coefficient": [from f/s, to f/s or null], the
// top band first. A band begins where the band above it ends; where the two bounds the
// table gives for that velocity differ (a band written [to, from], 1199 beside 1200, a
// top band written [0, 1300], a lowest band written [1150, null]), the higher is taken.
// A stray "0" before a coefficient ("0\".707\"") is read as the coefficient. Neighbouring
// bands of the same coefficient are one band.
TBands ReadBands(const std::string& text, const std::string& name, int line) {
    static const std::regex band(R"re(0?"(0?\.\d+)"\s*:\s*\[\s*(\d+)\s*,\s*(null|\d+)\s*\])re");
    struct TBand {
        double Bc;
        int Low, High; // High 0: open above
    };
    std::vector<TBand> bands;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), band); it != std::sregex_iterator(); ++it) {
        const int from = std::stoi((*it)[2]);
        const int to = (*it)[3] == "null" ? 0 : std::stoi((*it)[3]);
        bands.push_back({std::stod((*it)[1]), to ? std::min(from, to) : from, std::max(from, to)});
    }
    if (bands.empty() || 2 * bands.size() != static_cast<std::size_t>(std::count(text.begin(), text.end(), '"')))
        Fail(name, line, "bands \"" + text + "\" that are not \"coefficient\": [from, to]");
    TBands b{bands[0].Bc, ""};
    double above = b.Top;
    for (std::size_t i = 1; i < bands.size(); ++i) {
        if (bands[i].Bc == above) continue;
        const int v = std::max(bands[i - 1].Low, bands[i].High);
        b.Below += (b.Below.empty() ? "" : ";") + std::to_string(v) + ":" + Decimal(bands[i].Bc);
        above = bands[i].Bc;
    }
    return b;
}

// The maker's catalogue number as the box and the other tables write it: Lapua's table alone
// spaces its numbers, and not always alike ("4 PL/HL 5015" beside "4 PL/HL5011").
std::string CatalogueNumber(const std::string& sku) {
    std::string number;
    for (const char c : sku)
        if (c != ' ') number += c;
    return number;
}

// The weights a bullet's name gives ("30 Cal .308 150 gr FMJ", "50 Caliber, 400 grain JSP").
std::vector<double> NamedWeights(const std::string& name) {
    static const std::regex weight(R"((\d+(?:\.\d+)?) ?(?:gr\b|grain))");
    std::vector<double> weights;
    for (auto it = std::sregex_iterator(name.begin(), name.end(), weight); it != std::sregex_iterator(); ++it)
        weights.push_back(std::stod((*it)[1]));
    return weights;
}

// Whether a weight gives the table's sectional density for the diameter, as the table
// rounds it (three decimals).
bool FitsDensity(double weight, double diameter, double density) {
    return std::fabs(weight / 7000 / (diameter * diameter) - density) < 0.0006;
}

// The bullet's weight: the table's; where the table gives none, the whole grains its
// sectional density and diameter fix; where the name gives another weight that the
// sectional density confirms and the table's does not, the name's. 0: no weight.
double BulletWeight(const std::map<std::string, std::string>& bullet, double diameter) {
    double weight = 0, density = 0;
    const bool hasWeight = TableNumber(bullet.at("weight_gr"), weight);
    if (!TableNumber(bullet.at("sectional_density"), density) || diameter <= 0) return hasWeight ? weight : 0;
    if (!hasWeight) {
        const double fixed = std::round(density * 7000 * diameter * diameter);
        return FitsDensity(fixed, diameter, density) ? fixed : 0;
    }
    if (!FitsDensity(weight, diameter, density))
        for (const double named : NamedWeights(bullet.at("name")))
            if (named != weight && FitsDensity(named, diameter, density)) return named;
    return weight;
}

const TCsvRow* ProductLine(const std::vector<TCsvRow>& lines, const std::string& maker,
                           const std::map<std::string, std::string>& bullet) {
    const std::set<std::string> words = Words(bullet.at("name") + " " + bullet.at("description"));
    const std::string symbol = CatalogueNumber(bullet.at("sku"));
    for (const TCsvRow& row : lines)
        if (row.Text("maker") == maker && row.Text("line") == bullet.at("product_name") &&
            (row.Text("type").empty() || row.Text("type") == bullet.at("type")) &&
            (row.Text("word").empty() || words.count(row.Text("word"))) &&
            (row.Text("symbol").empty() || row.Text("symbol") == symbol))
            return &row;
    return nullptr;
}

std::string Quoted(const std::string& field) {
    if (field.find_first_of(",\"") == std::string::npos) return field;
    std::string q = "\"";
    for (const char c : field)
        q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}
} // namespace

std::vector<TCsvRow> ConvertMakerTable(const std::string& text, const std::string& name, const std::string& maker,
                                       const std::vector<TCsvRow>& lines, std::vector<std::string>& leftOut) {
    std::istringstream in(text);
    std::string line;
    std::vector<std::string> headings;
    std::vector<std::pair<int, std::map<std::string, std::string>>> bullets;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> fields = SplitCsvLine(line);
        if (headings.empty()) {
            headings = fields;
            continue;
        }
        // A name with an unquoted comma ("Bulk box of 3,500") spills into the next fields.
        const std::size_t at = std::find(headings.begin(), headings.end(), "name") - headings.begin();
        while (fields.size() > headings.size() && at < headings.size()) {
            fields[at] += "," + fields[at + 1];
            fields.erase(fields.begin() + at + 1);
        }
        if (fields.size() != headings.size()) Fail(name, number, "not " + std::to_string(headings.size()) + " fields");
        std::map<std::string, std::string> bullet;
        for (std::size_t i = 0; i < headings.size(); ++i)
            bullet[headings[i]] = fields[i];
        bullets.emplace_back(number, bullet);
    }
    std::map<std::string, const std::map<std::string, std::string>*> bySku;
    for (const auto& [number, b] : bullets)
        bySku[b.at("sku")] = &b;

    std::vector<TCsvRow> rows;
    for (const auto& [number, b] : bullets) {
        const std::string& sku = b.at("sku");
        const std::string where = name + ":" + std::to_string(number) + ": " + sku;
        // Bulk packs ("35557B") of a bullet the table also lists by itself, with the same figures.
        const auto single = sku.size() > 1 && sku.back() == 'B' ? bySku.find(sku.substr(0, sku.size() - 1))
                                                                 : bySku.end();
        if (single != bySku.end()) {
            const auto& s = *single->second;
            if (s.at("diameter_in") == b.at("diameter_in") && s.at("weight_gr") == b.at("weight_gr") &&
                s.at("bc_g1") == b.at("bc_g1") && s.at("bc_g7") == b.at("bc_g7") && s.at("bc_fn") == b.at("bc_fn")) {
                leftOut.push_back(where + " is the bulk pack of " + single->first);
                continue;
            }
        }
        double diameter = 0, weight = 0, g1 = 0, g7 = 0;
        TBands bands;
        if (!b.at("bc_fn").empty()) {
            bands = ReadBands(b.at("bc_fn"), name, number);
            g1 = bands.Top;
        } else if (!TableNumber(b.at("bc_g1"), g1)) {
            leftOut.push_back(where + " has no G1 coefficient");
            continue;
        }
        if (!TableNumber(b.at("diameter_in"), diameter)) Fail(name, number, "no diameter");
        weight = BulletWeight(b, diameter);
        if (weight <= 0) {
            leftOut.push_back(where + " has no weight");
            continue;
        }
        if (g1 < LowestBc || g1 > HighestBc) {
            leftOut.push_back(where + " has G1 " + Decimal(g1) + ", outside the library's " + CoefficientRange());
            continue;
        }
        const TCsvRow* product = ProductLine(lines, maker, b);
        if (!product) Fail(name, number, "product line \"" + b.at("product_name") + "\" is not in product-lines.csv");
        TCsvRow row;
        row.File = name;
        row.Line = number;
        const bool hasG7 = TableNumber(b.at("bc_g7"), g7);
        row.Fields = {{"maker", maker},
                      {"symbol", CatalogueNumber(sku)},
                      {"style", product->Text("style")},
                      {"mark", product->Text("mark")},
                      {"diameter_in", Decimal(diameter)},
                      {"weight_gr", Whole(weight)},
                      {"bc_g1", Decimal(g1)},
                      {"bc_g7", hasG7 ? Decimal(g7) : ""},
                      {"bands", bands.Below},
                      {"length_in", ""},
                      {"doppler", "0"},
                      {"custom_drag", ""},
                      {"custom_bc", ""},
                      {"tip", product->Text("tip")},
                      {"body", product->Text("body")},
                      {"shape", product->Text("shape")},
                      {"outline", product->Text("outline")},
                      {"type", b.at("type")},
                      {"date", TablesYear},
                      {"source", MakerTablesAddress + name},
                      {ProductLineField, std::to_string(product->Line)}};
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<TCsvRow> ConvertMakerTables(const std::string& libraryFolder, const std::string& tablesFolder,
                                        std::vector<std::string>& leftOut) {
    const std::vector<TCsvRow> lines = ReadCsv(libraryFolder + "/product-lines.csv");
    std::vector<TCsvRow> rows;
    for (const TCsvRow& maker : ReadCsv(libraryFolder + "/makers.csv")) {
        const std::string& table = maker.Text("table");
        if (maker.Text("kind") != "bullet" || table.empty()) continue;
        std::ifstream in(tablesFolder + "/" + table, std::ios::binary);
        if (!in) throw std::runtime_error(tablesFolder + "/" + table + ": cannot be read");
        std::stringstream text;
        text << in.rdbuf();
        for (TCsvRow& row : ConvertMakerTable(text.str(), table, maker.Text("short"), lines, leftOut))
            rows.push_back(std::move(row));
    }
    return rows;
}

std::string BulletRowsText(const std::vector<TCsvRow>& otherRows, const std::vector<TCsvRow>& converted) {
    std::string text =
        "# Component bullets, made by make_bullet_rows (tools/) from the makers' own tables in\n"
        "# data/projectiles/ (the rows whose source is those tables) and other-bullets.csv (every other\n"
        "# row): edit those sources and run it again rather than this file. Columns: maker (short code\n"
        "# of makers.csv), the maker's catalogue number as the symbol, product line (style) and its\n"
        "# trademark mark, diameter in inches, weight in grains, G1 and (where published) G7\n"
        "# coefficients, velocity bands \"v:bc;...\" (below velocity v the band's coefficient holds;\n"
        "# the G1 column is the top band), length in inches where published; doppler 1: the maker\n"
        "# publishes Doppler-radar drag; tip, body, shape: codes.csv; outline: outlines.csv where the\n"
        "# bullet is drawn apart from its codes, else empty (code-outlines.csv draws the codes); type:\n"
        "# rifle or pistol, as the maker's table classes the bullet; date: the year (or year and month)\n"
        "# of the source's figures; source: see data/README.md.\n";
    std::set<std::pair<std::string, std::string>> replaced;
    for (const TCsvRow& row : otherRows)
        replaced.insert({row.Text("maker"), row.Text("symbol")});
    auto write = [&](const std::vector<std::string>& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            text += (i ? "," : "") + Quoted(fields[i]);
        text += "\n";
    };
    write(BulletColumns);
    auto rowText = [&](const TCsvRow& row) {
        std::vector<std::string> fields;
        for (const std::string& column : BulletColumns)
            fields.push_back(row.Text(column));
        write(fields);
    };
    for (const TCsvRow& row : otherRows)
        rowText(row);
    for (const TCsvRow& row : converted)
        if (!replaced.count({row.Text("maker"), row.Text("symbol")})) rowText(row);
    return text;
}
