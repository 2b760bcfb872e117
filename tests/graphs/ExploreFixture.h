#pragma once
// The Explore window over the program of the graph tests, with a tick count the test
// sets: the delayed recalculation is driven by calling the timer's routine at chosen
// ticks instead of waiting for it.
#include "GraphFixture.h"
#include "graphs/TravisorForm.h"

#include "core/Host.h"

#include <cstdint>
#include <functional>

// The message service with a scripted tick count; the recalculations are counted by
// the single-trace passes they make.
class TickHost : public THost {
public:
    int MessageDlg(const std::string& text, TMsgDlgType type, unsigned buttons, const std::string& caption) override;
    void BeginBusy(const std::string& caption) override;
    void EndBusy(int minWaitMs) override;
    void ProcessMessages() override;
    std::uint32_t TickCount() override { return tick; }
    void Beep() override {}
    std::uint32_t tick = 100000;
    // Called at every busy period's start: every computation of the engine begins one,
    // so that a test sees the program's state while the engine runs.
    std::function<void()> onBusy;
};

class ExploreTest : public GraphTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Opens the window through its View-menu item.
    TTravisorForm* OpenExplore();
    // Runs the timer's routine `at` the given tick.
    void TimerAt(std::uint32_t tick);
    // The text of field n (record field) of trace t's window.
    std::string EditOf(int t, int field) const;
    // The window's control of that object name.
    template <class T>
    T* Control(const char* name) const {
        return explore->findChild<T*>(name);
    }

    TickHost ticks;
    TTravisorForm* explore = nullptr;
};
