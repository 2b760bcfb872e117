// The rules the library's files keep for the readers, checked by the build.
#include "LibraryCheck.h"

#include "library/InitDatabase.h"
#include "library/LibraryFiles.h"
#include "tracefiles/DefaultTrace.h"
#include "tracefiles/RecordBytes.h"

#include <cmath>
#include <set>

namespace {
class TChecker {
  public:
    explicit TChecker(const std::map<std::string, std::string>& files) : files_(files) {}
    std::vector<std::string> Problems;

    void Problem(const std::string& file, int record, const std::string& what) {
        Problems.push_back(file + (record > 0 ? " record " + std::to_string(record) : std::string()) + ": " +
                           what);
    }

    // The records of a binary file; a trailing partial record is a problem.
    template <class R>
    std::vector<R> Records(const char* name, int size, void (*decode)(const std::uint8_t*, R&)) {
        std::vector<R> records;
        const auto it = files_.find(name);
        if (it == files_.end()) return records;
        const std::string& bytes = it->second;
        if (bytes.size() % size != 0) Problem(name, 0, "a short record at the end");
        for (std::size_t off = 0; off + size <= bytes.size(); off += size) {
            R r;
            decode(reinterpret_cast<const std::uint8_t*>(bytes.data() + off), r);
            records.push_back(r);
        }
        return records;
    }

    // A length byte over the text's capacity.
    void Capacity(const char* name, int record, int size, int off, int capacity) {
        const std::string& bytes = files_.at(name);
        const auto length =
            static_cast<std::uint8_t>(bytes[static_cast<std::size_t>((record - 1) * size + off)]);
        if (length > capacity)
            Problem(name, record, "a text longer than its " + std::to_string(capacity) + " characters");
    }

  private:
    const std::map<std::string, std::string>& files_;
};

std::vector<std::string> InitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(from, end - from);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        from = end + 1;
    }
    return lines;
}

bool Blank(const std::string& s) {
    return s.find_first_not_of(" \t") == std::string::npos;
}
} // namespace

