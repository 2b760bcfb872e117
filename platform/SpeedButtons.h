#pragma once
// The flat buttons and plain panels the views' button bars are made of, named after
// their controls so that tests find them.
class QIcon;
class QLabel;
class QToolButton;
class QWidget;

// A flat button with its caption and hint (the caption is the hint when none is given).
QToolButton* NewSpeedButton(QWidget* parent, const char* name, const char* hint,
                            const char* caption = nullptr);
// A flat button that shows a glyph and names what it does in its hint only.
QToolButton* NewGlyphButton(QWidget* parent, const char* name, const char* hint, const QIcon& glyph);
QWidget* NewPanel(QWidget* parent, const char* name);
// A sunken box that shows a value, as the controls dialogs show the start and end of a span.
QLabel* NewBoxPanel(QWidget* parent, const char* name);
