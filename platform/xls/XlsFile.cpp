// The compound-file container of a workbook: one "Workbook" stream, built in memory by
// libgsf and written over the old file only once it is whole.
#include "XlsWorkbook.h"

#include "core/FileReplace.h"

#include <cerrno>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

int TXlsWorkbook::SaveAs(const std::string& path) const {
    static const bool initialised = [] {
        gsf_init();
        return true;
    }();
    (void)initialised;
    const std::vector<std::uint8_t> stream = WorkbookStream();

    GsfOutput* memory = gsf_output_memory_new();
    GsfOutfile* compound = gsf_outfile_msole_new(memory);
    bool ok = compound != nullptr;
    if (ok) {
        GsfOutput* workbook = gsf_outfile_new_child(compound, "Workbook", FALSE);
        ok = workbook && gsf_output_write(workbook, stream.size(), stream.data());
        if (workbook) {
            ok = gsf_output_close(workbook) && ok;
            g_object_unref(workbook);
        }
        ok = gsf_output_close(GSF_OUTPUT(compound)) && ok;
        g_object_unref(compound);
    }
    int result = EIO;
    if (ok) {
        const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory));
        const auto size = static_cast<std::size_t>(gsf_output_size(memory));
        result = bytes && size > 0 ? ReplaceFile(path, bytes, size) : EIO;
    }
    if (!gsf_output_is_closed(memory)) gsf_output_close(memory); // the compound file closes it when it closes
    g_object_unref(memory);
    return result;
}
