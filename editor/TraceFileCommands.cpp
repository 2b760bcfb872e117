// The trace window's File menu: loading a trace from the trace database through the
// catalog, saving it there, and the default trace.
#include "TraceForm.h"
#include "TraceWindows.h"

#include "core/Constants.h"
#include "core/DesktopSettings.h"
#include "core/DragTables.h"
#include "core/GenRtn.h"
#include "core/Host.h"
#include "core/SharedState.h"
#include "platform/HelpContext.h"
#include "platform/Messages.h"
#include "tracefiles/DefaultTrace.h"
#include "tracefiles/FileHelpers.h"
#include "tracefiles/TraceDatabase.h"
#include "tracefiles/ui/TraceCatalog.h"

#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

namespace {
std::string Crlf() { return std::string(CrLf); }
} // namespace

void TTraceForm::ShowCatalogDialog(const std::string& caption) {
    SharedState.DialogTrace = TraceNo;
    const TTraceWindowHost* host = TraceWindowHost();
    const QRect main = host ? host->FrameRect() : window()->frameGeometry();
    ShowTraceCatalog(this, cmLoad, caption, 45_help, DesktopSettings.ShowHints, main.top(), main.left());
}

void TTraceForm::RefreshFromRecord() {
    const int t = TraceNo;
    TTraceInputRec& rec = SharedState.TraceInputs[t];
    for (int n = fn::TraceName; n <= fn::LastRecordField; ++n) Edit(n)->setText(FromAnsi(rec[n - 1].str()));
    Edit(fn::FindText)->setText(ListBox1->item(SharedState.TraceFindModes[t])->text());
    ApplyFindMode();
    ShowZeroOffsetInFind();
    ShowBCAndDragTable();
    ApplySightUnit();
    ShowSpinDriftPanels();
    SpeedButton3->setText(FromAnsi(FitDragTableCaption(rec[tf::DragTableName].str())));
    ApplyDragTableLimits(rec[tf::DragTableName].str());
    if (SharedState.ErrorCode > 0 && DragTableCount() > 0) {
        const std::string first = DragTableRegistry.DragTables[0].TableName;
        Host().MessageDlg("The " + rec[tf::DragTableName].str() + " drag table was not in the" + Crlf() +
                              "program directory at startup.  The " + first + Crlf() +
                              "drag table will be used instead.",
                          TMsgDlgType::mtError, mbOK);
        rec[tf::DragTableName] = LeftText(first, 20);
        SpeedButton3->setText(FromAnsi(FitDragTableCaption(rec[tf::DragTableName].str())));
        // The limits are those of the table the trace now uses.
        ApplyDragTableLimits(rec[tf::DragTableName].str());
    }
    SharedState.TraceNeedsRecalc[t] = 1;
}

void TTraceForm::Load1Click() {
    if (!TraceFileCommandMayStart() || !EnsureTraceFile()) return;
    SharedState.ErrorCode = 0;
    ShowCatalogDialog("Load Data For Trace " + std::to_string(TraceNo));
    if (SharedState.ErrorCode == 0) RefreshFromRecord();
    Host().EndBusy(0);
}

void TTraceForm::Save1Click() {
    if (!TraceFileCommandMayStart()) return;
    if (TrimBlanks(SharedState.TraceInputs[TraceNo][tf::TraceName].str()).empty()) {
        Host().MessageDlg("Can not save a trace that does not" + Crlf() + "have a name.  Give the tarce a name.",
                          TMsgDlgType::mtError, mbOK);
        return;
    }
    if (!EnsureTraceFile()) return;
    Host().BeginBusy("Saving Trace...");
    SaveTrace(TraceNo, smAsk);
    Host().EndBusy(500);
    if (SharedState.ErrorCode > 0)
        Host().MessageDlg("Could not save Trace.  Disk" + Crlf() + "may be write protected or full." + Crlf() +
                              "Or the file may be set to read only.",
                          TMsgDlgType::mtError, mbOK);
}

void TTraceForm::NewtraceClick() {
    if (!TraceFileCommandMayStart()) return;
    if (!LoadDefaultTrace(TraceNo)) {
        Host().MessageDlg("Could not find defautl trace file." + Crlf() + "Set a trace as the default.",
                          TMsgDlgType::mtError, mbOK);
        return;
    }
    RefreshFromRecord();
    Host().EndBusy(0);
}

void TTraceForm::SettraceClick() {
    if (!TraceFileCommandMayStart()) return;
    if (SaveDefaultTrace(TraceNo))
        Host().MessageDlg("Current Trace saved as the New (default trace)", TMsgDlgType::mtInformation, mbOK);
}
