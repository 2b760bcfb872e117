#pragma once
// The question the exploration view asks when its zero lock is on and the explored traces'
// zeroed ranges differ from the one being set: shall every trace get the same zeroed range?
// The notice is a dialog of the trace editor, which sits beside the views; the editor
// registers it here at start-up (InstallTraceWindows), so that a view asks through the
// shell without knowing the editor.
//
// How a view asks:
//     const TLockedZerosReply reply = AskLockedZeros(this);
//     if (reply.DontShowAgain) ...stop asking for the rest of the run...
//     zeroLock = reply.Answer; // "&Yes" true; "&No" and Escape false
// AskLockedZeros(view) takes the anchors from where the view sits in the main window;
// AskLockedZeros(view, anchorBottom, anchorRight) takes them from the caller. The notice
// holds no state of its own: what to do with the reply is the caller's; whether to ask at
// all this session is the program's setting (LockedZerosNoticeOn, KeepLockedZerosChoice).
class QWidget;

// What the notice returns.
struct TLockedZerosReply {
    bool Answer = false;        // "&Yes" was pressed
    bool DontShowAgain = false; // "Don't show message again during this session" was ticked
};

// Shows the notice modally, owned by `view`, its bottom 88 pixels above `anchorBottom`
// and its right edge 30 pixels left of `anchorRight` (screen coordinates).
using TLockedZerosAsker = TLockedZerosReply (*)(QWidget* view, int anchorBottom, int anchorRight);
void RegisterLockedZerosNotice(TLockedZerosAsker asker);

// The registered notice's reply; "&No" without a question when none is registered.
TLockedZerosReply AskLockedZeros(QWidget* view, int anchorBottom, int anchorRight);
// The same, anchored at the view's bottom right: main window top + view top + view height,
// and main window left + view left + view width, the view's place in the main window's
// client area (its MDI frame when it has one).
TLockedZerosReply AskLockedZeros(QWidget* view);
void LockedZerosAnchors(const QWidget* view, int& anchorBottom, int& anchorRight);
// Whether the notice is still to be asked this session.
bool LockedZerosNoticeOn();
// Takes the reply's "Don't show message again during this session" as the session's setting.
void KeepLockedZerosChoice(const TLockedZerosReply& reply);
