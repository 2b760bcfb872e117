#pragma once
// What the two import dialogs (and other small fixed dialogs, such as the library's
// coefficient choice) share as forms: a fixed size, centred on the screen, an Arial font
// of their own pixel size, a title bar without border icons, a help context.
#include "platform/HelpContext.h"

class QDialog;
class QString;

void SetUpImportForm(QDialog& form, const QString& name, const QString& caption, THelpContext helpContext,
                     int fontPixels, int width, int height);
