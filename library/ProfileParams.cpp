// Decodes a bullet outline's profile bytes into the shape the pictures draw.
#include "ProfileParams.h"

#include <cmath>

float OgiveCalOfCode(int x) {
    return static_cast<float>(x / (2.0 * std::sqrt(137.0 - x)) + 0.5);
}
float SecantCalOfCode(int x) {
    return static_cast<float>(x / (2.0 * std::sqrt(40.0 - x)));
}
float DiameterPctOfCode(int x) {
    return static_cast<float>(100.0 - x / (std::sqrt(69.0 - x) / 2.0));
}
float NoseEndPctOfCode(int x) {
    if (x < 32) return static_cast<float>(x / (std::sqrt(35.0 - x) / 3.0));
    const int y = 63 - x;
    return static_cast<float>(100.0 - y / (std::sqrt(35.0 - y) / 3.0));
}
float BoatTailCalOfCode(int x) {
    return static_cast<float>(x / (15.0 * std::sqrt(35.0 - x)));
}

int ProfileDrawWidth(const TProfileBytes& p) {
    return 2 * (p[1] & 63) + 20;
}

void DecodeProfileBytes(const TProfileBytes& p, float W, TProfileParams& q) {
    if (p[0] < 128) q.OgiveCal = OgiveCalOfCode(p[0]);
    q.Hatched = (p[1] & 128) != 0;
    q.ShankPct = 8 * ((p[1] >> 6) & 1) + (p[2] >> 5);
    q.SecantCal = SecantCalOfCode(p[2] & 31);
    q.D1 = W * DiameterPctOfCode(p[3] & 63) / 100.0f;
    q.TipMarkKind = 4 * (p[3] >> 6) + (p[4] >> 6);
    q.D2 = q.D1 * NoseEndPctOfCode(p[4] & 63) / 100.0f;
    q.D3 = W * DiameterPctOfCode(p[5] & 63) / 100.0f;
    q.NoseType = p[5] >> 6;
    q.BoatTailCal = BoatTailCalOfCode(p[6] & 31);
    q.RebatedTail = (p[6] & 32) != 0;
    q.SteppedBase = (p[6] & 64) != 0;
    q.NoseLine = (p[6] & 128) != 0;
    q.TipMarkPos = static_cast<float>((p[7] & 31) / 20.0 - 0.5);
    q.TipKind = p[7] >> 5;
    q.BearingCal = static_cast<float>(p[8] / 50.0);
    q.Groove1 = p[9];
    q.Groove2 = p[10];
    q.Groove3 = p[11];
    q.GrooveCtl = p[12];
}
