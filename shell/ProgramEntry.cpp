// What the program does before its message loop runs.
#include "ProgramEntry.h"

#include "MainForm.h"

#include "core/Constants.h"
#include "platform/Messages.h"

#include <QApplication>

TMainForm* StartProgram(const TRegisterViews& registerViews, const std::string& programFolder) {
    QApplication::setApplicationName(QString::fromLatin1(ApplicationTitle.data(), ApplicationTitle.size()));
    SetHost(&TMessageService::Instance());
    auto* mainForm = new TMainForm(programFolder);
    if (registerViews) registerViews(*mainForm);
    mainForm->Desktop().RestoreDesktop();
    return mainForm;
}
