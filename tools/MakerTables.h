#pragma once
// The makers' own bullet tables (data/projectiles/: the open "projectiles" data set, the
// figures of the makers' pages in 2018) turned into rows of bullets.csv, so that the
// library's bullets can be made again from the tables, and the validator can hold a row to
// the table of its maker. The tables' own slips are mended here, each the same way every
// time (data/README.md lists them), or the bullet is left out with the reason.
#include "LibraryCsv.h"

#include <string>
#include <vector>

// Where the tables are published; a converted row names its table after it.
extern const char* const MakerTablesAddress;

// The field of a converted row that holds the line number, in product-lines.csv, of the row
// the bullet took; it is not written to bullets.csv.
extern const char* const ProductLineField;

// The headings of bullets.csv, in order.
extern const std::vector<std::string> BulletColumns;

// The rows of one maker's table `text` (named `name`, "sierra.csv", for the source and the
// messages), as bullets.csv rows of maker `maker` (its short code), each with the table's
// line as its Line; `lines` are the rows of product-lines.csv. A bullet that cannot be
// brought in (no weight, no G1, a coefficient the library refuses, the bulk pack of
// another row) is left out and named in `leftOut`. Throws std::runtime_error naming the
// table's line for a product line product-lines.csv does not know or bands it cannot read.
std::vector<TCsvRow> ConvertMakerTable(const std::string& text, const std::string& name, const std::string& maker,
                                       const std::vector<TCsvRow>& lines, std::vector<std::string>& leftOut);

// The converted rows of every bullet maker of `libraryFolder`/makers.csv that names a table
// in `tablesFolder`, makers in file order.
std::vector<TCsvRow> ConvertMakerTables(const std::string& libraryFolder, const std::string& tablesFolder,
                                        std::vector<std::string>& leftOut);

// The text of bullets.csv: the rows of other sources (makers without a table, and figures
// newer than a table's) first, then the converted rows that no other row replaces by its
// maker and symbol.
std::string BulletRowsText(const std::vector<TCsvRow>& otherRows, const std::vector<TCsvRow>& converted);
