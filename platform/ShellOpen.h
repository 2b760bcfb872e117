#pragma once
// Opening a document or a web page with the desktop's own program (the browser for
// help and web pages).
#include <string>

// A local path opens as a file; an address opens only when it is an http or https page.
// Any other address, a path longer than 2047 characters or a refusal of the desktop
// beeps and gives false.
bool ShellOpenDocument(const std::string& path);
