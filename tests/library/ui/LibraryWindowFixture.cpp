// The main window over the fixture library and the library view's stand-in.
#include "LibraryWindowFixture.h"

#include "core/DesktopSettings.h"
#include "core/SharedState.h"
#include "core/ViewState.h"
#include "library/LibraryFiles.h"
#include "library/LibrarySearch.h"
#include "library/ui/BulletPicture.h"
#include "library/ui/CasePicture.h"
#include "library/ui/CasePictureState.h"
#include "library/ui/DisclaimForm.h"
#include "platform/ShowModal.h"
#include "platform/report/ReportSystem.h"
#include "support/ScriptedSession.h"
#include "views/Graphic.h"

TLibraryStandIn::TLibraryStandIn(TViewHost& host)
    : TViewForm(TViewId::AmmoData, host), screenCanvas(&painter), windowFont("Arial") {
    windowFont.setPixelSize(15);
    screen.fill(Qt::white);
    painter.begin(&screen);
    screenCanvas.SetFont(LibraryPictureFont(windowFont));
    AmmoDataOpen = true;
}

TLibraryPrintView TLibraryStandIn::PrintSource() {
    TLibraryPrintView v;
    v.WindowWidth = 620;
    v.WindowHeight = 420;
    v.WindowFont = windowFont;
    v.SelectedRecord = selected;
    v.ResetPictureCanvas = [this] { ResetPictureCanvas(); };
    v.DrawLog = printLog;
    return v;
}

void TLibraryStandIn::ResetPictureCanvas() {
    PictureCanvas = &screenCanvas;
    screenCanvas.SetPenColor(0);
    screenCanvas.SetPenWidth(1);
    screenCanvas.SetPenStyle(TPenStyle::Solid);
    screenCanvas.SetPenMode(TPenMode::Copy);
    screenCanvas.SetBrushStyle(TBrushStyle::Solid);
    screenCanvas.SetBrushColor(AmmoDataWindowColor);
    PictureBackColor = AmmoDataWindowColor;
}

void TLibraryStandIn::ShowRecord() {
    ResetPictureCanvas();
    DrawOffsetX = DrawOffsetY = 0;
    PictureScaleX = PictureScaleY = 1;
    screenCanvas.SetFont(LibraryPictureFont(windowFont));
    if (AbLibraryMode == 2)
        DrawBulletRecord(selected, AbMatchCount);
    else
        DrawAmmoRecord(selected, AbMatchCount, AmmoSearchFields[1].str());
}

void LibraryWindowTest::SetUp() {
    StartScriptedSession(folder);
    answerDialog = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
    SetModalHandler([this](QDialog& dialog) { return answerDialog(dialog); });
    form = std::make_unique<TMainForm>(folder.folder());
    form->RegisterView(
        TViewId::AmmoData, [](TViewHost& host) { return new TLibraryStandIn(host); }, AmmoDataPrecheck);
    WriteLibrary();
    Shown();
}

void LibraryWindowTest::TearDown() {
    PictureCanvas = nullptr;
    form.reset();
    SetModalHandler({});
    TReportSystem::SetDestinationChooser({});
}

TViewForm* LibraryWindowTest::View() const {
    return form->View(TViewId::AmmoData);
}

std::vector<std::string> LibraryWindowTest::Shown() {
    auto& m = TMessageService::Instance();
    std::vector<std::string> shown = m.shownTexts;
    m.shownTexts.clear();
    return shown;
}
