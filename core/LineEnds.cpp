// Line-end conversion of multi-line texts between the controls, the stored records and the printer.
#include "LineEnds.h"

#include "Constants.h"

std::string CrLfLineEnds(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            result.push_back(c);
            continue;
        }
        result += CrLf;
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
    return result;
}
