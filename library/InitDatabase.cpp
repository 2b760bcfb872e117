// Reads "AB_Init.Qkw", the library's name tables, and says why a read stopped.
#include "InitDatabase.h"

#include "LibraryFiles.h"
#include "core/ProgramState.h"
#include "core/SharedState.h"
#include "core/TextFiles.h"

#include <string>
#include <vector>

TLibraryNames LibraryNames;

namespace {
const TStateReset resetLibraryNames{[] { LibraryNames = {}; }};

// Takes the next line into `target` (cut to its capacity), or sets `code` when the file
// has ended before it.
class TInitLines {
  public:
    explicit TInitLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    template <std::size_t N> bool Take(ShortString<N>& target, int code) {
        if (next_ >= lines_.size()) {
            SharedState.ErrorCode = code;
            return false;
        }
        target = lines_[next_++];
        return true;
    }

  private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

bool ReadMakers(TInitLines& lines, std::array<ShortString<30>, 16>& names,
                std::array<ShortString<3>, 16>& codes, int nameCode) {
    for (int i = 0; i < 16; ++i)
        if (!lines.Take(names[i], nameCode) || !lines.Take(codes[i], nameCode + 1)) return false;
    return true;
}

bool ReadNames(TInitLines& lines, std::array<ShortString<15>, 16>& names, int code) {
    for (auto& name : names)
        if (!lines.Take(name, code)) return false;
    return true;
}
} // namespace

void LoadInitDatabase() {
    SharedState.ErrorCode = InitOk;
    std::vector<std::string> text;
    if (!ReadTextLines(SharedState.ProgramFolder + ABInitFileName, text)) {
        SharedState.ErrorCode = InitUnreadable;
        return;
    }
    TInitLines lines(std::move(text));
    TLibraryNames& n = LibraryNames;
    if (!ReadMakers(lines, n.AmmoMakerNames, n.AmmoMakerCodes, InitNoAmmoMakerName)) return;
    if (!ReadMakers(lines, n.BulletMakerNames, n.BulletMakerCodes, InitNoBulletMakerName)) return;
    if (!ReadNames(lines, n.BulletTipNames, InitNoTipName)) return;
    if (!ReadNames(lines, n.BulletBodyNames, InitNoBodyName)) return;
    ReadNames(lines, n.BulletShapeNames, InitNoShapeName);
}
