#pragma once
// What the Qt-free code needs of the window system: message boxes, the busy period,
// letting pending events run, a millisecond tick and the beep. The shell installs an
// implementation over Qt; tests install a recorder that scripts the answers.
#include <cstdint>
#include <string>

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Buttons of a message box, combined as a set.
enum TMsgDlgBtn : unsigned {
    mbYes = 1u << 0, mbNo = 1u << 1, mbOK = 1u << 2, mbCancel = 1u << 3,
    mbAbort = 1u << 4, mbRetry = 1u << 5, mbIgnore = 1u << 6
};

// What the user answered.
enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7 };

class THost {
public:
    virtual ~THost() = default;
    // Shows a modal box and returns the button chosen. An empty caption means the
    // program's title.
    virtual int MessageDlg(const std::string& text, TMsgDlgType type, unsigned buttons,
                           const std::string& caption = std::string()) = 0;
    // The hourglass and status caption of a long operation; the end waits until at least
    // minWaitMs have passed since the beginning.
    virtual void BeginBusy(const std::string& caption) = 0;
    virtual void EndBusy(int minWaitMs) = 0;
    virtual void ProcessMessages() = 0;
    virtual std::uint32_t TickCount() = 0;
    virtual void Beep() = 0;
};

// What a box answers when nobody chooses: its first button.
int FirstButtonResult(unsigned buttons);

// The host in force. Until one is installed, a silent host answers every box with its
// first button; it never blocks.
THost& Host();
void SetHost(THost* host); // nullptr restores the silent host

// The most common box: text with an OK button.
inline void ShowMessage(const std::string& text, TMsgDlgType type = TMsgDlgType::mtInformation) {
    Host().MessageDlg(text, type, mbOK);
}
