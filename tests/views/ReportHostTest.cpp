// The Report view knows only its host: under a stand-in host, with no main window, it
// asks for the recalculation, the busy periods and the dialog placement through it.
#include "QtApp.h"
#include "StartState.h"

#include "core/SharedState.h"
#include "core/ViewState.h"
#include "platform/Messages.h"
#include "platform/ShowModal.h"
#include "views/FrozenGrid.h"
#include "views/ReportForm.h"

#include <QDialog>
#include <QMenu>
#include <QToolButton>
#include <string>
#include <vector>

namespace {

class TStandInHost : public TViewHost {
public:
    void RecalcTraces() override { log.push_back("RecalcTraces"); }
    bool RecalcIfStale() override {
        log.push_back("RecalcIfStale");
        return false;
    }
    void FocusTmpPanel() override { log.push_back("FocusTmpPanel"); }
    void BeginBusy(const std::string&) override { log.push_back("BeginBusy"); }
    void EndBusy(double) override { log.push_back("EndBusy"); }
    QMenu* SharedPopupMenu() const override { return nullptr; }
    QRect FrameRect() const override { return {100, 50, 800, 600}; }
    QWidget* DialogOwner() override { return nullptr; }
    void ShowHelp(THelpContext context) override {
        log.push_back("ShowHelp " + std::to_string(context.Value()));
    }
    void ViewClosed(TViewForm&) override { log.push_back("ViewClosed"); }
    void RunPrintJob(int kind, const std::string&) override { log.push_back("RunPrintJob " + std::to_string(kind)); }
    void PrintTracePage(TBaseReport&, int, const TPrintArea&) override { log.push_back("PrintTracePage"); }
    void PopupSaveMenu(int source, const QPoint&) override { log.push_back("PopupSaveMenu " + std::to_string(source)); }
    std::string AskExcelFileName(const std::string&) override { return {}; }
    void WriteTraceSheetHeader(TXlsWorkbook&, int, int) override { log.push_back("WriteTraceSheetHeader"); }
    void PrinterSetup() override { log.push_back("PrinterSetup"); }
    std::vector<std::string> log;
};

class ReportHostTest : public QtTest {
protected:
    void SetUp() override {
        ResetToStartState();
        SetHost(&TMessageService::Instance());
        TMessageService::Instance().SetScripted(true);
    }
    void TearDown() override {
        SetModalHandler({});
        ResetToStartState();
    }
    TStandInHost host;
};

TEST_F(ReportHostTest, BuildsAndRecalculatesThroughItsHost) {
    TraceActive[2] = true;
    ResultsStale = 1;
    TReportForm report(host);
    report.InitView();
    // Stale results are recalculated by the host; the grid is built inside one busy period.
    EXPECT_EQ(host.log, (std::vector<std::string>{"RecalcTraces", "BeginBusy", "EndBusy"}));
    EXPECT_EQ(report.ShownTrace, 2);
    EXPECT_TRUE(ReportOpen);
    EXPECT_EQ(report.StringGrid1->Cell(0, 0), QString("Range"));

    host.log.clear();
    report.FormActivate();
    EXPECT_EQ(host.log, std::vector<std::string>{"RecalcIfStale"});
}

TEST_F(ReportHostTest, TheControlsDialogIsPlacedAgainstTheHostsFrame) {
    TraceActive[1] = true;
    ResultsStale = 0;
    TReportForm report(host);
    report.InitView();
    QPoint placed;
    SetModalHandler([&](QDialog& dialog) {
        placed = dialog.pos();
        return static_cast<int>(QDialog::Rejected);
    });
    host.log.clear();
    report.ControlsBtn->click();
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
