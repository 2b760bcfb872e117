// Checks the library's files as the view reads them, so that a damaged file is refused before
// it is drawn from.
#include "LibraryFileCheck.h"

#include "InitDatabase.h"
#include "LibraryFiles.h"
#include "LibraryRecords.h"
#include "core/TextFiles.h"
#include "tracefiles/DefaultTrace.h"
#include "tracefiles/RecordBytes.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int LastCode = 15; // the code lists of "AB_Init.Qkw" hold 16 entries
constexpr std::size_t BulletLengthFactorsSize = 424;

const std::string& Bytes(const TLibraryFileBytes& files, const char* name) {
    static const std::string none;
    const auto it = files.find(name);
    return it == files.end() ? none : it->second;
}

// The records of a binary file; false when its size is no whole number of records, or
// it holds none and must hold some.
template <class R>
bool Records(const std::string& bytes, int size, void (*decode)(const std::uint8_t*, R&), bool needsOne,
             std::vector<R>& records) {
    records.clear();
    if (bytes.size() % static_cast<std::size_t>(size) != 0 || (needsOne && bytes.empty())) return false;
    for (std::size_t off = 0; off < bytes.size(); off += static_cast<std::size_t>(size)) {
        R r;
        decode(reinterpret_cast<const std::uint8_t*>(bytes.data() + off), r);
        records.push_back(r);
    }
    return true;
}

// The length byte of the text at `offset` in every record is within its capacity.
bool TextsFit(const std::string& bytes, int size, int offset, int capacity) {
    for (std::size_t off = 0; off + static_cast<std::size_t>(size) <= bytes.size(); off += static_cast<std::size_t>(size))
        if (static_cast<std::uint8_t>(bytes[off + static_cast<std::size_t>(offset)]) > capacity) return false;
    return true;
}

bool CodesInRange(int shapeAndFlag, int tip, int body, int makerAndFlag) {
    return (shapeAndFlag & 127) <= LastCode && tip <= LastCode && body <= LastCode && (makerAndFlag & 127) <= LastCode;
}

// A text file as the program writes it: text, not blank, and ending with its line end
// (a file cut short mostly ends inside a line).
bool WholeText(const std::string& text) {
    bool blank = true;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && c != '\t' && c != '\r' && c != '\n') return false;
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') blank = false;
    }
    return !blank && (text.back() == '\r' || text.back() == '\n');
}

bool InitSound(const std::string& text) {
    std::vector<std::string> lines;
    SplitTextLines(text, lines);
    return WholeText(text) && lines.size() >= static_cast<std::size_t>(InitDatabaseLineCount);
}

// The 53 factors as numbers of a sensible size, the body densities above 0.
bool LengthFactorsSound(const std::string& bytes) {
    if (bytes.size() != BulletLengthFactorsSize) return false;
    for (std::size_t i = 0; i < BulletLengthFactorsSize / 8; ++i) {
        const double x = rec::GetDouble(reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<int>(8 * i));
        if (!std::isfinite(x) || std::fabs(x) > 1e6 || (i < 14 && !(x > 0))) return false;
    }
    return true;
}

bool CaseDimSound(const TCaseDimRecord& d) {
    return d.HasDimensions <= (CaseDrawnFlag | HandgunCalibreFlag) && d.CaseLength >= 0 && d.BaseToNeck >= 0 && d.BaseToShoulder >= 0 && d.RimDia >= 0 &&
           d.HeadDia >= 0 && d.ShoulderDia >= 0 && d.NeckDia >= 0 && d.BulletDia >= 0;
}

bool BandsSound(const TMultiBcRecord& r) {
    for (int i = 0; i < 4; ++i)
        if (r.Velocity[static_cast<std::size_t>(i)] < 0 || r.Bc[static_cast<std::size_t>(i)] < 0) return false;
    return true;
}

} // namespace

