// Writes "WDTable.Qkw": relative humidity by dry-bulb temperature and wet-bulb
// depression, from the psychrometer equation at 1013.25 hPa.
//
// Record r (0..50) is the dry bulb at r - 10 C; byte j (0..40) the relative humidity in
// percent at a depression of (j + 1) * 0.5 C, rounded and limited to 0..100; byte 41 is 0.
//
// Usage: make_wd_table <output file>
#include <cmath>
#include <cstdio>

namespace {

constexpr double Pressure = 1013.25; // hPa

// Saturation vapour pressure over water, hPa (Magnus formula).
double SaturationPressure(double celsius) { return 6.112 * std::exp(17.62 * celsius / (243.12 + celsius)); }

// Vapour pressure from a ventilated psychrometer, hPa.
double VapourPressure(double dry, double wet) {
    return SaturationPressure(wet) - 6.53e-4 * (1 + 0.000944 * wet) * Pressure * (dry - wet);
}

unsigned char RelativeHumidity(double dry, double wet) {
    const double rh = std::nearbyint(100 * VapourPressure(dry, wet) / SaturationPressure(dry));
    return static_cast<unsigned char>(rh < 0 ? 0 : rh > 100 ? 100 : rh);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }
    unsigned char table[51][42] = {};
    for (int r = 0; r <= 50; ++r)
        for (int j = 0; j <= 40; ++j) {
            const double dry = r - 10;
            table[r][j] = RelativeHumidity(dry, dry - (j + 1) * 0.5);
        }
    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f) return 1;
    const bool written = std::fwrite(table, sizeof table, 1, f) == 1;
    return std::fclose(f) == 0 && written ? 0 : 1;
}
