// Encodes a readable bullet outline into its 13 profile bytes.
#include "ProfileEncoder.h"

#include "library/ProfileParams.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

int NearestCode(float (*decode)(int), int last, double wanted) {
    int best = 0;
    for (int x = 1; x <= last; ++x)
        if (std::fabs(decode(x) - wanted) < std::fabs(decode(best) - wanted)) best = x;
    return best;
}

namespace {

// The drawn width code: the bullet, as long as `lengthCal` calibres, stays under about
// 270 units in the view (120 units wide at most).
int WidthCode(double lengthCal) {
    const double width = std::clamp(lengthCal > 0 ? 270.0 / lengthCal : 100.0, 20.0, 120.0);
    return static_cast<int>(std::lround((width - 20) / 2));
}

double NoseLengthCal(const TOutline& o) {
    const double d1 = o.NoseBasePct / 100, d2 = d1 * o.MeplatPct / 100;
    if (o.Nose == "cone" || o.Nose == "stepcone") return (d1 - d2) / 2 * 1.5;
    if (o.Nose != "ogive") return 0;
    const double r = d1 * o.OgiveCal, a = r - (d1 - d2) / 2;
    return a < r ? std::sqrt(r * r - a * a) : 0;
}
} // namespace

TProfileBytes EncodeOutline(const TOutline& o) {
    TProfileBytes p{};
    const double length = o.LengthCal > 0 ? o.LengthCal : NoseLengthCal(o) + o.BearingCal + o.BoatTailCal;
    int noseType = 0;
    if (o.Nose == "ball")
        p[0] = 128;
    else if (o.Nose == "twoballs")
        p[0] = 129;
    else if (o.Nose == "sabot")
        p[0] = 130;
    else {
        if (o.Nose == "ogive")
            noseType = 1;
        else if (o.Nose == "cone")
            noseType = 2;
        else if (o.Nose == "stepcone")
            noseType = 3;
        else if (o.Nose != "none")
            throw std::runtime_error("outline " + o.Id + ": unknown nose \"" + o.Nose + "\"");
        p[0] = static_cast<std::uint8_t>(NearestCode(OgiveCalOfCode, 127, o.OgiveCal));
    }
    const int shank = std::clamp(o.ShankPct, 0, 15);
    p[1] = static_cast<std::uint8_t>(WidthCode(length) | ((shank >> 3) << 6) | (o.Hatched ? 128 : 0));
    p[2] = static_cast<std::uint8_t>(NearestCode(SecantCalOfCode, 31, o.SecantCal) | ((shank & 7) << 5));
    const int mark = std::clamp(o.MarkKind, 0, 15);
    p[3] = static_cast<std::uint8_t>(NearestCode(DiameterPctOfCode, 63, o.NoseBasePct) | ((mark >> 2) << 6));
    p[4] = static_cast<std::uint8_t>(NearestCode(NoseEndPctOfCode, 63, o.MeplatPct) | ((mark & 3) << 6));
    p[5] = static_cast<std::uint8_t>(NearestCode(DiameterPctOfCode, 63, o.TailPct) | (noseType << 6));
    p[6] =
        static_cast<std::uint8_t>(NearestCode(BoatTailCalOfCode, 31, o.BoatTailCal) | (o.Rebated ? 32 : 0) |
                                  (o.SteppedBase ? 64 : 0) | (o.NoseLine ? 128 : 0));
    p[7] =
        static_cast<std::uint8_t>(std::clamp(static_cast<int>(std::lround((o.MarkPos + 0.5) * 20)), 0, 31) |
                                  (std::clamp(o.TipKind, 0, 7) << 5));
    p[8] = static_cast<std::uint8_t>(std::clamp(static_cast<int>(std::lround(o.BearingCal * 50)), 0, 255));
    for (int i = 0; i < 3; ++i)
        p[9 + i] = static_cast<std::uint8_t>(o.Groove[i]);
    p[12] = static_cast<std::uint8_t>(o.GrooveCtl);
    return p;
}

int GrooveByte(const std::string& text) {
    if (text.empty()) return 0;
    std::istringstream in(text);
    int kind = 0, pos = 0, width = 0;
    char c1 = 0, c2 = 0;
    if (!(in >> kind >> c1 >> pos >> c2 >> width) || c1 != ':' || c2 != ':' || kind < 0 || kind > 3 ||
        pos < 0 || width < 0 || width > 7)
        throw std::runtime_error("groove \"" + text + "\" is not kind:pos:width");
    if (kind <= 1) {
        if (pos > 63) throw std::runtime_error("groove \"" + text + "\": a mark's position is 0..63");
        return (kind << 6) | pos;
    }
    if (pos > 7) throw std::runtime_error("groove \"" + text + "\": a band's position is 0..7");
    return (kind << 6) | (width << 3) | pos;
}
