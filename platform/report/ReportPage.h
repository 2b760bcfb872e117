#pragma once
// What every printed page of the program does alike: the heading at the top of the print
// area and the alternating shade of table rows.
#include "ReportCanvas.h"

// The page heading in 20 pt bold navy, centred on the print area at its top; the line is ended.
void PrintPageHeading(TBaseReport& report);
// The title block of a view's first page, after a thin black pen: the page heading, then
// `title` in 18 pt black centred on the print area; the caller ends the line.
void PrintPageTitle(TBaseReport& report, const std::string& title);
// Sets the tab shade of the next table row (by the banding colour when the toggle is
// set, none otherwise) and flips the toggle; returns its new value.
bool ToggleBandShade(TBaseReport& report, bool& toggle);
