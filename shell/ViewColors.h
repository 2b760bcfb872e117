#pragma once
// Recolours the main window, the open trace windows and the open views after a change of
// the colour settings.
void ApplyColorsToViews();
