#pragma once
// What the library view's pick lists hand back, and the diameter range a calibre picked
// in bullet mode gives the search. Qt-free: the list window and the view show what these
// hold.
#include "core/ShortString.h"

#include <string>

// The item accepted in a pick list: its text, cut to 25 characters, and its code (a
// calibre number, or a maker, body, tip or shape code; 0 for "*").
struct TPickedItem {
    ShortString<25> Text;
    int Code = 0;
};

// The bullet-diameter range of a picked calibre in the display unit: the calibre's
// bullet diameter from its case record, and the texts the Max and Min diameter fields
// take (inches +/- 0.001 with 3 decimals, or millimetres +/- 0.03 with 2).
struct TCalibreDiaRange {
    // False when the case record cannot be read or holds no diameter: the search's
    // diameter range is then left as it is, rather than set from another calibre's record.
    bool Found = false;
    float Dia = 0;
    std::string MaxText, MinText;
    bool HandgunBullets = false; // a handgun or rimfire calibre: the search finds handgun bullets only
};
TCalibreDiaRange CalibreDiaRange(int calibreNo, bool metric);
