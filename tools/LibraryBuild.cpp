// Builds the library's binary files from their readable sources.
#include "LibraryBuild.h"

#include "LibraryCsv.h"
#include "PictureCodes.h"
#include "ProfileEncoder.h"
#include "library/InitDatabase.h"
#include "library/LibraryFiles.h"
#include "tracefiles/DefaultTrace.h"
#include "tracefiles/RecordBytes.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {
[[noreturn]] void Fail(const TCsvRow& row, const std::string& what) {
    throw std::runtime_error(row.File + ":" + std::to_string(row.Line) + ": " + what);
}

std::string Fits(const TCsvRow& row, const std::string& heading, std::size_t capacity) {
    const std::string& text = row.Text(heading);
    if (text.size() > capacity)
        Fail(row, heading + " \"" + text + "\" is longer than " + std::to_string(capacity));
    return text;
}

// A figure scaled to an integer field of the given range.
int Scaled(const TCsvRow& row, const std::string& heading, double scale, int lo, int hi) {
    const long v = std::lround(row.Number(heading) * scale);
    if (v < lo || v > hi) Fail(row, heading + " is out of range");
    return static_cast<int>(v);
}

std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, sep))
        parts.push_back(part);
    return parts;
}

// The names of one code list (codes 0..15) and the code of each name.
struct TCodeList {
    std::array<std::string, 16> Names;
    int Code(const TCsvRow& row, const std::string& heading) const {
        const std::string& name = row.Text(heading);
        for (int i = 0; i < 16; ++i)
            if (!name.empty() && Names[i] == name) return i;
        Fail(row, heading + " \"" + name + "\" is not in the list");
    }
};

struct TStyles {
    std::vector<TStyleNameRecord> Records;
    int Number(const TCsvRow& row) {
        TStyleNameRecord style{Fits(row, "style", 30), row.Text("mark").empty() ? ' ' : row.Text("mark")[0]};
        for (std::size_t i = 0; i < Records.size(); ++i)
            if (Records[i].Name == style.Name && Records[i].Mark == style.Mark)
                return static_cast<int>(i) + 1;
        Records.push_back(style);
        return static_cast<int>(Records.size());
    }
};

std::map<std::string, TProfileBytes> ReadOutlines(const std::string& path) {
    std::map<std::string, TProfileBytes> outlines;
    for (const TOutline& o : ReadOutlineRows(path)) {
        try {
            outlines[o.Id] = EncodeOutline(o);
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(path + ": " + e.what());
        }
    }
    return outlines;
}

// The row's own outline, or the one its tip, body and shape codes are drawn with.
const TProfileBytes& Outline(const std::map<std::string, TProfileBytes>& outlines,
                             const std::vector<TCsvRow>& codeOutlines, const TCsvRow& row) {
    std::string id = row.Text("outline");
    if (id.empty()) id = OutlineForCodes(codeOutlines, row.Text("tip"), row.Text("body"), row.Text("shape"));
    if (id.empty()) Fail(row, "no outline in code-outlines.csv for its tip, body and shape");
    const auto it = outlines.find(id);
    if (it == outlines.end()) Fail(row, "outline \"" + id + "\" is not in outlines.csv");
    return it->second;
}


