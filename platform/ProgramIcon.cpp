// Puts the program's icon on every window and dialog.
#include "ProgramIcon.h"

#include "Glyphs.h"

QIcon ProgramIcon() {
    return DrawnIcon(QStringLiteral(":/Quillmark.svg"), {16, 20, 24, 32, 48, 64, 128, 256});
}
