// ".dct" drag tables: any file of the program folder registered, made the working drag
// table and looked up across its velocity range.
#include "FuzzProgram.h"

#include "core/DragTables.h"
#include "core/SharedState.h"
#include "core/WorkingDragTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartFuzzProgram();
    WriteFuzzFile("Fuzz.dct", data, size);
    LoadAllDragTables();
    UseFirstDragTable();
    return 0;
}
