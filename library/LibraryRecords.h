#pragma once
// The fixed-length records of the projectile library's binary files, field by field as
// they lie on disk, with their byte layout. The readers decode them; the library
// generator (tools/) writes them with the same routines, so both agree byte for byte.
#include "core/ShortString.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Record sizes in bytes; no file has a header.
inline constexpr int AmmoRecordSize = 49;
inline constexpr int BulletRecordSize = 64;
inline constexpr int StyleNameRecordSize = 32;
inline constexpr int CalibreNameRecordSize = 33;
inline constexpr int CaseDimRecordSize = 23;
inline constexpr int MultiBcRecordSize = 16;
inline constexpr int ProfileSize = 13;

using TProfileBytes = std::array<std::uint8_t, ProfileSize>;

// One factory load of "AB_Amo.Qkw".
struct TAmmoRecord {
    std::uint8_t CalibreNo = 0;
    ShortString<20> Symbol;
    std::int16_t Velocity = 0;     // f/s
    std::int16_t Weight = 0;       // grains
    std::int16_t BcG1 = 0;         // x 1000
    std::uint8_t ShapeAndFlag = 0; // bit 7: the coefficient is an estimate
    std::uint8_t TipCode = 0;
    std::uint8_t BodyCode = 0;
    std::uint8_t MakerAndFlag = 0;
    std::uint8_t Barrel = 0; // eighths of an inch
    std::int16_t StyleRecord = 0;
    TProfileBytes Profile{};
};

// One component bullet of "AB_Bul.Qkw".
struct TBulletRecord {
    std::int16_t Diameter = 0; // ten-thousandths of an inch
    ShortString<20> Symbol;
    std::int16_t MultiBcRecord = 0; // 0 or less: no velocity bands
    std::int16_t Weight = 0;
    std::int16_t BcG1 = 0;
    std::uint8_t ShapeAndFlag = 0; // bit 7: the "Doppler" link is shown
    std::uint8_t TipCode = 0;
    std::uint8_t BodyCode = 0;
    std::uint8_t MakerAndFlag = 0;
    std::int16_t StyleRecord = 0;
    TProfileBytes Profile{};
    std::int16_t BcG7 = 0; // 0 or less: none
    ShortString<8> CustomDragName;
    std::int16_t CustomBc = 0; // below 1: none
    std::int16_t Length = 0;   // x 1000 inches; below 1: estimated when shown
};

// A product-line name of "AB_UAN.Qkw" (loads) or "AB_UBN.Qkw" (bullets).
struct TStyleNameRecord {
    ShortString<30> Name;
    char Mark = ' '; // 'T' trademark, 'R' registered trademark
};

// One name of a calibre in "AB_CN.qkw"; NextRecord chains the synonyms forward.
struct TCalibreNameRecord {
    std::uint8_t CalibreNo = 0;
    std::uint8_t NextRecord = 0;
    ShortString<30> Name;
};

// The case drawing of one calibre in "AB_CDAT.Qkw"; lengths in thousandths of an inch.
struct TCaseDimRecord {
    std::int16_t CaseLength = 0, BaseToNeck = 0, BaseToShoulder = 0;
    std::uint8_t HeadHeight = 0, BevelTop = 0, GrooveTop = 0, RimThickness = 0;
    std::int16_t RimDia = 0, HeadDia = 0;
    std::uint8_t BeltStep = 0;
    std::int16_t ShoulderDia = 0, NeckDia = 0;
    std::uint8_t GrooveDepth = 0;
    std::int16_t BulletDia = 0;
    std::uint8_t HasDimensions = 0; // the flags below
};
// HasDimensions: bit 0, the case is drawn; bit 1, the calibre is a handgun or rimfire
// cartridge, whose bullet search finds handgun bullets only (not the rifle bullets of the
// same diameter). A bullet's maker byte carries its own flag (bit 7: a handgun bullet).
constexpr std::uint8_t CaseDrawnFlag = 1, HandgunCalibreFlag = 2, HandgunBulletFlag = 128;

// Four velocity bands of "AB_MBC.Qkw": f/s and coefficient x 1000 per band.
struct TMultiBcRecord {
    std::array<std::int16_t, 4> Velocity{};
    std::array<std::int16_t, 4> Bc{};
};

// Layouts. Encoding writes every byte (reserved and unused string bytes are 0).
void EncodeAmmoRecord(const TAmmoRecord& r, std::uint8_t* out);
void DecodeAmmoRecord(const std::uint8_t* in, TAmmoRecord& r);
void EncodeBulletRecord(const TBulletRecord& r, std::uint8_t* out);
void DecodeBulletRecord(const std::uint8_t* in, TBulletRecord& r);
// The diameter field alone of an encoded bullet record.
int BulletRecordDiameter(const std::uint8_t* in);
// Only the fields a search tests (diameter, weight, G1 coefficient, the four codes) of
// an encoded bullet record; the others are left as they are.
void DecodeBulletSearchFields(const std::uint8_t* in, TBulletRecord& r);
void EncodeStyleNameRecord(const TStyleNameRecord& r, std::uint8_t* out);
void DecodeStyleNameRecord(const std::uint8_t* in, TStyleNameRecord& r);
void EncodeCalibreNameRecord(const TCalibreNameRecord& r, std::uint8_t* out);
void DecodeCalibreNameRecord(const std::uint8_t* in, TCalibreNameRecord& r);
void EncodeCaseDimRecord(const TCaseDimRecord& r, std::uint8_t* out);
void DecodeCaseDimRecord(const std::uint8_t* in, TCaseDimRecord& r);
void EncodeMultiBcRecord(const TMultiBcRecord& r, std::uint8_t* out);
void DecodeMultiBcRecord(const std::uint8_t* in, TMultiBcRecord& r);

// The bytes of a file holding the records in order.
template <class R, int Size>
std::string EncodeRecords(const std::vector<R>& records, void (*encode)(const R&, std::uint8_t*)) {
    std::string bytes;
    std::uint8_t buf[Size];
    for (const R& r : records) {
        encode(r, buf);
        bytes.append(reinterpret_cast<const char*>(buf), Size);
    }
    return bytes;
}
