#pragma once
// Turns the readable outline of a bullet (data/library/outlines.csv) into its 13 profile
// bytes: each field takes the code whose decoding lies nearest to the wanted value.
#include "library/LibraryRecords.h"

#include <string>

struct TOutline {
    std::string Id;
    std::string Nose;     // "none", "ogive", "cone", "stepcone"; special: "ball", "twoballs", "sabot"
    double OgiveCal = 0;  // ogive radius, multiples of the nose-base diameter
    double SecantCal = 0; // 0: tangent ogive
    double NoseBasePct = 100, MeplatPct = 10, TailPct = 100; // D1 % of W, D2 % of D1, D3 % of W
    double BoatTailCal = 0, BearingCal = 1;                  // multiples of W
    double LengthCal = 0; // whole length in calibres, for the drawn width (0: from the parts)
    int TipKind = 0, MarkKind = 0;
    double MarkPos = 0.5; // depth of the marking below the nose's end, multiples of D1
    bool Hatched = false, Rebated = false, SteppedBase = false, NoseLine = false;
    int ShankPct = 0;
    int Groove[3] = {0, 0, 0};
    int GrooveCtl = 0;
};

// The nearest code of a decoding over codes 0..last.
int NearestCode(float (*decode)(int), int last, double wanted);
// The profile bytes of an outline.
TProfileBytes EncodeOutline(const TOutline& outline);
// A groove byte from its readable form "kind:pos:width" (kind 0..3, pos 0..7 or, for the
// marks of kinds 0 and 1, 0..63, width 0..7), "" for none.
int GrooveByte(const std::string& text);
