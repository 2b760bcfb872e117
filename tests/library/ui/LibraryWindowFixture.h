#pragma once
// The main window of a run over the fixture library, with a stand-in for the library
// view registered in its place: the stand-in keeps a screen picture as the real view
// does, prints its page with the library's page routine and lets a test read the
// bitmap's drawing. The print and disclaimer tests go through the main window's own View
// command and report system, and register the real view where they follow its buttons.
#include "PictureFixture.h"

#include "library/ui/LibraryPrint.h"
#include "shell/MainForm.h"

#include <QDialog>
#include <functional>
#include <memory>

class TLibraryStandIn : public TViewForm {
  public:
    explicit TLibraryStandIn(TViewHost& host);
    void TracesChanged() override {}
    void PrintPage(TBaseReport& report) override { PrintLibraryPage(report, PrintSource()); }
    // What the page asks of the view.
    TLibraryPrintView PrintSource();
    // The screen picture as the picture canvas, pen and brush as the screen drawing expects.
    void ResetPictureCanvas();
    // The shown record drawn on the screen picture.
    void ShowRecord();

    QImage screen{612, 390, QImage::Format_RGB32};
    QPainter painter;
    TCanvas screenCanvas;
    QFont windowFont;
    int selected = 0;
    std::vector<std::string>* printLog = nullptr;
};

class LibraryWindowTest : public PictureTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    // The library view while it is open (the stand-in unless a test registered the real one).
    TViewForm* View() const;
    // The boxes shown since the last call.
    std::vector<std::string> Shown();

    std::unique_ptr<TMainForm> form;
    // Plays the user's part in every modal dialog; rejects by default.
    std::function<int(QDialog&)> answerDialog;
};