std::string DamagedLibraryFile(const TLibraryFileBytes& files) {
    const std::string& ammoBytes = Bytes(files, ABAmoFileName);
    const std::string& bulletBytes = Bytes(files, ABBulFileName);
    const std::string& ammoStyleBytes = Bytes(files, ABUanFileName);
    const std::string& bulletStyleBytes = Bytes(files, ABUbnFileName);
    const std::string& nameBytes = Bytes(files, ABCnFileName);
    std::vector<TAmmoRecord> loads;
    std::vector<TBulletRecord> bullets;
    std::vector<TStyleNameRecord> ammoStyles, bulletStyles;
    std::vector<TCalibreNameRecord> names;
    std::vector<TCaseDimRecord> cases;
    std::vector<TMultiBcRecord> bands;

    // Each file by itself, in the order of the existence check.
    if (!Records(ammoBytes, AmmoRecordSize, DecodeAmmoRecord, true, loads) || !TextsFit(ammoBytes, AmmoRecordSize, 1, 20))
        return ABAmoFileName;
    int previous = 0;
    for (const TAmmoRecord& r : loads) {
        // The search halves the file by calibre: the numbers never fall.
        if (r.CalibreNo < 1 || r.CalibreNo < previous || r.StyleRecord < 1 ||
            !CodesInRange(r.ShapeAndFlag, r.TipCode, r.BodyCode, r.MakerAndFlag))
            return ABAmoFileName;
        previous = r.CalibreNo;
    }
    if (!Records(bulletBytes, BulletRecordSize, DecodeBulletRecord, true, bullets) ||
        !TextsFit(bulletBytes, BulletRecordSize, 2, 20) || !TextsFit(bulletBytes, BulletRecordSize, 50, 8))
        return ABBulFileName;
    previous = 0;
    for (const TBulletRecord& r : bullets) {
        // The search brackets bullets by diameter: the diameters never fall.
        if (r.Diameter < 1 || r.Diameter < previous || r.StyleRecord < 1 ||
            !CodesInRange(r.ShapeAndFlag, r.TipCode, r.BodyCode, r.MakerAndFlag))
            return ABBulFileName;
        previous = r.Diameter;
    }
    if (!Records(ammoStyleBytes, StyleNameRecordSize, DecodeStyleNameRecord, false, ammoStyles) ||
        !TextsFit(ammoStyleBytes, StyleNameRecordSize, 0, 30))
        return ABUanFileName;
    if (!Records(bulletStyleBytes, StyleNameRecordSize, DecodeStyleNameRecord, false, bulletStyles) ||
        !TextsFit(bulletStyleBytes, StyleNameRecordSize, 0, 30))
        return ABUbnFileName;
    if (!Records(nameBytes, CalibreNameRecordSize, DecodeCalibreNameRecord, true, names) ||
        !TextsFit(nameBytes, CalibreNameRecordSize, 2, 30))
        return ABCnFileName;
    const int nameCount = static_cast<int>(names.size());
    for (int n = 1; n <= nameCount; ++n) {
        const TCalibreNameRecord& r = names[static_cast<std::size_t>(n - 1)];
        // A chain runs forward through the names of its own calibre and ends in the file.
        const bool chainEnds = r.NextRecord <= n || (r.NextRecord <= nameCount &&
                                                     names[static_cast<std::size_t>(r.NextRecord - 1)].CalibreNo == r.CalibreNo);
        if (r.CalibreNo < 1 || !chainEnds) return ABCnFileName;
    }
    if (!Records(Bytes(files, ABCdatFileName), CaseDimRecordSize, DecodeCaseDimRecord, true, cases))
        return ABCdatFileName;
    for (const TCaseDimRecord& d : cases)
        if (!CaseDimSound(d)) return ABCdatFileName;
    if (!Records(Bytes(files, ABMbcFileName), MultiBcRecordSize, DecodeMultiBcRecord, false, bands))
        return ABMbcFileName;
    for (const TMultiBcRecord& r : bands)
        if (!BandsSound(r)) return ABMbcFileName;
    if (!InitSound(Bytes(files, ABInitFileName))) return ABInitFileName;
    if (!WholeText(Bytes(files, ABMsgFileName))) return ABMsgFileName;
    if (!LengthFactorsSound(Bytes(files, ABBelfFileName))) return ABBelfFileName;

    // Record numbers into other files: a file shorter than its users need is the damaged one.
    std::vector<bool> named(256, false);
    for (const TCalibreNameRecord& r : names) named[r.CalibreNo] = true;
    const auto caseCount = static_cast<int>(cases.size());
    for (const TCalibreNameRecord& r : names)
        if (r.CalibreNo > caseCount) return ABCdatFileName;
    for (const TAmmoRecord& r : loads) {
        if (r.CalibreNo > caseCount) return ABCdatFileName;
        if (!named[r.CalibreNo]) return ABCnFileName;
        if (r.StyleRecord > static_cast<int>(ammoStyles.size())) return ABUanFileName;
    }
    for (const TBulletRecord& r : bullets) {
        if (r.StyleRecord > static_cast<int>(bulletStyles.size())) return ABUbnFileName;
        if (r.MultiBcRecord > static_cast<int>(bands.size())) return ABMbcFileName;
    }
    return {};
}
