#pragma once
// The main window of a run over the fixture library with the real library view
// registered: the print and disclaimer tests go through the main window's own View
// command, the view's buttons and the report system, with every modal dialog answered
// by the test.
#include "PictureFixture.h"

#include "library/ui/AbDataForm.h"
#include "shell/MainForm.h"

#include <QDialog>
#include <functional>
#include <memory>

class LibraryWindowTest : public PictureTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    // The library view while it is open.
    TAB_DataForm* View() const;
    // Opens the view and shows the record found by a search of every record in the mode
    // (1 loads, 2 bullets), as the user does with the mode button, Search/Display and a
    // click on its row; null when the view or the record did not come up.
    TAB_DataForm* OpenShowing(int mode, int record);
    // The boxes shown since the last call.
    std::vector<std::string> Shown();

    std::unique_ptr<TMainForm> form;
    // Plays the user's part in every modal dialog; rejects by default.
    std::function<int(QDialog&)> answerDialog;
};
