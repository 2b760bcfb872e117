#pragma once
// A factory load in the library view: a scaled side view of its calibre's case with
// dimension lines, arrowheads and the letters A to I, a legend with the calibre name, the
// bullet diameter and the value of every letter drawn, the load's bullet beside the case
// (in the case's scale or magnified), and a text block with the load's data. The view
// decides which load is shown and passes it in with the context to draw in; the
// routines that read a record from the library files hand the decoded record (`shown`)
// to the ones that draw it.
#include <array>
#include <string>

struct TDrawContext;
struct TLibraryFiles;

// Every length, weight, velocity and energy is shown in the unit system `metric` names
// (the view's record holds it).

// Draws load record `selected` (nothing for 0 or less). `matchCount` is the last search's
// count, `calibreSearchText` its calibre text (empty or "*..." for any calibre), which
// picks the calibre name shown among the synonyms. A load file that cannot be opened
// shows "Error while opening load data" and draws nothing.
void DrawAmmoRecord(TDrawContext& dc, int selected, int matchCount, const std::string& calibreSearchText, bool metric);
// The case and bullet of the load read last, each only when it is not on the canvas yet
// (the case per calibre, the bullet per load, always when magnified).
void DrawCaseAndBullet(TDrawContext& dc, int selected, const std::string& calibreSearchText, bool metric);
void DrawLoadLabels(TDrawContext& dc, bool metric);
// The record's values in the text block, its style name read before.
void DrawLoadValues(TDrawContext& dc, const TLibraryFiles& shown, int matchCount, bool metric);
// The name of the load's calibre into ShownCalibreName: its first name, or with a search
// text the synonym that matches it (the chain's last name when none does).
void FindCalibreName(const std::string& calibreSearchText);

// ---- The case drawing's state, kept for the legend and for inspection ----
struct TCasePoint {
    int x = 0, y = 0;
    bool operator==(const TCasePoint&) const = default;
};
struct TCaseDrawingState {
    // The right and left halves of the outline, base centre (0) to mouth centre (13).
    std::array<TCasePoint, 14> CaseOutlineR{}, CaseOutlineL{};
    int CaseBaseY = 299;                      // the base line
    bool NoRoomForD = false;                  // a short-bodied long case leaves no room for the letter D
    int DimLevel = 0;                         // dimension columns used
    std::array<int, 10> DimLetterShown{};     // [1..9] = A..I drawn
    std::array<float, 10> CaseLetterValues{}; // [1..9] inches
    bool operator==(const TCaseDrawingState&) const = default;
};
extern TCaseDrawingState CaseDrawingState;
