// The printing helpers shared by the printed views.
#include "PrintDispatch.h"

#include "core/Constants.h"
#include "core/DesktopSettings.h"
#include "core/GenRtn.h"
#include "core/Host.h"
#include "core/SharedState.h"
#include "platform/report/ReportSystem.h"

#include <QFont>
#include <QFontInfo>
#include <QPrinter>

int PrintJobKind = 0;
int PrintCounter = 0;
TPrintArea PrintArea;
bool TraceFilePrinting = false;
bool ReportOutput = false;

namespace {

bool ProgramPrinterBusy() { return ProgramPrinter().printerState() == QPrinter::Active; }

TPrinterBusyProbe printerBusy = &ProgramPrinterBusy;

// Makes the printer object read the current printer's settings again.
void ReselectPrinter() {
    QPrinter& printer = ProgramPrinter();
    printer.setPrinterName(printer.printerName());
}

} // namespace

void SetPrinterBusyProbe(TPrinterBusyProbe probe) { printerBusy = probe ? probe : &ProgramPrinterBusy; }

std::string PrintHeadingText() {
    return TrimBlanks(UseCustomHeading ? CustomPrintHeading.str() : std::string(ProductName));
}

void PrintPageHeading(TBaseReport& report) {
    report.SetFont(PrintFontName, 20);
    report.AdjustLine();
    report.SetYPos(PrintArea.Top);
    report.SetBold(true);
    report.SetFontColor(PrintNavy);
    report.PrintCenter(PrintHeadingText(), PrintArea.CenterX);
    report.Println(" ");
}

std::string MultiBCMark(int trace) {
    if (trace < 0 || trace >= static_cast<int>(TraceInputs.size())) return " ";
    const TTraceInputRec& rec = TraceInputs[static_cast<std::size_t>(trace)];
    for (int field : {tf::BandVel1, tf::BandVel2, tf::BandVel3, tf::BandVel4})
        if (TextToFloat(rec[field].str(), 0) > 0.5f) return "^ ";
    return " ";
}

bool ToggleBandShade(TBaseReport& report, bool& toggle) {
    int shade = 20; // gray, green and any other colour
    switch (PrintBandingColor) {
    case 0xFFFFFF: shade = 0; break;
    case 0xFF0000: shade = 10; break;
    case 0x0000FF: shade = 15; break;
    case 0x00FFFF: shade = 25; break;
    default: break;
    }
    report.SetTabShade(toggle ? shade : 0);
    toggle = !toggle;
    return toggle;
}

TRotatedFont CreateRotatedFont(const QFont& font, int angle) {
    TRotatedFont rotated;
    rotated.Name = font.family().toStdString();
    rotated.Size = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    rotated.Bold = font.bold();
    rotated.Italic = font.italic();
    rotated.Underline = font.underline();
    rotated.StrikeOut = font.strikeOut();
    rotated.FixedPitch = font.fixedPitch();
    rotated.Angle = angle;
    return rotated;
}

bool CheckLastPrintJob() {
    if (!printerBusy()) {
        ReselectPrinter();
        return true;
    }
    const std::string crlf(CrLf);
    const int answer = Host().MessageDlg("The last print job is still active.  Click OK," + crlf +
                                             "wait for the job to finish, and then try again." + crlf + crlf +
                                             "Or you can click Abort to abort all printing.",
                                         TMsgDlgType::mtInformation, mbOK | mbAbort);
    if (answer != mrAbort) return false;
    const int confirm = Host().MessageDlg("You clicked ABORT.  All printing in" + crlf +
                                              "progress will be lost.  Some printer" + crlf +
                                              "drivers don't abort properly, so you" + crlf +
                                              "may have to reboot to clear the fault." + crlf + crlf +
                                              "Do you still want to ABORT printing?",
                                          TMsgDlgType::mtWarning, mbYes | mbNo);
    if (confirm == mrYes) {
        ProgramPrinter().abort();
        Host().ProcessMessages();
        ReselectPrinter();
    }
    return false;
}
