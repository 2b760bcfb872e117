// Opens a file or a web page with the desktop's own program.
#include "ShellOpen.h"

#include "Messages.h"
#include "core/Host.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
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

// How long the desktop may take to name its program for a page. It answers within a few
// hundredths of a second; one that has not answered by then is not waited for.
constexpr int HandlerQueryMs = 400;

enum class THandler { None, Found, Unknown };

// The desktop's own program for a kind of file or address ("xdg-mime query default").
THandler DefaultProgramFor(const QString& mimeType) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (tool.isEmpty()) return THandler::None;
    QProcess query;
    query.setStandardErrorFile(QProcess::nullDevice());
    query.start(tool, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!query.waitForFinished(HandlerQueryMs)) {
        query.kill();
        query.waitForFinished();
        return THandler::Unknown;
    }
    return query.readAllStandardOutput().trimmed().isEmpty() ? THandler::None : THandler::Found;
}

// Whether a program of the desktop would take the page: the browser named by the user
// ($BROWSER) or by the system (x-www-browser, www-browser) takes web pages and HTML
// files; otherwise the desktop's program for the page's kind.
THandler ProgramFor(const QUrl& url) {
    const QMimeType type = url.isLocalFile() ? QMimeDatabase().mimeTypeForFile(url.toLocalFile())
                                             : QMimeType();
    const bool page = !url.isLocalFile() || type.inherits(QStringLiteral("text/html"));
    if (page && (!qEnvironmentVariableIsEmpty("BROWSER") ||
                 !QStandardPaths::findExecutable(QStringLiteral("x-www-browser")).isEmpty() ||
                 !QStandardPaths::findExecutable(QStringLiteral("www-browser")).isEmpty()))
        return THandler::Found;
    return DefaultProgramFor(url.isLocalFile() ? type.name() : QStringLiteral("x-scheme-handler/") + url.scheme());
}

// The desktop's opener ("xdg-open"). Qt's own call only starts it and reports success
// even when it then finds no program for the page, and the opener itself takes a second
// or two to say so: the desktop is asked for a program first, so that the user hears at
// once that nothing can open the page. The opener then runs detached and is not waited
// for: the program goes on at once, and a browser it starts outlives this program.
bool DesktopOpen(const QUrl& url) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return QDesktopServices::openUrl(url);
    if (ProgramFor(url) == THandler::None) return false;
    QProcess start;
    start.setProgram(opener);
    start.setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    start.setStandardOutputFile(QProcess::nullDevice());
    start.setStandardErrorFile(QProcess::nullDevice());
    return start.startDetached();
}

} // namespace

bool ShellOpenDocument(const std::string& path) {
    const QUrl url = path.empty() || path.size() > MaxShellPath ? QUrl() : UrlOf(FromAnsi(path));
    if (url.isValid() && (urlOpener ? urlOpener(url) : DesktopOpen(url))) return true;
    Host().Beep();
    return false;
}

void SetUrlOpener(TUrlOpener opener) { urlOpener = std::move(opener); }
