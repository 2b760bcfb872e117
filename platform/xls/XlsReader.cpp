// The compound-file side of the workbook reader: the "Workbook" stream is taken out of
// the OLE2 container with libgsf and handed to the record reader.
#include "XlsReader.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input-proxy.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-utils.h>

#include <charconv>
#include <cstdio>
#include <new>
#include <cmath>
#include <iterator>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Releases a GObject reference at the end of a scope.
template <typename T> struct TGRef {
    T* p = nullptr;
    ~TGRef() {
        if (p) g_object_unref(p);
    }
};

// The child of the container named "Workbook", compared without regard to case as the
// compound file's own names are; nullptr when there is none (an Excel 5 "Book" stream
// is no Excel 97 workbook).
GsfInput* WorkbookStream(GsfInfile* container) {
    const int n = gsf_infile_num_children(container);
    for (int i = 0; i < n; ++i) {
        const char* name = gsf_infile_name_by_index(container, i);
        if (name && ::strcasecmp(name, "Workbook") == 0) return gsf_infile_child_by_index(container, i);
    }
    return nullptr;
}

// The container library complains on the terminal about every damaged file it is given;
// while a workbook is read its complaints are dropped, the caller reports the file.
class TQuietContainerLog {
  public:
    TQuietContainerLog() {
        for (std::size_t i = 0; i < std::size(Domains); ++i)
            ids_[i] = g_log_set_handler(
                Domains[i], static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL),
                [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
    }
    ~TQuietContainerLog() {
        for (std::size_t i = 0; i < std::size(Domains); ++i)
            g_log_remove_handler(Domains[i], ids_[i]);
    }
    TQuietContainerLog(const TQuietContainerLog&) = delete;
    TQuietContainerLog& operator=(const TQuietContainerLog&) = delete;

  private:
    static constexpr const char* Domains[] = {nullptr, "libgsf", "libgsf:msole"};
    guint ids_[std::size(Domains)] = {};
};

} // namespace

TXlsOpenResult TXlsReader::Open(const std::vector<std::uint8_t>& fileBytes) {
    book_.Sheets.clear();
    book_.Texts.clear();
    if (fileBytes.empty()) return TXlsOpenResult::NotOpened;
    return OpenContainer(gsf_input_memory_new(fileBytes.data(), static_cast<gsf_off_t>(fileBytes.size()), FALSE),
                         fileBytes.size());
}

TXlsOpenResult TXlsReader::OpenFile(int fd) {
    book_.Sheets.clear();
    book_.Texts.clear();
    struct stat st;
    if (::fstat(fd, &st) != 0 || st.st_size <= 0) return TXlsOpenResult::NotOpened;
    const int own = ::dup(fd);
    std::FILE* file = own >= 0 ? ::fdopen(own, "rb") : nullptr;
    if (!file) {
        if (own >= 0) ::close(own);
        return TXlsOpenResult::NotOpened;
    }
    // The input closes the file when it is released.
    GsfInput* input = gsf_input_stdio_new_FILE("", file, FALSE);
    if (!input) {
        std::fclose(file);
        return TXlsOpenResult::NotOpened;
    }
    // An Excel 97 compound file (512-byte sectors) is at most 2 GiB long: what lies beyond
    // is no part of the workbook, and the container library misreads a longer input.
    constexpr gsf_off_t FormatLimit = gsf_off_t{1} << 31;
    if (st.st_size <= FormatLimit) return OpenContainer(input, static_cast<std::uint64_t>(st.st_size));
    GsfInput* section = gsf_input_proxy_new_section(input, 0, FormatLimit);
    g_object_unref(input); // the section keeps what it needs of it
    return OpenContainer(section, static_cast<std::uint64_t>(FormatLimit));
}

TXlsOpenResult TXlsReader::OpenContainer(GsfInput* source, std::uint64_t fileSize) {
    static const bool initialised = [] {
        gsf_init();
        return true;
    }();
    (void)initialised;
    const TQuietContainerLog quiet;
    TGRef<GsfInput> input{source};
    if (!input.p) return TXlsOpenResult::NotOpened;
    GError* error = nullptr;
    TGRef<GsfInfile> container{gsf_infile_msole_new(input.p, &error)};
    if (error) g_error_free(error);
    if (!container.p) return TXlsOpenResult::NotOpened;
    TGRef<GsfInput> stream{WorkbookStream(container.p)};
    if (!stream.p) return TXlsOpenResult::NotOpened;

    // A stream cannot be longer than the file that holds it; a directory entry that says
    // otherwise is damaged. The stream is read into a buffer of our own, so that a length
    // too big for memory refuses the workbook instead of ending the program, and nothing
    // here throws: the record reader is the one place that refuses a workbook it cannot
    // read.
    const gsf_off_t size = gsf_input_size(stream.p);
    if (size <= 0 || static_cast<std::uint64_t>(size) > fileSize) return TXlsOpenResult::Damaged;
    std::vector<guint8> data;
    try {
        data.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        return TXlsOpenResult::Damaged;
    }
    if (!gsf_input_read(stream.p, data.size(), data.data())) return TXlsOpenResult::Damaged;
    return ReadWorkbookStream(data.data(), data.size(), book_);
}

std::string TXlsReader::CellText(int sheet, int row, int col) const {
    if (sheet < 0 || sheet >= SheetCount()) return {};
    const TXlsSheet& s = book_.Sheets[static_cast<std::size_t>(sheet)];
    const auto at = s.Places.find({row, col});
    return at == s.Places.end() ? std::string() : std::string(s.Cells[at->second].Text);
}

std::string XlsNumberText(double value) {
    if (!std::isfinite(value)) return "#NUM!";
    if (value == 0) return "0"; // also -0
    // to_chars ignores the locale: the point stays a point under every language.
    char text[40];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15).ptr;
    std::string result(text, end);
    for (char& c : result)
        if (c == 'e') c = 'E';
    return result;
}
