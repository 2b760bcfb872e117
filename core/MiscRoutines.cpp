// Colour, small numeric and bullet-length helpers.
#include "GenRtn.h"
#include "SystemColors.h"

#include <cmath>

TBulletLengthFactors BulletLengthFactors;

namespace {
SystemColorResolver systemColorResolver = nullptr;
}

void SetSystemColorResolver(SystemColorResolver resolver) { systemColorResolver = resolver; }

TColor ResolveColor(TColor colour) {
    if (IsSystemColor(colour) && systemColorResolver) return systemColorResolver(colour);
    return colour & 0x00FFFFFFu;
}

TColor ColorByIndex(int index) {
    switch (index) {
    case 1: return 0xFF0000; // blue
    case 2: return 0x808080; // gray
    case 3: return 0x008000; // green
    case 4: return 0x0000FF; // red
    case 5: return 0x00FFFF; // yellow
    default: return 0xFFFFFF;
    }
}

TColor ContrastTextColor(TColor colour) {
    const TColor c = ResolveColor(colour);
    const int mean = static_cast<int>((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF)) / 3;
    return mean > 127 ? 0x000000 : 0xFFFFFF;
}

int IntMax(int a, int b) { return a > b ? a : b; }
float FloatMin(float a, float b) { return a < b ? a : b; }
float FloatMax(float a, float b) { return a > b ? a : b; }
float Tangent(double x) { return static_cast<float>(std::sin(x) / std::cos(x)); }

double CalcBulletLength(int body, int tip, int shape, double bc, double weightGr, double diameterIn) {
    if (body < 0 || body > 13) body = 4;
    if (tip < 0 || tip > 8) tip = 1;
    const auto& f = BulletLengthFactors;
    const double density = f.BodyDensity[body] / 0.0610237441 * 15.4323584;
    if (density == 0.0 || diameterIn == 0.0) return -1;
    const double tipLength = f.TipFactor[tip] * diameterIn;
    double noseLength = 0, upper = 9.0, lower = 0;
    if (shape >= 0 && shape <= 9) {
        noseLength = f.NoseFactor[shape] * diameterIn;
        upper = f.BCUpperLimit[shape];
        lower = f.BCLowerLimit[shape];
    }
    const double area = 3.14159265359 * (diameterIn / 2) * (diameterIn / 2);
    const double bodyLength = (weightGr / density) / area;
    double correction = 0;
    if (bc > upper) correction = (bc - upper) * diameterIn;
    else if (bc < lower) correction = (bc - lower) * diameterIn;
    const double length = bodyLength + noseLength + tipLength + correction;
    return std::isfinite(length) ? length : -1;
}
