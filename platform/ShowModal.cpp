// Every modal dialog is shown here, so that a test can answer it.
#include "ShowModal.h"

#include <QDialog>

namespace {
TModalHandler modalHandler;
}

int ShowModal(QDialog& dialog) { return modalHandler ? modalHandler(dialog) : dialog.exec(); }

void SetModalHandler(TModalHandler handler) { modalHandler = std::move(handler); }
