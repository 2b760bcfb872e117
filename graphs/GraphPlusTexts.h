#pragma once
// Graph Traces' texts of each result quantity: its tab, the chart's title and the left
// axis's title, on the range axis and on the time axis (where the time of flight's tab
// shows the range and the zero adjustment has no tab). One row per quantity, checked
// against the quantity count, so that a new quantity is named here by the compiler.
#include <string>

// The number of tabs, and of data grid columns, on either axis.
int GraphKindTabCount(bool rangeAxis);
const char* GraphKindTab(int kind, bool rangeAxis);
// "???" for a code outside the quantities.
std::string GraphKindTitle(int kind, bool rangeAxis);
// The left axis: the sight unit's symbol for a deflection shown as an angle and for the
// zero adjustment, else the quantity's unit written out in the unit system.
std::string GraphKindAxisTitle(int kind, bool rangeAxis, bool metric, bool metricRange, bool asAngle,
                               const std::string& sightUnitSymbol);