std::vector<std::string> CheckLibraryFiles(const std::map<std::string, std::string>& files) {
    TChecker c(files);
    for (const char* name : LibraryFileNames)
        if (!files.count(name)) c.Problem(name, 0, "missing");
    if (!c.Problems.empty()) return c.Problems;

    // The names: 112 lines, each within its capacity.
    const std::vector<std::string> init = InitLines(files.at(ABInitFileName));
    if (init.size() != InitDatabaseLineCount)
        c.Problem(ABInitFileName, 0, std::to_string(init.size()) + " lines instead of 112");
    auto initName = [&](int line) {
        return line < static_cast<int>(init.size()) ? init[line] : std::string();
    };
    for (int i = 0; i < static_cast<int>(init.size()) && i < InitDatabaseLineCount; ++i) {
        const std::size_t capacity = i < 64 ? (i % 2 == 0 ? 30 : 3) : 15;
        if (init[i].size() > capacity)
            c.Problem(ABInitFileName, 0, "line " + std::to_string(i + 1) + " is too long");
    }
    // The name of a code: lists 0 ammo makers, 1 bullet makers, 2 tips, 3 bodies, 4 shapes.
    auto named = [&](int list, int code) {
        if (code < 0 || code > 15) return false;
        const int line = list < 2 ? 32 * list + 2 * code : 64 + 16 * (list - 2) + code;
        return !Blank(initName(line)) && (list >= 2 || !Blank(initName(line + 1)));
    };
    const char* listNames[] = {"maker", "maker", "tip", "body", "shape"};
    auto codes = [&](const char* file, int record, int makerList, int shape, int tip, int body, int maker) {
        const std::pair<int, int> checks[] = {{makerList, maker}, {2, tip}, {3, body}, {4, shape}};
        for (const auto& [list, code] : checks)
            if (!named(list, code))
                c.Problem(file, record, std::string("code without a name: ") + listNames[list]);
    };

    const auto caseDims = c.Records<TCaseDimRecord>(ABCdatFileName, CaseDimRecordSize, DecodeCaseDimRecord);
    const auto names =
        c.Records<TCalibreNameRecord>(ABCnFileName, CalibreNameRecordSize, DecodeCalibreNameRecord);
    const auto ammoStyles =
        c.Records<TStyleNameRecord>(ABUanFileName, StyleNameRecordSize, DecodeStyleNameRecord);
    const auto bulletStyles =
        c.Records<TStyleNameRecord>(ABUbnFileName, StyleNameRecordSize, DecodeStyleNameRecord);
    const auto bands = c.Records<TMultiBcRecord>(ABMbcFileName, MultiBcRecordSize, DecodeMultiBcRecord);
    const auto loads = c.Records<TAmmoRecord>(ABAmoFileName, AmmoRecordSize, DecodeAmmoRecord);
    const auto bullets = c.Records<TBulletRecord>(ABBulFileName, BulletRecordSize, DecodeBulletRecord);
    const int calibreCount = static_cast<int>(caseDims.size());

    for (int n = 1; n <= calibreCount; ++n) {
        const TCaseDimRecord& d = caseDims[n - 1];
        if (d.BulletDia <= 0) c.Problem(ABCdatFileName, n, "no bullet diameter");
        if (d.HasDimensions & ~(CaseDrawnFlag | HandgunCalibreFlag))
            c.Problem(ABCdatFileName, n, "HasDimensions has flags of no meaning");
        if ((d.HasDimensions & CaseDrawnFlag) && (d.CaseLength <= 0 || d.RimDia <= 0 || d.HeadDia <= 0 || d.NeckDia <= 0 ||
                                     d.ShoulderDia <= 0 || d.BaseToNeck > d.CaseLength ||
                                     d.BaseToShoulder > d.BaseToNeck || d.HeadHeight > d.BaseToShoulder))
            c.Problem(ABCdatFileName, n, "case dimensions out of order");
    }

    // Calibre names: every calibre named, each chain running forward within its calibre
    // from the calibre's first record and reaching all of its names.
    std::set<int> reached;
    std::set<int> firstSeen;
    for (int n = 1; n <= static_cast<int>(names.size()); ++n) {
        const TCalibreNameRecord& r = names[n - 1];
        c.Capacity(ABCnFileName, n, CalibreNameRecordSize, 2, 30);
        if (r.CalibreNo < 1 || r.CalibreNo > calibreCount)
            c.Problem(ABCnFileName, n, "calibre number out of range");
        if (r.Name.empty()) c.Problem(ABCnFileName, n, "an empty name");
        if (r.NextRecord != 0 && (r.NextRecord <= n || r.NextRecord > static_cast<int>(names.size()) ||
                                  names[r.NextRecord - 1].CalibreNo != r.CalibreNo)) {
            c.Problem(ABCnFileName, n, "a chain that does not run forward within its calibre");
            continue;
        }
        if (firstSeen.insert(r.CalibreNo).second) {
            for (int m = n; m != 0 && !reached.count(m); m = names[m - 1].NextRecord) {
                reached.insert(m);
                if (names[m - 1].NextRecord <= m) break;
            }
        }
        if (!reached.count(n)) c.Problem(ABCnFileName, n, "not on its calibre's chain");
    }
    for (int n = 1; n <= calibreCount; ++n)
        if (!firstSeen.count(n)) c.Problem(ABCdatFileName, n, "calibre without a name");

    auto styles = [&](const char* file, const std::vector<TStyleNameRecord>& list) {
        for (int n = 1; n <= static_cast<int>(list.size()); ++n) {
            c.Capacity(file, n, StyleNameRecordSize, 0, 30);
            if (list[n - 1].Mark != ' ' && list[n - 1].Mark != 'T' && list[n - 1].Mark != 'R')
                c.Problem(file, n, "a mark other than T, R or blank");
        }
    };
    styles(ABUanFileName, ammoStyles);
    styles(ABUbnFileName, bulletStyles);

    for (int n = 1; n <= static_cast<int>(bands.size()); ++n) {
        const TMultiBcRecord& b = bands[n - 1];
        bool ended = false;
        for (int i = 0; i < 4; ++i) {
            if (b.Velocity[i] <= 0)
                ended = true;
            else if (ended || (i > 0 && b.Velocity[i] >= b.Velocity[i - 1]) || b.Bc[i] <= 0)
                c.Problem(ABMbcFileName, n, "bands must fall in velocity, each with a coefficient");
        }
    }

    int previous = 0;
    for (int n = 1; n <= static_cast<int>(loads.size()); ++n) {
        const TAmmoRecord& r = loads[n - 1];
        c.Capacity(ABAmoFileName, n, AmmoRecordSize, 1, 20);
        if (r.CalibreNo < previous) c.Problem(ABAmoFileName, n, "out of calibre order");
        previous = r.CalibreNo;
        if (r.CalibreNo < 1 || r.CalibreNo > calibreCount)
            c.Problem(ABAmoFileName, n, "no case record for its calibre");
        if (r.StyleRecord < 1 || r.StyleRecord > static_cast<int>(ammoStyles.size()))
            c.Problem(ABAmoFileName, n, "style record out of range");
        if (r.Velocity <= 0 || r.Weight <= 0 || r.BcG1 <= 0)
            c.Problem(ABAmoFileName, n, "a figure not above 0");
        codes(ABAmoFileName, n, 0, r.ShapeAndFlag & 127, r.TipCode, r.BodyCode, r.MakerAndFlag & 127);
    }
    previous = 0;
    for (int n = 1; n <= static_cast<int>(bullets.size()); ++n) {
        const TBulletRecord& r = bullets[n - 1];
        c.Capacity(ABBulFileName, n, BulletRecordSize, 2, 20);
        c.Capacity(ABBulFileName, n, BulletRecordSize, 50, 8);
        if (r.Diameter <= 0) c.Problem(ABBulFileName, n, "diameter not above 0");
        if (r.Diameter < previous) c.Problem(ABBulFileName, n, "out of diameter order");
        previous = r.Diameter;
        if (r.MultiBcRecord > static_cast<int>(bands.size()))
            c.Problem(ABBulFileName, n, "band record out of range");
        if (r.StyleRecord < 1 || r.StyleRecord > static_cast<int>(bulletStyles.size()))
            c.Problem(ABBulFileName, n, "style record out of range");
        if (r.Weight <= 0 || r.BcG1 <= 0 || r.BcG7 < 0 || r.CustomBc < 0 || r.Length < 0)
            c.Problem(ABBulFileName, n, "a figure not above 0");
        codes(ABBulFileName, n, 1, r.ShapeAndFlag & 127, r.TipCode, r.BodyCode, r.MakerAndFlag & 127);
    }

    const std::string& belf = files.at(ABBelfFileName);
    if (belf.size() != 424) c.Problem(ABBelfFileName, 0, "not 424 bytes");
    for (std::size_t i = 0; i + 8 <= belf.size() && i < 14 * 8; i += 8) {
        const double density =
            rec::GetDouble(reinterpret_cast<const std::uint8_t*>(belf.data()), static_cast<int>(i));
        if (!(density > 0) || !std::isfinite(density))
            c.Problem(ABBelfFileName, 0, "a body density not above 0");
    }
    if (Blank(files.at(ABMsgFileName))) c.Problem(ABMsgFileName, 0, "no disclaimer text");
    return c.Problems;
}
