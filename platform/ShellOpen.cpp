#include "ShellOpen.h"

#include "Messages.h"
#include "core/Host.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QUrl>

namespace {

constexpr std::size_t MaxShellPath = 2047;
TUrlOpener urlOpener;

// A path that starts with a scheme ("http:", "mailto:") is an address; a drive-less
// local path never does.
bool IsAddress(const QString& path) {
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(path).hasMatch();
}

QUrl UrlOf(const QString& path) {
    if (!IsAddress(path)) return QUrl::fromLocalFile(path);
    const QUrl url(path, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) return url;
    return QUrl();
}

} // namespace

bool ShellOpenDocument(const std::string& path) {
    const QUrl url = path.empty() || path.size() > MaxShellPath ? QUrl() : UrlOf(FromAnsi(path));
    if (url.isValid() && (urlOpener ? urlOpener(url) : QDesktopServices::openUrl(url))) return true;
    Host().Beep();
    return false;
}

void SetUrlOpener(TUrlOpener opener) { urlOpener = std::move(opener); }