void ReadCalibres(const std::string& path, TLibrarySource& s, std::map<std::string, int>& numbers) {
    for (const TCsvRow& row : ReadCsv(path)) {
        const int no = row.Integer("calno");
        if (no != static_cast<int>(s.CaseDims.size()) + 1) Fail(row, "calibre numbers must run 1, 2, 3, ...");
        if (no > 255) Fail(row, "more than 255 calibres");
        const std::vector<std::string> names = Split(row.Text("names"), '|');
        if (names.empty()) Fail(row, "a calibre needs a name");
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i].size() > 30) Fail(row, "calibre name \"" + names[i] + "\" is longer than 30");
            const int record = static_cast<int>(s.CalibreNames.size()) + 1;
            const int next = i + 1 < names.size() ? record + 1 : 0;
            if (next > 255) Fail(row, "more than 255 calibre names");
            s.CalibreNames.push_back(
                {static_cast<std::uint8_t>(no), static_cast<std::uint8_t>(next), names[i]});
        }
        numbers[names[0]] = no;
        TCaseDimRecord d;
        const bool dims = row.Integer("has_dims") != 0;
        auto len16 = [&](const char* h) {
            return static_cast<std::int16_t>(dims ? Scaled(row, h, 1000, 1, 32767) : 0);
        };
        auto len8 = [&](const char* h) {
            return static_cast<std::uint8_t>(dims ? Scaled(row, h, 1000, 0, 255) : 0);
        };
        d.CaseLength = len16("case_len");
        d.BaseToNeck = len16("base_to_neck");
        d.BaseToShoulder = len16("base_to_shoulder");
        d.HeadHeight = len8("head_height");
        d.BevelTop = len8("bevel_top");
        d.GrooveTop = len8("groove_top");
        d.RimThickness = len8("rim_thick");
        d.RimDia = len16("rim_dia");
        d.HeadDia = len16("head_dia");
        d.BeltStep = len8("belt_step");
        d.ShoulderDia = len16("shoulder_dia");
        d.NeckDia = len16("neck_dia");
        d.GrooveDepth = len8("groove_depth");
        d.BulletDia = static_cast<std::int16_t>(Scaled(row, "bullet_dia", 1000, 1, 32767));
        d.HasDimensions = static_cast<std::uint8_t>((dims ? CaseDrawnFlag : 0) |
                                                    (HandgunFamily(row.Text("family")) ? HandgunCalibreFlag : 0));
        s.CaseDims.push_back(d);
    }
}

std::array<TCodeList, 2> ReadMakers(const std::string& path, std::vector<std::string>& ammoLines,
                                    std::vector<std::string>& bulletLines) {
    std::array<TCodeList, 2> lists;
    std::array<std::array<std::string, 16>, 2> codes;
    for (const TCsvRow& row : ReadCsv(path)) {
        const int kind = row.Text("kind") == "ammo" ? 0 : row.Text("kind") == "bullet" ? 1 : -1;
        const int code = row.Integer("code");
        if (kind < 0 || code < 0 || code > 15) Fail(row, "kind must be ammo or bullet, code 0..15");
        lists[kind].Names[code] = Fits(row, "short", 3); // loads and bullets name their maker by code
        codes[kind][code] = Fits(row, "name", 30);
    }
    for (int i = 0; i < 16; ++i) {
        ammoLines.insert(ammoLines.end(), {codes[0][i], lists[0].Names[i]});
        bulletLines.insert(bulletLines.end(), {codes[1][i], lists[1].Names[i]});
    }
    return lists;
}

std::array<TCodeList, 3> ReadCodes(const std::string& path) {
    std::array<TCodeList, 3> lists;
    for (const TCsvRow& row : ReadCsv(path)) {
        const std::string& kind = row.Text("kind");
        const int list = kind == "tip" ? 0 : kind == "body" ? 1 : kind == "shape" ? 2 : -1;
        const int code = row.Integer("code");
        if (list < 0 || code < 0 || code > 15) Fail(row, "kind must be tip, body or shape, code 0..15");
        lists[list].Names[code] = Fits(row, "name", 15);
    }
    return lists;
}

TMultiBcRecord ReadBands(const TCsvRow& row) {
    TMultiBcRecord r;
    const std::vector<std::string> bands = Split(row.Text("bands"), ';');
    if (bands.size() > 4) Fail(row, "at most four bands");
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const std::vector<std::string> pair = Split(bands[i], ':');
        TCsvRow band = row;
        if (pair.size() != 2) Fail(row, "a band is velocity:bc");
        band.Fields = {{"v", pair[0]}, {"bc", pair[1]}};
        r.Velocity[i] = static_cast<std::int16_t>(Scaled(band, "v", 1, 1, 9999));
        r.Bc[i] = static_cast<std::int16_t>(Scaled(band, "bc", 1000, 1, 9999));
    }
    return r;
}
} // namespace

std::vector<TOutline> ReadOutlineRows(const std::string& path) { return OutlinesOfRows(ReadCsv(path)); }

bool HandgunFamily(const std::string& family) { return family == "handgun" || family == "rimfire"; }

