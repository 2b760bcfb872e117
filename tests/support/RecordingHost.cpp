#include "RecordingHost.h"

RecordingHost::RecordingHost() { SetHost(this); }
RecordingHost::~RecordingHost() { SetHost(nullptr); }

int RecordingHost::MessageDlg(const std::string& text, TMsgDlgType type, unsigned buttons,
                              const std::string& caption) {
    messages.push_back({text, type, buttons, caption});
    if (!answers.empty()) {
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    return FirstButtonResult(buttons);
    if (buttons & mbAbort) return mrAbort;
    if (buttons & mbRetry) return mrRetry;
    if (buttons & mbNo) return mrNo;
    if (buttons & mbCancel) return mrCancel;
    return mrOk;
}

void RecordingHost::BeginBusy(const std::string& caption) {
    busyCaptions.push_back(caption);
    ++busyDepth;
}
void RecordingHost::EndBusy(int) { --busyDepth; }
void RecordingHost::ProcessMessages() { ++pumps; }
std::uint32_t RecordingHost::TickCount() { return tick += tickStep; }
void RecordingHost::Beep() { ++beeps; }

void RecordingHost::clear() {
    messages.clear();
    busyCaptions.clear();
    answers.clear();
    beeps = 0;
}
