#include "DragFixtures.h"

#include "core/ProgramState.h"
#include "core/SettingsIni.h"
#include "core/SharedState.h"
#include "core/WorkingDragTable.h"

#include <cstdio>
#include <filesystem>

DragFolders::DragFolders() {
    ResetProgramState();
    SharedState.ProgramFolder = dir.folder();
    std::filesystem::create_directory(dir.file("CustomDragFunctions"));
    for (auto& slot : DragFunctionsIni.CustomDragFolders)
        slot = {};
    DragFunctionsIni.CustomDragFolders[0] = {dir.folder(), true};
    DragFunctionsIni.CustomDragFolders[1] = {customFolder(), true};
    DragFunctionsIni.CustomDragActive = true;
    WorkingDragTable.LoadedDragTableName.clear();
    WorkingDragTable.DragValueCount = 0;
}

DragFolders::~DragFolders() {
    WorkingDragTable.LoadedDragTableName.clear();
    DragFunctionsIni.CustomDragActive = false;
    ResetProgramState();
}

std::string DctText(const std::string& nameLine, int from, int to, int step, const std::function<double(int)>& value) {
    std::string text = "free line\r\nfree line\r\n" + nameLine + "\r\n";
    char buf[64];
    for (int v = from; v <= to; v += step) {
        std::snprintf(buf, sizeof buf, "%d, %.8f\r\n", v, value(v));
        text += buf;
    }
    return text;
}

std::string DrgText(const std::string& header, const std::string& data) { return header + "\r\n" + data; }

double LinearRatioValue(int velocity) { return velocity * (1e-5 + 1e-8 * velocity); }
