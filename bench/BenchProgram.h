#pragma once
// The program as the view benchmarks drive it: the main window on a temporary copy of the
// program folder, with every message box answered by script, so that a benchmark measures
// a view's own work and never waits for a box.
#include "core/Host.h"
#include "platform/Messages.h"
#include "shell/MainForm.h"
#include "support/TempFolder.h"

#include <QTest>
#include <string>

struct TBenchProgram {
    TBenchProgram() : form(Prepare(folder)) {}
    // Shows the frame at the given size; false when it was never exposed, and the
    // benchmark has nothing to measure.
    bool Show(int width, int height) {
        form.resize(width, height);
        form.show();
        return QTest::qWaitForWindowExposed(&form);
    }
    TempFolder folder;
    TMainForm form;

private:
    // Runs before the main window exists: it reads the program folder as it starts.
    static std::string Prepare(TempFolder& folder) {
        folder.copyDataFiles(QM_PROGRAM_DIR);
        auto& messages = TMessageService::Instance();
        messages.SetScripted(true);
        SetHost(&messages);
        return folder.folder();
    }
};
