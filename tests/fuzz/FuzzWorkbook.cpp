// Workbooks: any file read by the workbook reader, every filled cell looked up again (and
// no more cells kept than the file can hold), then read as a chronograph export, checked
// and, when it passes, saved as one or three traces (first byte) into an empty current
// database.
#include "FuzzProgram.h"

#include "core/DragTables.h"
#include "platform/xls/XlsReader.h"
#include "tracefiles/TraceDatabase.h"
#include "tracefiles/Vel31Import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const bool threeTraces = (data[0] & 1) != 0;
    StartFuzzProgram((data[0] & 2) != 0, (data[0] & 2) != 0);
    ClearDragTables();
    DragTableRegistry.DragTables[0].TableName = "G1";
    DragTableRegistry.DragTables[0].MinVelocity = 100;
    DragTableRegistry.DragTables[0].MaxVelocity = 5000;
    DragTableRegistry.DragTables[0].Status = 0;

    TXlsReader book;
    if (book.Open(std::vector<std::uint8_t>(data + 1, data + size)) == TXlsOpenResult::Opened) {
        // What the reader keeps grows with the file: every cell takes at least six bytes of
        // it, and no two sheets share records.
        std::size_t cells = 0;
        for (int s = 0; s < book.SheetCount(); ++s) {
            cells += book.Cells(s).size();
            for (const TXlsCell& cell : book.Cells(s))
                book.CellText(s, cell.Row, cell.Col + 1);
        }
        if (cells > size / 6) __builtin_trap();
    }

    WriteFuzzFile(TraceDatabaseFileName, nullptr, 0);
    WriteFuzzFile("Export.xls", data + 1, size - 1);
    TVel31Import import;
    import.DataFileName = "Export.xls";
    import.ReadExportFile(FuzzFolder() + "Export.xls", threeTraces);
    if (import.ImportError == 0) import.SaveImportTraces("Fuzz", "Fuzz");
    import.ImportErrorText(import.ImportError);
    return 0;
}
