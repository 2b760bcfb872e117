#pragma once
// What a trace window solves for: the Find button and its list of modes, the rows each
// mode makes inputs, the zero offset named in the Find text, the solved values shown
// after a computation and the sight-unit relabelling.
#include "core/SharedState.h"

#include <string>

class QListWidget;
class QObject;
class QWidget;
class TTraceForm;

class TTraceFindMode {
public:
    explicit TTraceFindMode(TTraceForm& form) : form_(form) {}

    // The Find button "SpeedButton1" on the parameter panel, and the list "ListBox1" on
    // the window, hidden until the button opens it.
    void BuildButton(QWidget* panel);
    void BuildList(QWidget* window);

    // The list's items in the sight unit of now.
    void RebuildFindList();
    // The Find edit shows the trace's mode.
    void ShowMode();
    // The rows of the trace's mode are inputs, the others are solved.
    void ApplyFindMode();
    void ShowZeroOffsetInFind();
    // The quantities a computation in Find mode `mode` solved, from the trace's record.
    void ShowSolvedValues(TFindMode mode);
    void ApplySightUnit();
    // The trace's sight adjustment in the sight unit of now.
    std::string SightText() const;

    // Whether the list is open, and whether `watched` is it.
    bool ListOpen() const { return listOpen_; }
    bool OwnsList(const QObject* watched) const;
    // The list lost the focus: an open list closes and commits the Find text.
    void LeaveList();
    // The Find field is committed: the list closes.
    void HideList();

private:
    void SetFindItem(int mode, const std::string& text);
    void SetRowEnabled(int n, bool enabled);
    // Widens the Find edit to the left, over the room its caption leaves, as far as its
    // text needs to show whole beside the Find button.
    void FitFindRow();
    void SpeedButton1Click();
    void ListBox1Click();
    void ListBox1Exit();

    TTraceForm& form_;
    QListWidget* ListBox1 = nullptr;
    bool listOpen_ = false;
};
