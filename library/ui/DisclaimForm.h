#pragma once
// "Ammo/Bullet Data Disclaimer": the library's disclaimer text ("AB_msg.Qkw"), shown
// before the library view opens for the first time in a run. "OK" accepts it and the
// view opens; "Cancel" keeps the view closed and the disclaimer is shown again at the
// next opening; "Mfg. List" opens the help page of the makers whose figures the library
// holds. The opening command runs it through the view's precheck, after the library's
// files were found.
#include "shell/ViewForm.h"

#include <QDialog>
#include <QImage>

class QPushButton;
class TCanvas;

class TDisclaimForm : public QDialog {
    Q_OBJECT

  public:
    explicit TDisclaimForm(QWidget* parent = nullptr);

    // Draws the disclaimer file of the program folder on the form (ShowDisclaimerMsg).
    void ShowText(const std::string& programFolder);
    // Centred over the main window's rectangle, but never above y 30 or left of x 20.
    void PlaceOver(const QRect& mainWindow);
    // "OK": the disclaimer is accepted for the rest of the run.
    void OKBtnClick();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

    // The form's client area as drawn: white, with the text's lines.
    QImage text_;
};

// Writes each line of the program folder's "AB_msg.Qkw" (8-bit text) in the canvas's font, black, at x 5 and
// y 5 + 18 x line index; a file that cannot be read shows "Exception in File_io
// ShowDisclaimerMsg()".
void ShowDisclaimerMsg(TCanvas& canvas, const std::string& programFolder);

// Shows the disclaimer over the host's main window; true when the user chose "OK".
bool RunDisclaimer(TViewHost& host);

// The library view's precheck: the ten library files must be there, and while the
// disclaimer is pending the user must accept it.
TViewPrecheckResult AmmoDataPrecheck(TViewHost& host);
