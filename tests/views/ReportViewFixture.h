#pragma once
// The program started on a temporary program folder with the generated drag tables,
// the trace windows and the Report view installed, the typical trace in slots 1..3, and
// every box and dialog answered by script.
#include "QtApp.h"
#include "shell/MainForm.h"
#include "support/TempFolder.h"
#include "views/ReportForm.h"

#include <QDialog>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class ReportViewTest : public QtTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program and opens the windows of the given traces.
    void StartWithTraces(std::initializer_list<int> open);
    // The same on a range scale, the open traces to be computed at the next activation.
    void StartWithTracesOnScale(int scale, std::initializer_list<int> open);
    // Opens the view through its View-menu item.
    TReportForm* OpenReport();
    // Makes the main window the active window, so that MDI activation works.
    void Activate();
    // Types into edit n of trace window t and leaves the edit.
    void Type(int t, int n, const char* text);
    // The grid row of a range, -1 when the table has none.
    int RowOfRange(int range) const;
    // The grid column of a heading, -1 when it is not shown.
    int ColumnOf(const char* heading) const;
    QString CellAt(const char* heading, int range) const;
    std::vector<std::string> Shown();
    // Runs the view's print command (which prints into the PDF file) twice, then the second
    // job's page loop once more into another file, as a preview does whenever it repaints:
    // each of them prints the same pages, from the first.
    void ExpectEveryPrintAlike(const std::function<void()>& print, const std::string& pdf);

    TempFolder folder;
    std::unique_ptr<TMainForm> form;
    TReportForm* report = nullptr;
    // Plays the user's part in a modal dialog; by default it cancels.
    std::function<int(QDialog&)> answerDialog;
};
