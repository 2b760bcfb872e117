#pragma once
// The bullet of the library view: in bullet mode a large drawing of a component bullet
// with its tip and body names, the coin at its scale, its length and an optional table of
// velocity-banded coefficients, above a text block with its data; in ammo mode the same
// drawing shows a load's bullet beside its case. The view decides what is selected and
// passes it in with the context to draw in; the routines that read a record from the
// library files hand the decoded record (`shown`) to the ones that draw it.
#include <string>

struct TDrawContext;
struct TLibraryFiles;

// Every length, weight and velocity is shown in the unit system `metric` names (the view's
// record holds it).

// Draws bullet record `selected` (nothing for 0 or less) with its text block; the match
// count of the last search is shown with it. A bullet file that cannot be opened shows
// "Error while opening bullet data" and draws nothing.
void DrawBulletRecord(TDrawContext& dc, int selected, int matchCount, bool metric);
// The drawing and, while "Multiple BC" is ticked, the table, of the bullet read last
// (its profile and velocity bands are read first).
void DrawBulletPictures(TDrawContext& dc, int selected, bool metric);
// The bullet drawing of either mode for the record's profile (`BulletProfile`): frame,
// regular or special outline, names; in ammo mode also the length lines of the case
// legend.
void DrawBulletProfile(TDrawContext& dc, const TLibraryFiles& shown, bool metric);
// Draws the table of the record's bullet while "Multiple BC" is ticked, erases it when
// the box was cleared.
void DrawBcTable(TDrawContext& dc, const TLibraryFiles& shown, bool metric);
void DrawBulletLabels(TDrawContext& dc, bool metric);
// The record's values in the text block, its style name read before.
void DrawBulletValues(TDrawContext& dc, const TLibraryFiles& shown, int matchCount, bool metric);

// The narrowest a bullet is drawn in bullet mode: a diameter too small for the coin to
// stay under 380 units at any width, or of 0, stops the shrinking here.
inline constexpr int MinBulletWidthUnits = 4;
