// Asks whether the internet is reachable before a web page goes to the browser.
#include "InternetConnection.h"

#include <QNetworkInformation>
#include <QTcpSocket>

namespace {

TConnectionTest connectionTest;

// The desktop's answer: 1 connected, 0 not, -1 it cannot tell (no backend, unknown state).
int NetworkInformationState() {
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return -1;
    const QNetworkInformation* info = QNetworkInformation::instance();
    if (!info) return -1;
    switch (info->reachability()) {
    case QNetworkInformation::Reachability::Online: return 1;
    case QNetworkInformation::Reachability::Unknown: return -1;
    default: return 0; // disconnected, or only a local network or a portal
    }
}

bool TcpProbe(const std::string& host, int probeMs) {
    if (host.empty()) return false;
    QTcpSocket socket;
    socket.connectToHost(QString::fromStdString(host), 443);
    const bool connected = socket.waitForConnected(probeMs);
    socket.abort();
    return connected;
}

} // namespace

bool DesktopInternetConnected(const std::string& probeHost, int probeMs) {
    const int state = NetworkInformationState();
    if (state >= 0) return state == 1;
    return TcpProbe(probeHost, probeMs);
}

void SetConnectionTest(TConnectionTest test) { connectionTest = std::move(test); }

bool InternetConnectionTest(const std::string& probeHost) {
    try {
        return connectionTest ? connectionTest(probeHost) : DesktopInternetConnected(probeHost);
    } catch (...) {
        return false;
    }
}
