#pragma once
// The Ammo/Bullet Data view's own state that lives for the whole run, beside the window:
// what the search asks for, which record each mode shows with the last search's match
// count, and the guards of its handlers. The search fields, the mode and the shown
// records survive closing and reopening the view; the transfer and the printed page read
// the shown record from here.
#include "library/LibrarySearch.h"

struct TAbDataState {
    // The mode: 1 factory loads, 2 component bullets.
    int AbLibraryMode = 1;
    // The fields, picked codes and picked calibre of both modes.
    TLibrarySearch Search;
    // Record number shown in ammo and in bullet mode; 0: none.
    int SelectedAmmoRecord = 0, SelectedBulletRecord = 0;
    // The matches of the last search that ran, drawn beside its record; -1: the calibre
    // has no load.
    int AbMatchCount = 0;
    // The check box's click handler does nothing while set (the view sets the box itself).
    bool AbSuppressBoxClick = true;
    // The "Press F1" line is still to be written (the first opening in a run).
    bool AbShowHelpHint = false;
    // A result-grid click is being handled.
    bool AbGridClickBusy = false;
    bool operator==(const TAbDataState&) const = default;
};
extern TAbDataState AbDataState;
