// The byte layout of the library's records, shared by the readers and the generator.
#include "LibraryRecords.h"

#include "tracefiles/RecordBytes.h"

#include <algorithm>
#include <cstring>

namespace {
template <std::size_t N> void PutText(std::uint8_t* b, int off, const ShortString<N>& s) {
    s.toBytes(b + off);
}
template <std::size_t N> void GetText(const std::uint8_t* b, int off, ShortString<N>& s) {
    s.fromBytes(b + off);
}
void PutProfile(std::uint8_t* b, int off, const TProfileBytes& p) {
    std::copy(p.begin(), p.end(), b + off);
}
void GetProfile(const std::uint8_t* b, int off, TProfileBytes& p) {
    std::copy(b + off, b + off + ProfileSize, p.begin());
}
} // namespace

void EncodeAmmoRecord(const TAmmoRecord& r, std::uint8_t* out) {
    std::memset(out, 0, AmmoRecordSize);
    out[0] = r.CalibreNo;
    PutText(out, 1, r.Symbol);
    rec::PutInt16(out, 22, r.Velocity);
    rec::PutInt16(out, 24, r.Weight);
    rec::PutInt16(out, 26, r.BcG1);
    out[28] = r.ShapeAndFlag;
    out[29] = r.TipCode;
    out[30] = r.BodyCode;
    out[31] = r.MakerAndFlag;
    out[32] = r.Barrel;
    rec::PutInt16(out, 33, r.StyleRecord);
    PutProfile(out, 35, r.Profile);
}

void DecodeAmmoRecord(const std::uint8_t* in, TAmmoRecord& r) {
    r.CalibreNo = in[0];
    GetText(in, 1, r.Symbol);
    r.Velocity = rec::GetInt16(in, 22);
    r.Weight = rec::GetInt16(in, 24);
    r.BcG1 = rec::GetInt16(in, 26);
    r.ShapeAndFlag = in[28];
    r.TipCode = in[29];
    r.BodyCode = in[30];
    r.MakerAndFlag = in[31];
    r.Barrel = in[32];
    r.StyleRecord = rec::GetInt16(in, 33);
    GetProfile(in, 35, r.Profile);
}

void EncodeBulletRecord(const TBulletRecord& r, std::uint8_t* out) {
    std::memset(out, 0, BulletRecordSize);
    rec::PutInt16(out, 0, r.Diameter);
    PutText(out, 2, r.Symbol);
    rec::PutInt16(out, 23, r.MultiBcRecord);
    rec::PutInt16(out, 25, r.Weight);
    rec::PutInt16(out, 27, r.BcG1);
    out[29] = r.ShapeAndFlag;
    out[30] = r.TipCode;
    out[31] = r.BodyCode;
    out[32] = r.MakerAndFlag;
    rec::PutInt16(out, 33, r.StyleRecord);
    PutProfile(out, 35, r.Profile);
    rec::PutInt16(out, 48, r.BcG7);
    PutText(out, 50, r.CustomDragName);
    rec::PutInt16(out, 59, r.CustomBc);
    rec::PutInt16(out, 61, r.Length);
}

int BulletRecordDiameter(const std::uint8_t* in) {
    return rec::GetInt16(in, 0);
}

void DecodeBulletSearchFields(const std::uint8_t* in, TBulletRecord& r) {
    r.Diameter = static_cast<decltype(r.Diameter)>(BulletRecordDiameter(in));
    r.Weight = rec::GetInt16(in, 25);
    r.BcG1 = rec::GetInt16(in, 27);
    r.ShapeAndFlag = in[29];
    r.TipCode = in[30];
    r.BodyCode = in[31];
    r.MakerAndFlag = in[32];
}

void DecodeBulletRecord(const std::uint8_t* in, TBulletRecord& r) {
    // The search's fields first, from the one place that knows their offsets.
    DecodeBulletSearchFields(in, r);
    GetText(in, 2, r.Symbol);
    r.MultiBcRecord = rec::GetInt16(in, 23);
    r.StyleRecord = rec::GetInt16(in, 33);
    GetProfile(in, 35, r.Profile);
    r.BcG7 = rec::GetInt16(in, 48);
    GetText(in, 50, r.CustomDragName);
    r.CustomBc = rec::GetInt16(in, 59);
    r.Length = rec::GetInt16(in, 61);
}

void EncodeStyleNameRecord(const TStyleNameRecord& r, std::uint8_t* out) {
    std::memset(out, 0, StyleNameRecordSize);
    PutText(out, 0, r.Name);
    out[31] = static_cast<std::uint8_t>(r.Mark);
}

void DecodeStyleNameRecord(const std::uint8_t* in, TStyleNameRecord& r) {
    GetText(in, 0, r.Name);
    r.Mark = static_cast<char>(in[31]);
}

void EncodeCalibreNameRecord(const TCalibreNameRecord& r, std::uint8_t* out) {
    std::memset(out, 0, CalibreNameRecordSize);
    out[0] = r.CalibreNo;
    out[1] = r.NextRecord;
    PutText(out, 2, r.Name);
}

void DecodeCalibreNameRecord(const std::uint8_t* in, TCalibreNameRecord& r) {
    r.CalibreNo = in[0];
    r.NextRecord = in[1];
    GetText(in, 2, r.Name);
}

void EncodeCaseDimRecord(const TCaseDimRecord& r, std::uint8_t* out) {
    std::memset(out, 0, CaseDimRecordSize);
    rec::PutInt16(out, 0, r.CaseLength);
    rec::PutInt16(out, 2, r.BaseToNeck);
    rec::PutInt16(out, 4, r.BaseToShoulder);
    out[6] = r.HeadHeight;
    out[7] = r.BevelTop;
    out[8] = r.GrooveTop;
    out[9] = r.RimThickness;
    rec::PutInt16(out, 10, r.RimDia);
    rec::PutInt16(out, 12, r.HeadDia);
    out[14] = r.BeltStep;
    rec::PutInt16(out, 15, r.ShoulderDia);
    rec::PutInt16(out, 17, r.NeckDia);
    out[19] = r.GrooveDepth;
    rec::PutInt16(out, 20, r.BulletDia);
    out[22] = r.HasDimensions;
}

void DecodeCaseDimRecord(const std::uint8_t* in, TCaseDimRecord& r) {
    r.CaseLength = rec::GetInt16(in, 0);
    r.BaseToNeck = rec::GetInt16(in, 2);
    r.BaseToShoulder = rec::GetInt16(in, 4);
    r.HeadHeight = in[6];
    r.BevelTop = in[7];
    r.GrooveTop = in[8];
    r.RimThickness = in[9];
    r.RimDia = rec::GetInt16(in, 10);
    r.HeadDia = rec::GetInt16(in, 12);
    r.BeltStep = in[14];
    r.ShoulderDia = rec::GetInt16(in, 15);
    r.NeckDia = rec::GetInt16(in, 17);
    r.GrooveDepth = in[19];
    r.BulletDia = rec::GetInt16(in, 20);
    r.HasDimensions = in[22];
}

void EncodeMultiBcRecord(const TMultiBcRecord& r, std::uint8_t* out) {
    for (int i = 0; i < 4; ++i) {
        rec::PutInt16(out, 4 * i, r.Velocity[i]);
        rec::PutInt16(out, 4 * i + 2, r.Bc[i]);
    }
}

void DecodeMultiBcRecord(const std::uint8_t* in, TMultiBcRecord& r) {
    for (int i = 0; i < 4; ++i) {
        r.Velocity[i] = rec::GetInt16(in, 4 * i);
        r.Bc[i] = rec::GetInt16(in, 4 * i + 2);
    }
}
