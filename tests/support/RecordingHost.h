#pragma once
// A host for tests: records every box and busy caption, and answers boxes from a script
// (the first button of the box once the script is used up).
#include "core/Host.h"

#include <deque>
#include <string>
#include <vector>

struct RecordedMessage {
    std::string text;
    TMsgDlgType type;
    unsigned buttons;
    std::string caption;
};

class RecordingHost : public THost {
public:
    RecordingHost();
    ~RecordingHost() override;

    std::vector<RecordedMessage> messages;
    std::vector<std::string> busyCaptions;
    std::deque<int> answers; // scripted results, taken in order
    int beeps = 0;
    int busyDepth = 0;
    int pumps = 0;
    std::uint32_t tick = 0;
    unsigned tickStep = 0; // added to the tick at every call

    int MessageDlg(const std::string& text, TMsgDlgType type, unsigned buttons,
                   const std::string& caption) override;
    void BeginBusy(const std::string& caption) override;
    void EndBusy(int minWaitMs) override;
    void ProcessMessages() override;
    std::uint32_t TickCount() override;
    void Beep() override;

    std::string lastText() const { return messages.empty() ? std::string() : messages.back().text; }
    void clear();
};
