#include "RecalcFixture.h"

#include "core/SharedState.h"
#include "core/ViewState.h"
#include "core/DesktopSettings.h"
#include "core/ViewSettings.h"
#include "editor/TraceWindows.h"
#include "support/TypicalTrace.h"

#include <filesystem>

TRefreshRecordingView::TRefreshRecordingView(TViewId id, TViewHost& host, bool* openFlag,
                                             std::vector<std::string>& log)
    : TRecordingView(id, host, openFlag, log), log_(log) {}

void TRefreshRecordingView::RefreshView(const TResultData& data) {
    handed = data;
    log_.push_back(objectName().toStdString() + " RefreshView");
}
void TRefreshRecordingView::ApplyColors() { log_.push_back(objectName().toStdString() + " ApplyColors"); }
void TRefreshRecordingView::SightUnitChanged() {
    log_.push_back(objectName().toStdString() + " SightUnitChanged");
}

void RecalcTest::SetUp() {
    ShellTest::SetUp();
    folder.copyDataFiles(QM_PROGRAM_DIR);
}

void RecalcTest::StartWithTraces(std::initializer_list<int> open) {
    Start();
    InstallTraceWindows(*form);
    for (int i = 0; i < ViewCount; ++i) {
        const auto id = static_cast<TViewId>(i);
        form->RegisterView(id, [this, id](TViewHost& host) {
            return new TRefreshRecordingView(id, host, OpenFlagOf(id), viewLog);
        });
    }
    for (int t = 1; t <= 3; ++t) FillTypicalTrace(t);
    for (int t : open) form->OpenTraceWindow(t);
    Messages().shownTexts.clear();
}

void RecalcTest::OpenAllViews() {
    for (int i = 0; i < ViewCount; ++i) form->ViewCommand(static_cast<TViewId>(i));
    viewLog.clear();
    Messages().shownTexts.clear();
}

std::vector<std::string> RecalcTest::Refreshes() {
    std::vector<std::string> refreshes;
    for (const std::string& entry : viewLog)
        if (entry.find("RefreshView") != std::string::npos) refreshes.push_back(entry);
    viewLog.clear();
    return refreshes;
}
