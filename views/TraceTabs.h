#pragma once
// What the one-trace table views (the report and the zero chart) share: the tab set at
// their bottom with one tab per open trace, how it follows the open traces, and its
// colours; and the drop-down list of the range scale's increments that these views and
// their controls dialogs offer.
#include "core/ResultData.h"

#include <QColor>
#include <array>

class QComboBox;
class QHBoxLayout;
class QTabBar;
class QToolButton;
class QWidget;

// The first trace the record shows open, 0 when none is.
int FirstActiveTrace(const TResultData& data);

// A tab set at the bottom of a view.
QTabBar* NewTraceTabSet(QWidget* parent);
// The bottom of a one-trace table view: the tab set and, at its right, the panel with the
// "Controls", "Print" and "File" buttons, laid out in `Layout`.
struct TViewBottomBar {
    QTabBar* TabSet1;
    QWidget* Panel1;
    QToolButton* ControlsBtn;
    QToolButton* PrintBtn;
    QToolButton* FileBtn;
    QHBoxLayout* Layout;
};
TViewBottomBar NewViewBottomBar(QWidget* form);

// One tab "Trace n" per open trace; tabTrace gets the trace of each tab, traceTab the tab
// of each trace (-1 for a closed one). The tab of `shownTrace` is selected without
// signals; the caller then runs its tab handler.
void BuildTraceTabs(const TResultData& data, QTabBar* tabs, std::array<int, 3>& tabTrace,
                    std::array<int, 4>& traceTab, int shownTrace);
// Background and selected tab in the window colour, the other tabs in the edit colour;
// `sidePadding` pixels left and right of each tab's text.
void ColorTraceTabs(QTabBar* tabs, const QColor& window, const QColor& edit, int sidePadding = 10);

// The increments of the record's range scale, each followed by " Meters" or " Yards";
// `increment` outside 1..count becomes the largest, and its item is selected.
void FillIncrementList(const TResultData& data, QComboBox* list, int& increment);