std::vector<TOutline> OutlinesOfRows(const std::vector<TCsvRow>& rows) {
    std::vector<TOutline> outlines;
    for (const TCsvRow& row : rows) {
        TOutline o;
        o.Id = row.Text("id");
        o.Nose = row.Text("nose");
        o.OgiveCal = row.Number("ogive_cal");
        o.SecantCal = row.Number("secant_cal");
        o.NoseBasePct = row.Number("nose_base_pct");
        o.MeplatPct = row.Number("meplat_pct");
        o.TailPct = row.Number("tail_pct");
        o.BoatTailCal = row.Number("boattail_cal");
        o.BearingCal = row.Number("bearing_cal");
        o.LengthCal = row.Number("length_cal");
        o.TipKind = row.Integer("tip_kind");
        o.MarkKind = row.Integer("mark_kind");
        o.MarkPos = row.Number("mark_pos");
        o.Hatched = row.Integer("hatched") != 0;
        o.ShankPct = row.Integer("shank_pct");
        o.Rebated = row.Integer("rebated") != 0;
        o.SteppedBase = row.Integer("stepped_base") != 0;
        o.NoseLine = row.Integer("nose_line") != 0;
        for (int i = 0; i < 3; ++i) {
            try {
                o.Groove[i] = GrooveByte(row.Text("groove" + std::to_string(i + 1)));
            } catch (const std::runtime_error& e) {
                Fail(row, e.what());
            }
        }
        o.GrooveCtl = row.Integer("groove_ctl");
        outlines.push_back(o);
    }
    return outlines;
}

TLibrarySource ReadLibrarySource(const std::string& folder) {
    TLibrarySource s;
    std::map<std::string, int> calibres;
    ReadCalibres(folder + "/calibres.csv", s, calibres);
    std::vector<std::string> ammoMakerLines, bulletMakerLines;
    const std::array<TCodeList, 2> makers =
        ReadMakers(folder + "/makers.csv", ammoMakerLines, bulletMakerLines);
    const std::array<TCodeList, 3> codes = ReadCodes(folder + "/codes.csv");
    const std::map<std::string, TProfileBytes> outlines = ReadOutlines(folder + "/outlines.csv");
    const std::vector<TCsvRow> codeOutlines = ReadCsv(folder + "/code-outlines.csv");
    s.InitLines = ammoMakerLines;
    s.InitLines.insert(s.InitLines.end(), bulletMakerLines.begin(), bulletMakerLines.end());
    for (const TCodeList& list : codes)
        s.InitLines.insert(s.InitLines.end(), list.Names.begin(), list.Names.end());

    TStyles ammoStyles, bulletStyles;
    for (const TCsvRow& row : ReadCsv(folder + "/loads.csv")) {
        TAmmoRecord r;
        const auto cal = calibres.find(row.Text("calibre"));
        if (cal == calibres.end())
            Fail(row, "calibre \"" + row.Text("calibre") + "\" is not in calibres.csv");
        r.CalibreNo = static_cast<std::uint8_t>(cal->second);
        r.Symbol = Fits(row, "symbol", 20);
        r.Velocity = static_cast<std::int16_t>(Scaled(row, "velocity_fps", 1, 1, 9999));
        r.Weight = static_cast<std::int16_t>(Scaled(row, "weight_gr", 1, 1, 9999));
        r.BcG1 = static_cast<std::int16_t>(Scaled(row, "bc_g1", 1000, 1, 9999));
        r.ShapeAndFlag =
            static_cast<std::uint8_t>(codes[2].Code(row, "shape") | (row.Integer("bc_est") ? 128 : 0));
        r.TipCode = static_cast<std::uint8_t>(codes[0].Code(row, "tip"));
        r.BodyCode = static_cast<std::uint8_t>(codes[1].Code(row, "body"));
        r.MakerAndFlag = static_cast<std::uint8_t>(makers[0].Code(row, "maker"));
        r.Barrel = static_cast<std::uint8_t>(Scaled(row, "barrel_in", 8, 0, 255));
        r.StyleRecord = static_cast<std::int16_t>(ammoStyles.Number(row));
        r.Profile = Outline(outlines, codeOutlines, row);
        s.Loads.push_back(r);
    }
    for (const TCsvRow& row : ReadCsv(folder + "/bullets.csv")) {
        TBulletRecord r;
        r.Diameter = static_cast<std::int16_t>(Scaled(row, "diameter_in", 10000, 1, 32767));
        r.Symbol = Fits(row, "symbol", 20);
        r.Weight = static_cast<std::int16_t>(Scaled(row, "weight_gr", 1, 1, 9999));
        r.BcG1 = static_cast<std::int16_t>(Scaled(row, "bc_g1", 1000, 1, 9999));
        r.BcG7 = static_cast<std::int16_t>(Scaled(row, "bc_g7", 1000, 0, 9999));
        r.ShapeAndFlag =
            static_cast<std::uint8_t>(codes[2].Code(row, "shape") | (row.Integer("doppler") ? 128 : 0));
        r.TipCode = static_cast<std::uint8_t>(codes[0].Code(row, "tip"));
        r.BodyCode = static_cast<std::uint8_t>(codes[1].Code(row, "body"));
        r.MakerAndFlag = static_cast<std::uint8_t>(makers[1].Code(row, "maker") |
                                                   (row.Text("type") == "pistol" ? HandgunBulletFlag : 0));
        r.StyleRecord = static_cast<std::int16_t>(bulletStyles.Number(row));
        r.Profile = Outline(outlines, codeOutlines, row);
        r.CustomDragName = Fits(row, "custom_drag", 8);
        r.CustomBc = static_cast<std::int16_t>(Scaled(row, "custom_bc", 1000, 0, 9999));
        r.Length = static_cast<std::int16_t>(Scaled(row, "length_in", 1000, 0, 32767));
        if (!row.Text("bands").empty()) {
            s.Bands.push_back(ReadBands(row));
            r.MultiBcRecord = static_cast<std::int16_t>(s.Bands.size());
        }
        s.Bullets.push_back(r);
    }
    std::stable_sort(s.Loads.begin(), s.Loads.end(),
                     [](const TAmmoRecord& a, const TAmmoRecord& b) { return a.CalibreNo < b.CalibreNo; });
    std::stable_sort(s.Bullets.begin(), s.Bullets.end(),
                     [](const TBulletRecord& a, const TBulletRecord& b) { return a.Diameter < b.Diameter; });
    s.AmmoStyles = ammoStyles.Records;
    s.BulletStyles = bulletStyles.Records;

    for (const TCsvRow& row : ReadCsv(folder + "/length-factors.csv"))
        s.LengthFactors.push_back(row.Number("value"));
    if (s.LengthFactors.size() != 53)
        throw std::runtime_error(folder + "/length-factors.csv: 53 values wanted");
    {
        std::ifstream in(folder + "/disclaimer.txt", std::ios::binary);
        if (!in) throw std::runtime_error(folder + "/disclaimer.txt: cannot be read");
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            s.Disclaimer.push_back(line);
        }
    }
    return s;
}

