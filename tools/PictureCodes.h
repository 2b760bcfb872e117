#pragma once
// The picture of a bullet and its tip and shape codes told from one source: the outline a
// bullet is drawn with follows from its codes (code-outlines.csv) unless its row names one,
// and whichever outline is drawn must show what the codes say, so that a hollow point is
// never drawn tipped nor a boat tail drawn on a flat base.
#include "LibraryCsv.h"
#include "library/LibraryRecords.h"

#include <string>
#include <vector>

// The outline of the first row of code-outlines.csv that fits the tip, body and shape names
// (a row's empty body fits every body); empty when none does.
std::string OutlineForCodes(const std::vector<TCsvRow>& codeOutlines, const std::string& tip,
                            const std::string& body, const std::string& shape);

// What the drawing of the profile bytes shows against the tip and shape names: the drawn tip
// and its line, the boat tail, and the nose. Empty when they agree, else what disagrees
// ("a hollow point drawn with a closed tip").
std::string PictureDisagreement(const TProfileBytes& profile, const std::string& tip, const std::string& shape);
