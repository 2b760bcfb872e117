#pragma once
// The library view's controls as a test reaches them: by the names they carry, as a user
// finds them on the window, since the view keeps them to itself.
#include "library/ui/SearchGrid.h"
#include "support/ControlByName.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

inline QPushButton* ViewButton(const QWidget* view, const char* name) {
    return Control<QPushButton>(*view, name);
}
// Search field k: 1..5 the pick fields (calibre, maker, body, tip, shape), 6..13 the
// Max and Min edits of the four quantities in turn.
inline QLineEdit* FieldEdit(const QWidget* view, int k) {
    static const char* const names[] = {"CalEdit",  "MfgEdit",  "BodyEdit", "TipEdit",  "ShapeEdit",
                                        "Max1Edit", "Min1Edit", "Max2Edit", "Min2Edit", "Max3Edit",
                                        "Min3Edit", "Max4Edit", "Min4Edit"};
    return Control<QLineEdit>(*view, names[k - 1]);
}
// The transfer buttons T1..T3 (n 1..3) and the print button (4).
inline QToolButton* SpeedButton(const QWidget* view, int n) {
    static const char* const names[] = {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4"};
    return Control<QToolButton>(*view, names[n - 1]);
}
inline QCheckBox* MagMultBox(const QWidget* view) {
    return Control<QCheckBox>(*view, "MagMultBox");
}
inline TSearchGrid* ResultGrid(const QWidget* view) {
    return Control<TSearchGrid>(*view, "SearchGrid");
}
// A label by its name: "Panel2" (the result panel), "SearchGridLabel", "lblDoppler",
// "CalLabel", "MaxMin1Label" ...
inline QLabel* ViewLabel(const QWidget* view, const char* name) {
    return Control<QLabel>(*view, name);
}
