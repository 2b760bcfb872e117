#pragma once
// The main window's desktop: the placement and state of the main window, the trace
// windows and the views, recorded when the program closes (and in a project), restored at
// the next start, and put back to their defaults on request.
class QWidget;
class TMainForm;
class TViewForm;
enum class TViewId : int;

class TMainDesktop {
public:
    explicit TMainDesktop(TMainForm& form) : form_(form) {}

    // The frame's background in the frame colour of the settings.
    void SetFrameColor();
    // The main window in the placement and state of the settings.
    void PlaceMainWindow();
    // Moves a window back inside the desktop (or, for an MDI child, inside the frame).
    void KeepOnDesktop(QWidget* window);
    // Opens the trace windows and views the desktop record names, in their recorded
    // states, when the option to restore it is on; a view recorded maximized comes to
    // the front, as it was when the desktop was recorded.
    void RestoreDesktop();
    // Whether the restore is opening the windows (each then takes its recorded state).
    bool Restoring() const { return restoring_; }
    // Records the placement and state of the main window, the views and the trace
    // windows in the settings; at the end of the run (closing) the drag analyzer and
    // boresight views close and the exploration view lets go of its plots.
    void RecordDesktop(bool closing);
    // A view is closing: a normal one leaves its bounds in the desktop record.
    void RecordClosedViewPlacement(TViewForm& view);
    void DisplayDefaults1Click();
    void FrameDefault1Click();

private:
    // Takes the window out of the maximized or minimized state and waits for its normal frame.
    void MakeNormal();
    void PlaceViewAtDefault(TViewId id);

    TMainForm& form_;
    bool restoring_ = false;
};
