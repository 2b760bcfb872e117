// The Report view knows only its host: under a stand-in host, with no main window, it
// asks for the recalculation, the busy periods and the dialog placement through it.
#include "QtApp.h"
#include "StartState.h"

#include "core/ResultData.h"
#include "core/SharedState.h"
#include "core/ViewState.h"
#include "platform/Messages.h"
#include "platform/ShowModal.h"
#include "support/StandInViewHost.h"
#include "views/FrozenGrid.h"
#include "views/ReportForm.h"
#include "support/ControlByName.h"

#include <QDialog>
#include <QMenu>
#include <QToolButton>
#include <string>
#include <vector>

namespace {

class ReportHostTest : public QtTest {
protected:
    void SetUp() override {
        ResetToStartState();
        // The record in force once the state is reset: the host was built before, from
        // whatever the test that ran before left.
        host.record = CurrentResultData();
        SetHost(&TMessageService::Instance());
        TMessageService::Instance().SetScripted(true);
    }
    void TearDown() override {
        SetModalHandler({});
        ResetToStartState();
    }
    TStandInViewHost host;
};

TEST_F(ReportHostTest, BuildsAndRecalculatesThroughItsHost) {
    host.record.TraceOpen[2] = true;
    host.stale = true;
    TReportForm report(host);
    report.InitView();
    // Stale results are recalculated by the host; the grid is built inside one busy period.
    EXPECT_EQ(host.log, (std::vector<std::string>{"RecalcTraces", "BeginBusy", "EndBusy"}));
    EXPECT_EQ(report.ShownTrace(), 2);
    EXPECT_TRUE(ViewState.ReportOpen);
    EXPECT_EQ(Control<TFrozenGrid>(report, "StringGrid1")->Cell(0, 0), QString("Range"));

    host.log.clear();
    report.FormActivate();
    EXPECT_EQ(host.log, std::vector<std::string>{"RecalcIfStale"});
}

TEST_F(ReportHostTest, TheControlsDialogIsPlacedAgainstTheHostsFrame) {
    host.record.TraceOpen[1] = true;
    TReportForm report(host);
    report.InitView();
    QPoint placed;
    SetModalHandler([&](QDialog& dialog) {
        placed = dialog.pos();
        return static_cast<int>(QDialog::Rejected);
    });
    host.log.clear();
    Control<QToolButton>(report, "ControlsBtn")->click();
    EXPECT_EQ(placed, QPoint(100 + (800 - 460) / 2, 50 + 70));
    // A cancelled dialog leaves the grid alone.
    EXPECT_TRUE(host.log.empty());
}

TEST_F(ReportHostTest, ClosingWithNoTraceTellsTheHost) {
    TReportForm report(host);
    report.InitView();
    EXPECT_TRUE(report.Closed());
    EXPECT_EQ(host.log, std::vector<std::string>{"ViewClosed"});
}

} // namespace
