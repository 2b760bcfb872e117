#pragma once
// The shape parameters of a bullet outline as its 13 profile bytes encode them: nose,
// body, boat tail, grooves, tip and tip marking, in multiples of the drawn diameter W.
#include "LibraryRecords.h"

#include <cstdint>

struct TProfileParams {
    float OgiveCal = 0.5f; // ogive radius in multiples of D1
    bool Hatched = false;
    int ShankPct = 0;      // 0..15: ShankPct x 2 % of the bearing lies below the grooves
    float SecantCal = 0;   // below 0.05 the ogive is tangent
    float D1 = 0;          // diameter at the nose base, units
    int TipMarkKind = 0;   // 0..15
    float D2 = 0;          // diameter at the nose's end, units
    float D3 = 0;          // diameter at the base of the boat tail, units
    int NoseType = 0;      // 0 none, 1 ogive, 2 cone, 3 cone with a step
    float BoatTailCal = 0; // boat-tail length in multiples of W
    bool RebatedTail = false, SteppedBase = false, NoseLine = false;
    float TipMarkPos = 0; // depth of the marking below the nose's end, multiples of D1
    int TipKind = 0;      // 0..7
    float BearingCal = 0; // bearing length in multiples of W
    std::uint8_t Groove1 = 0, Groove2 = 0, Groove3 = 0, GrooveCtl = 0;
    bool operator==(const TProfileParams&) const = default;
};

// The drawn diameter in units that profile byte 1 asks for, before the view's limits.
int ProfileDrawWidth(const TProfileBytes& p);

// Decodes the bytes for a bullet drawn W units wide into `params`. A first byte of 128 or
// more (a special outline) leaves OgiveCal as it was.
void DecodeProfileBytes(const TProfileBytes& p, float W, TProfileParams& params);

// The single-field decodings, by code, shared with the encoder of the library's files.
float OgiveCalOfCode(int x);    // x 0..127
float SecantCalOfCode(int x);   // x 0..31
float DiameterPctOfCode(int x); // D1 and D3 in % of W, x 0..63
float NoseEndPctOfCode(int x);  // D2 in % of D1, x 0..63
float BoatTailCalOfCode(int x); // x 0..31
