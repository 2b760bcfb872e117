#pragma once
// The start of a widget test over a temporary program folder: the registry kept in the
// folder, the generated data files copied in, and every box answered by script.
#include "platform/Messages.h"
#include "support/TempFolder.h"

#include <QSettings>

inline void StartScriptedSession(const TempFolder& folder) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(folder.folder() + "registry"));
    folder.copyDataFiles(QM_PROGRAM_DIR);
    auto& m = TMessageService::Instance();
    SetHost(&m);
    m.SetScripted(true);
    m.ClearSuppressed();
    m.shownTexts.clear();
    m.scriptedAnswers.clear();
}
