// The host the Qt-free code talks to, and its silent default for the tools that run without one.
#include "Host.h"

#include <chrono>

int FirstButtonResult(unsigned buttons) {
    if (buttons & mbYes) return mrYes;
    if (buttons & mbOK) return mrOk;
    if (buttons & mbAbort) return mrAbort;
    if (buttons & mbRetry) return mrRetry;
    if (buttons & mbNo) return mrNo;
    if (buttons & mbCancel) return mrCancel;
    if (buttons & mbIgnore) return mrIgnore;
    return mrOk;
}

namespace {

class SilentHost final : public THost {
public:
    int MessageDlg(const std::string&, TMsgDlgType, unsigned buttons, const std::string&) override {
        return FirstButtonResult(buttons);
    }
    void BeginBusy(const std::string&) override {}
    void EndBusy(int) override {}
    void ProcessMessages() override {}
    std::uint32_t TickCount() override {
        using namespace std::chrono;
        return static_cast<std::uint32_t>(
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    }
    void Beep() override {}
};

SilentHost silentHost;
THost* currentHost = &silentHost;

} // namespace

THost& Host() { return *currentHost; }
void SetHost(THost* host) { currentHost = host ? host : &silentHost; }
