#pragma once
// The main window's print jobs: the program's one report system and its PDF renderer,
// prepared for each job from the printing options; the print area before a job prints;
// the pages of a view's job, which the view's page routine prints, and the pages of the
// trace-database records marked in the catalog; and the printer set-up.
#include "platform/report/ReportSystem.h"

#include <string>

class TMainForm;

class TMainPrintJobs {
public:
    explicit TMainPrintJobs(TMainForm& form) : form_(form) {}

    // Installs the printer of the marked records for the Tools item and the catalog.
    void InstallTraceFilePrinter();
    // Prepares a report system and its renderer for one job with that title.
    void SetupReportSystem(TReportSystem& system, TRenderPDF& pdf, const std::string& title);
    // The report system's events: the print area before a job prints, and a page of a
    // view's job of that kind (a TPrintJobKind), which the view's page routine prints.
    void ReportSystemMainBeforePrint(TBaseReport& report);
    void ReportSystemMainNewPage(TBaseReport& report, int kind);
    // A view's job, in the orientation of the printing options or on portrait paper.
    void RunPrintJob(int kind, const std::string& title);
    void RunPortraitPrintJob(int kind, const std::string& title);
    // Prints the marked records of the trace database, one per page.
    void PrintTraceFilePages();
    void PrinterSetup();
    // The report system every job runs through (tests choose its paper) and its renderer.
    TReportSystem& ReportSystem() { return ReportSystemMain; }
    TRenderPDF& RenderPDF() { return RvRenderPDFMain; }

private:
    // Runs the report system with the events of a view's job of that kind.
    void ExecutePrintJob(int kind);

    TMainForm& form_;
    TReportSystem ReportSystemMain;
    TRenderPDF RvRenderPDFMain;
};
