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

// The file's lines, taken one after the other.
class TInitLines {
  public:
    explicit TInitLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    // The next line into `target`, cut to its capacity; false when the file has ended before it.
    template <std::size_t N> bool Take(ShortString<N>& target) {
        if (next_ >= lines_.size()) return false;
        target = lines_[next_++];
        return true;
    }

  private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

// Each maker's name and code in turn: InitOk, or the code of the entry the file ended before.
TInitDatabaseError ReadMakers(TInitLines& lines, std::array<ShortString<30>, 16>& names,
                              std::array<ShortString<3>, 16>& codes, TInitDatabaseError noName,
                              TInitDatabaseError noCode) {
    for (int i = 0; i < 16; ++i) {
        if (!lines.Take(names[i])) return noName;
        if (!lines.Take(codes[i])) return noCode;
    }
    return InitOk;
}

TInitDatabaseError ReadNames(TInitLines& lines, std::array<ShortString<15>, 16>& names,
                             TInitDatabaseError noName) {
    for (auto& name : names)
        if (!lines.Take(name)) return noName;
    return InitOk;
}
} // namespace

TInitDatabaseError LoadInitDatabase() {
    std::vector<std::string> text;
    if (!ReadTextLines(SharedState.ProgramFolder + ABInitFileName, text)) return InitUnreadable;
    TInitLines lines(std::move(text));
    TLibraryNames& n = LibraryNames;
    TInitDatabaseError stop =
        ReadMakers(lines, n.AmmoMakerNames, n.AmmoMakerCodes, InitNoAmmoMakerName, InitNoAmmoMakerCode);
    if (stop == InitOk)
        stop = ReadMakers(lines, n.BulletMakerNames, n.BulletMakerCodes, InitNoBulletMakerName,
                          InitNoBulletMakerCode);
    if (stop == InitOk) stop = ReadNames(lines, n.BulletTipNames, InitNoTipName);
    if (stop == InitOk) stop = ReadNames(lines, n.BulletBodyNames, InitNoBodyName);
    if (stop == InitOk) stop = ReadNames(lines, n.BulletShapeNames, InitNoShapeName);
    return stop;
}
