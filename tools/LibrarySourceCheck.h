#pragma once
// The rules on the library's readable rows that the binary files cannot show: one row
// per maker's symbol, every figure of a load given, each load's calibre drawn with its case,
// 5.56x45mm NATO apart from .223 Remington, an estimated load coefficient that is its
// component bullet's, bands
// that fall, a source a reader can follow, figures a maker could publish for the calibre,
// a bullet's number, figures and bands as its maker's table gives them, no maker in the
// pick lists without rows, a picture that shows the codes, a coefficient the shape can have,
// no product line that no bullet takes, and no bullet that no calibre finds.
#include "LibraryCsv.h"

#include <string>
#include <vector>

// The coefficients a bullet or load can have: a light wadcutter's (Lapua's 83 gr .32, G1
// .029) to a .50 calibre match bullet's (G1 1.05 to 1.1).
constexpr double LowestBc = 0.02, HighestBc = 1.2;

// That range as the messages write it, "0.02..1.2".
std::string CoefficientRange();

struct TLibraryTables {
    std::vector<TCsvRow> Calibres, Makers, Loads, Bullets;
    // The makers' own bullet tables as bullets.csv rows, each naming its table and line and
    // the product-lines.csv row it took.
    std::vector<TCsvRow> MakerTables;
    std::vector<TCsvRow> ProductLines, Outlines, CodeOutlines;
};

// The tables of calibres.csv, makers.csv, loads.csv, bullets.csv, product-lines.csv,
// outlines.csv and code-outlines.csv in `folder`, and the makers' tables that makers.csv
// names, in the folder "projectiles" beside it.
TLibraryTables ReadLibraryTables(const std::string& folder);

// The problems found, each naming the file and line; empty when the rows are sound.
std::vector<std::string> CheckLibrarySources(const TLibraryTables& tables);
