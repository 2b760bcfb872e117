#pragma once
// The locked-zeros question of the Explore window: shall every explored trace get the
// zeroed range being set? Asked through the shell, which shows the trace editor's notice.
class QWidget;

// True for "Yes"; `dontShowAgain` reports the notice's box. Anchored at the bottom right
// of the view's place in the main window.
bool ExploreAskLockedZeros(QWidget* view, bool& dontShowAgain);
