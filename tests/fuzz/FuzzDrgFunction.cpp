// ".drg" custom drag functions: any file of the active custom folder registered and
// converted into the working drag table.
#include "FuzzProgram.h"

#include "core/DragTables.h"
#include "core/SettingsIni.h"
#include "core/SharedState.h"
#include "core/WorkingDragTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartFuzzProgram();
    DragFunctionsIni.CustomDragActive = true;
    DragFunctionsIni.CustomDragFolders[1] = {FuzzFolder() + "CustomDragFunctions/", true};
    WriteFuzzFile("CustomDragFunctions/Fuzz.drg", data, size);
    LoadAllDragTables();
    UseFirstDragTable();
    return 0;
}
