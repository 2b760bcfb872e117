#pragma once
// A started main window over the generated drag tables, with trace windows and views
// that record what the central recalculation asks of them.
#include "ShellFixture.h"

#include <string>
#include <vector>

// A view that also records its redraws, colours and sight-unit changes.
class TRefreshRecordingView : public TRecordingView {
public:
    TRefreshRecordingView(TViewId id, TViewHost& host, bool* openFlag, std::vector<std::string>& log);
    void RefreshView(const TResultData& data) override;
    void ApplyColors() override;
    void SightUnitChanged() override;

    TResultData handed; // the record the last RefreshView handed the view

private:
    std::vector<std::string>& log_;
};

class RecalcTest : public ShellTest {
protected:
    void SetUp() override;
    // Starts the program with the recording views, puts the typical trace into the three
    // slots and opens the windows of the given traces.
    void StartWithTraces(std::initializer_list<int> open);
    // Opens every view of the View and Tools menus.
    void OpenAllViews();
    // The refresh calls logged since the last call.
    std::vector<std::string> Refreshes();
};
