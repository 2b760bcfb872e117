#pragma once
// Opening a document or a web page with the desktop's own program (the browser for
// help and web pages).
#include <functional>
#include <string>

class QUrl;

// Told, once and after the beep, that a page handed on did not open after all: no program
// of the desktop takes it, or the desktop's opener gave up on it.
using TOpenFailed = std::function<void()>;

// A local path opens as a file; an address opens only when it is an http or https page.
// Any other address or a path longer than 2047 characters beeps and gives false at once.
// Otherwise it gives true and returns at once: the desktop is asked for its program for the
// page and the page is handed to it while the event loop runs on, and when nothing opens it
// after all, the beep sounds and `failed` is called.
bool ShellOpenDocument(const std::string& path, TOpenFailed failed = {});

// What hands an address to the desktop: true when a program takes it. Empty means the
// desktop's own opener; tests put one that records or refuses.
using TUrlOpener = std::function<bool(const QUrl& url)>;
void SetUrlOpener(TUrlOpener opener);
