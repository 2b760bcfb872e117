#pragma once
// Drag-function folders for tests: a temporary program folder with a custom folder in
// slot 1, and writers of ".dct" and ".drg" texts.
#include "support/RecordingHost.h"
#include "support/TempFolder.h"

#include <functional>
#include <string>

class DragFolders {
public:
    DragFolders();
    ~DragFolders();
    TempFolder dir;
    RecordingHost host;
    std::string customFolder() const { return dir.folder() + "CustomDragFunctions/"; }
    void writeDct(const std::string& file, const std::string& text) const { dir.write(file + ".dct", text); }
    void writeDrg(const std::string& file, const std::string& text) const {
        dir.write("CustomDragFunctions/" + file + ".drg", text);
    }
};

// A ".dct" text: two free lines, the name line, then one line per velocity.
std::string DctText(const std::string& nameLine, int from, int to, int step, const std::function<double(int)>& value);
// A ".drg" text of a header and data lines given as one text.
std::string DrgText(const std::string& header, const std::string& data);
// The value of a table whose value / velocity grows linearly, so that the extension
// made at load continues it exactly.
double LinearRatioValue(int velocity);
