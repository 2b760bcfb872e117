// The number parsing of drag-function file lines, kept apart so that the loaders and the
// fuzz targets read a line the same way.
#include "DragFileText.h"

#include "GenRtn.h"


int DctLineVelocity(const std::string& line) { return StrToIntDef(TrimBlanks(TextBefore(line, ",")), 0); }

std::string DctLineValue(const std::string& line) { return TrimBlanks(TextAfter(line, ',')); }

int SplitDrgDataLine(const std::string& line, std::vector<std::string>& parts) {
    const char sep = line.find(',') != std::string::npos ? ',' : line.find(' ') != std::string::npos ? ' ' : '\t';
    return SplitTrimmed(TrimText(line), sep, parts);
}

bool IsBlankLine(const std::string& line) { return TrimText(line).empty(); }
