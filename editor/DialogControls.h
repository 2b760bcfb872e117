#pragma once
// Small pieces the trace editor's dialogs build their controls from: a push button that
// does not take Enter for itself, and the two looks of a flat edit (idle in the window's
// colour, sunken in the active-edit colour while it is being edited).
#include <QRect>

class QLineEdit;
class QPushButton;
class QWidget;

QPushButton* DialogButton(QWidget* parent, const char* name, const char* caption, QRect place,
                          const char* hint = nullptr);
void SetIdleEditLook(QLineEdit* edit);
void SetActiveEditLook(QLineEdit* edit);
