// Writes the standard ".dct" drag tables from tabulations of drag coefficient against
// Mach number: for the standard projectile (1 lb, 1.000 in) in the standard atmosphere,
// the retardation divided by the velocity, every 10 f/s from 100 f/s to the top of the
// tabulation. Cd between tabulated points is interpolated as custom functions are. The
// second line states the number of data lines and their velocities.
//
// Usage: make_drag_tables <source folder> <program folder> <name>...
// reads <source folder>/<name>.tsv ("mach<TAB>cd" header, then one point a line).
#include "core/DragTables.h"
#include "core/DrgPoints.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

constexpr double AirDensity = 0.0751265;     // lb/ft3 at 59 F, 29.53 inHg, 78 % humidity
constexpr double SpeedOfSound = 1120.27;     // f/s in the same atmosphere
constexpr double ProjectileArea = 3.141592653589793 / 4 / 144; // ft2 of a 1.000 in diameter
constexpr double ProjectileMass = 1.0;       // lb
constexpr int LowestVelocity = 100;

const std::map<std::string, std::string> Descriptions = {
    {"G1", "Standard G1, flat base, 2 caliber ogive"},
    {"G2", "Aberdeen J projectile"},
    {"G5", "Short 7.5 degree boat tail, 6.19 caliber tangent ogive"},
    {"G6", "Flat base, 6 caliber secant ogive"},
    {"G7", "Long 7.5 degree boat tail, 10 caliber tangent ogive"},
    {"G8", "Flat base, 10 caliber secant ogive"},
    {"GI", "Ingalls"},
    {"GS", "Sphere, 9/16 inch steel ball"},
    {"RA4", "Flat base .22 rimfire"},
};

// Reads the points; returns the last index, -1 on error.
int ReadTabulation(const std::string& path, TDrgPoints& points) {
    std::ifstream in(path);
    std::string line;
    if (!std::getline(in, line)) return -1; // header
    int p = 0;
    while (std::getline(in, line) && p < MaxCustomDragPoints) {
        std::istringstream fields(line);
        double mach, cd;
        if (!(fields >> mach >> cd)) continue;
        points.CustomDragMach[static_cast<std::size_t>(p)] = mach;
        points.CustomDragCd[static_cast<std::size_t>(p)] = cd;
        ++p;
    }
    return p - 1;
}

bool WriteTable(const std::string& name, const TDrgPoints& points, int last, const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const auto description = Descriptions.find(name);
    const int top =
        static_cast<int>(points.CustomDragMach[static_cast<std::size_t>(last)] * SpeedOfSound) / 10 * 10;
    std::fprintf(f, "Quillmark standard drag table\r\n");
    // The extent stated with the columns lets the program tell a file cut short at a line end.
    std::fprintf(f, "Velocity f/s, retardation / velocity 1/s for a coefficient of 1: %d lines from %d to %d f/s\r\n",
                 (top - LowestVelocity) / 10 + 1, LowestVelocity, top);
    std::fprintf(f, "%s, %s\r\n", name.c_str(), description != Descriptions.end() ? description->second.c_str() : name.c_str());
    for (int v = LowestVelocity; v <= top; v += 10) {
        // Mach relative to 1120.27 f/s, the standard atmosphere's speed of sound.
        const double cd = CdAtMach(points, last, false, v);
        const double value = 0.5 * AirDensity * v * cd * ProjectileArea / ProjectileMass;
        std::fprintf(f, "%d,%.8f\r\n", v, value);
    }
    return std::fclose(f) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <source folder> <program folder> <name>...\n", argv[0]);
        return 2;
    }
    const std::string source = argv[1], target = argv[2];
    for (int i = 3; i < argc; ++i) {
        const std::string name = argv[i];
        TDrgPoints points;
        const int last = ReadTabulation(source + "/" + name + ".tsv", points);
        if (last < 1) {
            std::fprintf(stderr, "%s: no tabulation for %s\n", argv[0], name.c_str());
            return 1;
        }
        if (!WriteTable(name, points, last, target + "/" + name + ".dct")) {
            std::fprintf(stderr, "%s: cannot write %s.dct\n", argv[0], name.c_str());
            return 1;
        }
    }
    return 0;
}
