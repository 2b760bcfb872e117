#pragma once
// Every modal dialog of the program is shown through here, so that a test can answer a
// dialog instead of waiting for a user.
#include <functional>

class QDialog;

// Shows the dialog modally and returns its result.
int ShowModal(QDialog& dialog);

// Tests install a handler that plays the user's part and returns the result; an empty
// handler shows dialogs for real again.
using TModalHandler = std::function<int(QDialog&)>;
void SetModalHandler(TModalHandler handler);
