#pragma once
// Opening a document or a web page with the desktop's own program (the browser for
// help and web pages).
#include <functional>
#include <string>

class QUrl;

// A local path opens as a file; an address opens only when it is an http or https page.
// Any other address, a path longer than 2047 characters or a page for which the desktop
// has no program beeps and gives false. It returns at once: the page opens while the
// program goes on.
bool ShellOpenDocument(const std::string& path);

// What hands an address to the desktop: true when a program takes it. Empty means the
// desktop's own opener; tests put one that records or refuses.
using TUrlOpener = std::function<bool(const QUrl& url)>;
void SetUrlOpener(TUrlOpener opener);
