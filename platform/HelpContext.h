#pragma once
// Help contexts: every window, control and menu item may carry a help context; F1 hands
// the context of the focused control (or of the highlighted menu item) to the
// application's help hook. A control without a context of its own takes its parent's.
#include <cstdint>
#include <functional>

class QObject;

inline constexpr std::uint16_t HELP_CONTEXT = 1;

// A help context as the code writes it: 141_help. Only the literal makes one, so that
// every help context of the program can be read off its code (a test lists them all and
// checks that each has its page); a default one means "none of its own".
class THelpContext {
public:
    constexpr THelpContext() = default;
    constexpr int Value() const { return value_; }

private:
    constexpr explicit THelpContext(int value) : value_(value) {}
    friend consteval THelpContext operator""_help(unsigned long long value);
    int value_ = 0;
};

consteval THelpContext operator""_help(unsigned long long value) {
    return THelpContext(static_cast<int>(value));
}

void SetHelpContext(QObject* object, THelpContext context);
// The object's own context, or the nearest one of its parents (for a menu item: of the
// menus it lies in); 0 when there is none.
int HelpContextOf(const QObject* object);

// The application's help hook: (command, data, callHelp) -> handled. The hook sets
// callHelp to false when no further help engine is to be started.
using THelpHook = std::function<bool(std::uint16_t command, int data, bool& callHelp)>;
void SetHelpHook(THelpHook hook);
// Asks for the help of a context, as F1 on an item of that context does.
void ApplicationHelpContext(THelpContext context);
// Turns F1 into help requests (installed once per application).
void InstallHelpKey();
