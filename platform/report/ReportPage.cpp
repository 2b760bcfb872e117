// What every printed page does alike, written once for all printed views.
#include "ReportPage.h"

#include "core/DesktopSettings.h"
#include "core/PrintState.h"

void PrintPageHeading(TBaseReport& report) {
    report.SetFont(PrintFontName, 20);
    report.AdjustLine();
    report.SetYPos(PrintJobState.PrintArea.Top);
    report.SetBold(true);
    report.SetFontColor(PrintNavy);
    report.PrintCenter(PrintHeadingText(), PrintJobState.PrintArea.CenterX);
    report.Println(" ");
}

void PrintPageTitle(TBaseReport& report, const std::string& title) {
    report.SetPen(0, TPenStyle::Solid, 0.01, TPenMode::Copy);
    PrintPageHeading(report);
    report.SetFontColor(0);
    report.SetFont(PrintFontName, 18);
    report.PrintCenter(title, PrintJobState.PrintArea.CenterX);
}

bool ToggleBandShade(TBaseReport& report, bool& toggle) {
    int shade = 20; // gray, green and any other colour
    switch (DesktopSettings.PrintBandingColor) {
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
