#include "ExploreFixture.h"

#include "platform/Messages.h"
#include "shell/TraceWindow.h"

#include <QAction>
#include <QTest>

int TickHost::MessageDlg(const std::string& text, TMsgDlgType type, unsigned buttons, const std::string& caption) {
    return TMessageService::Instance().MessageDlg(text, type, buttons, caption);
}
void TickHost::BeginBusy(const std::string& caption) {
    if (onBusy) onBusy();
    TMessageService::Instance().BeginBusy(caption);
}
void TickHost::EndBusy(int minWaitMs) { TMessageService::Instance().EndBusy(minWaitMs); }
void TickHost::ProcessMessages() { TMessageService::Instance().ProcessMessages(); }

void ExploreTest::SetUp() {
    GraphTest::SetUp();
    SetHost(&ticks);
}

void ExploreTest::TearDown() {
    explore = nullptr;
    GraphTest::TearDown();
    SetHost(&TMessageService::Instance());
}

TTravisorForm* ExploreTest::OpenExplore() {
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->Item("ExploreTraces1")->trigger();
    explore = qobject_cast<TTravisorForm*>(form->View(TViewId::Explore));
    return explore;
}

void ExploreTest::TimerAt(std::uint32_t tick) {
    ticks.tick = tick;
    explore->TimerCalcDelayTimer();
}

std::string ExploreTest::EditOf(int t, int field) const {
    return TraceForms[static_cast<std::size_t>(t)] ? TraceForms[static_cast<std::size_t>(t)]->FieldText(field + 1)
                                                    : std::string();
}
