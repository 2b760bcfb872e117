#pragma once
// The report system: one print job from set-up to the last page. It offers the output
// options its set-up allows, opens the chosen destination (the preview, the printer or a
// PDF file), and runs the page loop on it: the before-print event once, then the
// new-page event for the first page and again for every page a page routine starts.
// The before-print event may abort the job; for a preview or a printer it also runs once
// beforehand, on a canvas that draws nothing, so that an aborted job opens neither.
#include "ReportCanvas.h"

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <functional>
#include <optional>
#include <string>

class QPagedPaintDevice;
class QPrinter;

enum class TReportDest { rdPreview, rdPrinter, rdFile };

// What the output-options dialog offers, combined as a set.
enum TSystemSetup : unsigned {
    ssAllowSetup = 1u << 0,
    ssAllowCopies = 1u << 1,
    ssAllowCollate = 1u << 2,
    ssAllowDuplex = 1u << 3,
    ssAllowDestPreview = 1u << 4,
    ssAllowDestPrinter = 1u << 5,
    ssAllowDestFile = 1u << 6,
    ssAllowPrinterSetup = 1u << 7,
    ssAllowPreviewSetup = 1u << 8,
};

enum class TOrientation { poPortrait, poLandScape, poDefault };
enum class TRulerType { rtNone, rtBothIn, rtBothCm };

// The PDF renderer: its name in the output options and the document information. The
// file carries the title and the creator; the program keeps author, subject, key words
// and producer empty, and the file carries none of them.
struct TRenderPDF {
    std::string DisplayName = "Adobe Acrobat (PDF)";
    std::string FileExtension = "*.pdf";
    struct {
        std::string Title, Author, Subject, KeyWords, Creator, Producer;
    } DocInfo;
};

// Where a job goes, as the output options chose it.
struct TOutputChoice {
    TReportDest Dest = TReportDest::rdPreview;
    std::string FileName; // for rdFile, in the file system's own encoding
    int Copies = 1;
    bool Collate = false;
    bool Duplex = false;
};

class TReportSystem {
public:
    std::string TitleSetup = "Output Options";
    std::string TitleStatus = "Report Status";
    std::string TitlePreview = "Report Preview";
    std::string StatusFormat = "Generating page %p";
    std::string PrinterStatusFormat = "Printing page %p";
    std::string PrinterTitle = "Rave Report";
    int PreviewZoom = 100;
    TReportDest DefaultDest = TReportDest::rdPreview;
    unsigned SystemSetups = ssAllowSetup | ssAllowDestPreview | ssAllowDestPrinter | ssAllowDestFile;
    TOrientation Orientation = TOrientation::poDefault;
    TRulerType RulerType = TRulerType::rtBothIn;
    // The native output is off and files are written by this renderer.
    TRenderPDF* RenderObject = nullptr;
    // The paper; unset: the program printer's.
    std::optional<QPageSize> PageSize;

    std::function<void(TBaseReport&)> OnBeforePrint;
    std::function<void(TBaseReport&)> OnNewPage;

    // Runs the job: output options (when the set-up allows them), then the destination.
    // False when the user cancelled or the output could not be made (the user was told).
    bool Execute();
    // The page loop on a device that is ready to be painted on; false when the
    // before-print event aborted the job (no page was drawn).
    bool RunOn(QPagedPaintDevice& device);
    // Writes the job as a PDF file; false (with a message) when the file cannot be written,
    // and false without a file when the before-print event aborted the job.
    bool WritePdf(const std::string& fileName);
    // The before-print event on a canvas of the job's paper that draws nothing: false when
    // it aborts the job. Run before a preview or a printer is opened, so that an aborted
    // job shows no preview and sends nothing to the printer.
    bool BeforePrintAllows();
    // The page layout the job is printed with: the paper, the orientation, no margins
    // (positions count from the paper's corner).
    QPageLayout JobPageLayout() const;

    // Tests choose the destination here instead of in a dialog; false cancels the job.
    using TDestinationChooser = std::function<bool(TReportSystem&, TOutputChoice&)>;
    static void SetDestinationChooser(TDestinationChooser chooser);

    // The most pages one job makes: a page routine that never stops ends here.
    static constexpr int MaxPages = 2000;

private:
    // A document the printer makes, on paper or in a file, carries the job's title and the
    // PDF renderer's creator, as the file the renderer writes does.
    void NameDocument(QPrinter& printer) const;
    bool Preview();
    bool PrintOnPrinter(const TOutputChoice& choice);
};

// The program's printer: the one the print set-up dialog, the busy check and the jobs use.
QPrinter& ProgramPrinter();
// What the system says of the program's printer: whether it prints in the system's own
// format, and under which name. Empty means the printer's own answer; tests put the state
// of a machine with or without a printer.
struct TPrinterState {
    bool Native = false;
    QString Name;
};
using TPrinterStateReader = std::function<TPrinterState(const QPrinter&)>;
void SetPrinterStateReader(TPrinterStateReader reader);
// A job is being drawn on the program's printer right now. The printer's own state cannot
// say so: a document that failed to begin leaves it reading "active" for good.
bool ProgramPrinterPrinting();
// Ends the job on the program's printer: the running one stops after its current page, and
// a printer left "active" by a job that failed or could not be aborted is replaced by a
// fresh one with the same printer and paper, so that the next job can print.
void EndProgramPrinterJob();
