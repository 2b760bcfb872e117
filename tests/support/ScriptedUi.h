#pragma once
// What every test of the program's windows starts from: the registry and the data files
// in a temporary folder, every message box answered by script and every modal dialog
// handed to the test's answer (by default Cancel). Header only: the support library
// itself stays Qt-free.
#include "platform/Messages.h"
#include "platform/ShowModal.h"
#include "support/TempFolder.h"

#include <QDialog>
#include <QSettings>
#include <functional>

inline void StartScriptedUi(TempFolder& folder, const char* programDir, std::function<int(QDialog&)>& answerDialog) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(folder.folder() + "registry"));
    folder.copyDataFiles(programDir);
    auto& m = TMessageService::Instance();
    SetHost(&m);
    m.SetScripted(true);
    m.ClearSuppressed();
    m.shownTexts.clear();
    m.scriptedAnswers.clear();
    answerDialog = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
    SetModalHandler([&answerDialog](QDialog& dialog) { return answerDialog(dialog); });
}
