#pragma once
// The bullet of the library view: in bullet mode a large drawing of a component bullet
// with its tip and body names, the coin at its scale, its length and an optional table of
// velocity-banded coefficients, above a text block with its data; in ammo mode the same
// drawing shows a load's bullet beside its case. The view decides what is selected and
// passes it in; the decoded records come from the library readers.
#include <string>

// Every length, weight and velocity is shown in the unit system `metric` names (the view's
// record holds it).

// Draws bullet record `selected` (nothing for 0 or less) with its text block; the match
// count of the last search is shown with it. A bullet file that cannot be opened shows
// "Error while opening bullet data" and draws nothing.
void DrawBulletRecord(int selected, int matchCount, bool metric);
// The drawing and, while "Multiple BC" is ticked, the table, of the bullet read last.
void DrawBulletPictures(int selected, bool metric);
// The bullet drawing of either mode for the profile in LibraryFiles.BulletProfile: frame, regular or
// special outline, names; in ammo mode also the length lines of the case legend.
void DrawBulletProfile(bool metric);
// Draws the table of the bullet shown while "Multiple BC" is ticked, erases it when the
// box was cleared.
void DrawBcTable(bool metric);
void DrawBulletLabels(bool metric);
void DrawBulletValues(int matchCount, bool metric);

// The narrowest a bullet is drawn in bullet mode: a diameter too small for the coin to
// stay under 380 units at any width, or of 0, stops the shrinking here.
inline constexpr int MinBulletWidthUnits = 4;
