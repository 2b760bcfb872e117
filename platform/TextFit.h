#pragma once
// Sizes that follow the font: a control laid out in pixels for one font is widened to
// what its texts need in the font it is shown with, so that no text is cut.
class QListWidget;

// Sizes the list to show every item whole without scroll bars, keeping its top left
// corner; never smaller than the designed size.
void FitListToItems(QListWidget* list, int minWidth, int minHeight);
