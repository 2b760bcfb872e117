#pragma once
// The hint switch of a window: with it off, no tooltip of the window or of its controls
// is shown.
class QWidget;

void SetShowHint(QWidget* widget, bool show);
bool ShowHintOf(const QWidget* widget);
