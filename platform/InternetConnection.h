#pragma once
// Whether the computer has a working connection to the internet, asked before a web page
// is handed to the browser. The desktop's network state answers where Qt has a backend
// for it; otherwise a short TCP connection to the page's host decides.
#include <functional>
#include <string>

// True when the desktop reports the internet as reachable, or, where it cannot say, when
// a TCP connection to `probeHost` (port 443) opens within `probeMs` milliseconds. A local
// or captive-portal network counts as no connection.
bool DesktopInternetConnected(const std::string& probeHost, int probeMs = 1500);

// What InternetConnectionTest runs: empty means DesktopInternetConnected. Tests put one
// of their own so that no test reaches the network.
using TConnectionTest = std::function<bool(const std::string& probeHost)>;
void SetConnectionTest(TConnectionTest test);
// The installed test, or the desktop's own; any failure during the test gives false.
bool InternetConnectionTest(const std::string& probeHost);
