// The main window's print jobs: preparing the report system, its two events, the pages
// of marked trace-database records and the printer set-up.
#include "MainPrintJobs.h"

#include "MainForm.h"
#include "PrintDispatch.h"
#include "PrintTracePage.h"

#include "core/DesktopSettings.h"
#include "core/GenRtn.h"
#include "core/SharedState.h"
#include "platform/ShowModal.h"
#include "tracefiles/TraceDatabase.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <memory>

bool ViewOfPrintJob(int kind, TViewId& id) {
    const TViewRow* row = ViewServing(&TViewRow::PrintJob, kind);
    if (row) id = row->Id;
    return row != nullptr;
}

namespace {

// One print of the marked records of the trace database, a record a page. Its place in
// the marked entries is its own: every page loop of the job (a preview draws it again as
// often as it repaints) starts at the first entry again.
class TTraceFileJob {
public:
    // Back to the first entry that names a record; false when none does.
    bool Restart() {
        entry_ = 0;
        SkipNonRecordEntries();
        return EntriesRemain();
    }
    // The page of the next record, and a new page while records remain.
    void PrintPage(TBaseReport& report) {
        SkipNonRecordEntries();
        if (!EntriesRemain()) return;
        report.ResetLineCount();
        PrintPageTitle(report, "Trace Data");
        report.Println(" ");
        report.AdjustLine();
        report.ClearTabs();
        report.SetFont(PrintFontName, 11);
        report.AdjustLine();
        LoadTrace(0, StrToIntDef(TrimBlanks(TraceFileState.MarkedTraceRecords[entry_]), 0));
        PrintTracePage(report, 0, PrintJobState.PrintArea, {.TraceFileParts = true});
        ++entry_;
        SkipNonRecordEntries();
        if (EntriesRemain()) report.NewPage();
    }

private:
    // A marked entry that names a record of the database. Any other entry is skipped:
    // loading it would change nothing and print whatever slot 0 held before.
    static bool IsRecordEntry(std::size_t index) {
        const int recno = StrToIntDef(TrimBlanks(TraceFileState.MarkedTraceRecords[index]), 0);
        return recno >= 1 && recno <= TraceFileState.TraceFileRecordCount;
    }
    // Moves to the next entry that names a record (or past the end).
    void SkipNonRecordEntries() {
        while (EntriesRemain() && !IsRecordEntry(entry_)) ++entry_;
    }
    bool EntriesRemain() const { return entry_ < TraceFileState.MarkedTraceRecords.size(); }

    std::size_t entry_ = 0;
};

} // namespace

void TMainPrintJobs::InstallTraceFilePrinter() {
    // The Tools item and the catalog's "Print selected record" print through the window of the run.
    form_.TraceFileMenu().SetTraceFilePrinter([] {
        if (MainForm) MainForm->PrintJobs().PrintTraceFilePages();
    });
}

void TMainPrintJobs::SetupReportSystem(TReportSystem& system, TRenderPDF& pdf, const std::string& title) {
    const std::string t = TrimBlanks(title);
    system.RenderObject = &pdf;
    pdf.DocInfo.Title = t;
    pdf.DocInfo.Creator = "Quillmark";
    pdf.DocInfo.Author = pdf.DocInfo.Subject = pdf.DocInfo.KeyWords = pdf.DocInfo.Producer = "";
    system.RulerType = SharedState.MetricUnits ? TRulerType::rtBothCm : TRulerType::rtBothIn;
    const TOrientation stored = DesktopSettings.PrintPortrait ? TOrientation::poPortrait : TOrientation::poLandScape;
    const unsigned full = ssAllowSetup | ssAllowCopies | ssAllowCollate | ssAllowDuplex | ssAllowDestPreview |
                          ssAllowDestPrinter | ssAllowDestFile | ssAllowPrinterSetup;
    system.DefaultDest = DesktopSettings.PrintPreview ? TReportDest::rdPreview : TReportDest::rdPrinter;
    if (DesktopSettings.PrintAllowSetup) {
        system.SystemSetups = full;
        system.Orientation = TOrientation::poDefault;
    } else {
        system.SystemSetups =
            DesktopSettings.PrintPreview ? (ssAllowDestPreview | ssAllowDestPrinter | ssAllowDestFile) : unsigned(ssAllowDestPrinter);
        system.Orientation = stored;
    }
    system.PrinterTitle = system.TitleSetup = system.TitleStatus = system.TitlePreview = t;
}

void TMainPrintJobs::ReportSystemMainBeforePrint(TBaseReport& report) {
    report.SetMargins(DesktopSettings.PrintMargins[0] / 100.0, DesktopSettings.PrintMargins[1] / 100.0, DesktopSettings.PrintMargins[2] / 100.0,
                      DesktopSettings.PrintMargins[3] / 100.0);
    const double w = report.PageWidth(), h = report.PageHeight();
    PrintJobState.PrintArea.Top = report.MarginTop();
    PrintJobState.PrintArea.CenterX = w / 2 + (report.MarginLeft() - report.MarginRight()) / 2;
    PrintJobState.PrintArea.Width = w - report.MarginLeft() - report.MarginRight();
    PrintJobState.PrintArea.Bottom = h - report.MarginBottom();
}

void TMainPrintJobs::ReportSystemMainNewPage(TBaseReport& report, int kind) {
    TViewId id;
    if (ViewOfPrintJob(kind, id))
        if (TViewForm* view = form_.View(id)) view->PrintPage(report);
}

void TMainPrintJobs::PrintTraceFilePages() {
    if (TraceFileState.TraceFileRecordCount <= 0 || TraceFileState.MarkedTraceRecords.empty()) return;
    // The job outlives this call in the report system's events, which own it.
    const auto job = std::make_shared<TTraceFileJob>();
    if (!job->Restart()) return; // nothing but entries that name no record: no empty page
    SetupReportSystem(ReportSystemMain, RvRenderPDFMain, "Print Trace Data");
    ReportSystemMain.OnBeforePrint = [this, job](TBaseReport& report) {
        ReportSystemMainBeforePrint(report);
        job->Restart();
    };
    ReportSystemMain.OnNewPage = [job](TBaseReport& report) { job->PrintPage(report); };
    ReportSystemMain.Execute();
}

void TMainPrintJobs::RunPrintJob(int kind, const std::string& title) {
    SetupReportSystem(ReportSystemMain, RvRenderPDFMain, title);
    ExecutePrintJob(kind);
}

void TMainPrintJobs::RunPortraitPrintJob(int kind, const std::string& title) {
    SetupReportSystem(ReportSystemMain, RvRenderPDFMain, title);
    ReportSystemMain.Orientation = TOrientation::poPortrait;
    ExecutePrintJob(kind);
}

void TMainPrintJobs::ExecutePrintJob(int kind) {
    // The page event carries the job's kind, so that every page of the job goes to its view.
    ReportSystemMain.OnBeforePrint = [this](TBaseReport& report) { ReportSystemMainBeforePrint(report); };
    ReportSystemMain.OnNewPage = [this, kind](TBaseReport& report) { ReportSystemMainNewPage(report, kind); };
    ReportSystemMain.Execute();
}

void TMainPrintJobs::PrinterSetup() {
    form_.FocusTmpPanelAndWait();
    QPrinter& printer = ProgramPrinter();
    printer.setPrinterName(printer.printerName());
    QPageSetupDialog PrinterSetupDialog1(&printer, &form_);
    PrinterSetupDialog1.setObjectName("PrinterSetupDialog1");
    ShowModal(PrinterSetupDialog1);
}