namespace {
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}
} // namespace

std::map<std::string, std::string> LibraryFileBytes(const TLibrarySource& s) {
    std::map<std::string, std::string> files;
    files[ABAmoFileName] = EncodeRecords<TAmmoRecord, AmmoRecordSize>(s.Loads, EncodeAmmoRecord);
    files[ABBulFileName] = EncodeRecords<TBulletRecord, BulletRecordSize>(s.Bullets, EncodeBulletRecord);
    files[ABUanFileName] =
        EncodeRecords<TStyleNameRecord, StyleNameRecordSize>(s.AmmoStyles, EncodeStyleNameRecord);
    files[ABUbnFileName] =
        EncodeRecords<TStyleNameRecord, StyleNameRecordSize>(s.BulletStyles, EncodeStyleNameRecord);
    files[ABCnFileName] =
        EncodeRecords<TCalibreNameRecord, CalibreNameRecordSize>(s.CalibreNames, EncodeCalibreNameRecord);
    files[ABCdatFileName] = EncodeRecords<TCaseDimRecord, CaseDimRecordSize>(s.CaseDims, EncodeCaseDimRecord);
    files[ABMbcFileName] = EncodeRecords<TMultiBcRecord, MultiBcRecordSize>(s.Bands, EncodeMultiBcRecord);
    files[ABInitFileName] = Lines(s.InitLines);
    files[ABMsgFileName] = Lines(s.Disclaimer);
    std::string belf(s.LengthFactors.size() * 8, '\0');
    for (std::size_t i = 0; i < s.LengthFactors.size(); ++i)
        rec::PutDouble(reinterpret_cast<std::uint8_t*>(belf.data()), static_cast<int>(8 * i),
                       s.LengthFactors[i]);
    files[ABBelfFileName] = belf;
    return files;
}
