#pragma once
// Small library files for the reader and search tests, written by the record encoders
// into a temporary program folder.
#include "library/LibraryRecords.h"

#include <string>
#include <vector>

template <class R, int Size>
std::string Records(const std::vector<R>& records, void (*encode)(const R&, std::uint8_t*)) {
    return EncodeRecords<R, Size>(records, encode);
}

// A load of the calibre and velocity, 150 grains, G1 0.415, a 24-inch barrel.
inline TAmmoRecord Load(int calibre, int velocity, std::uint8_t shape = 2, std::uint8_t maker = 1) {
    TAmmoRecord r;
    r.CalibreNo = static_cast<std::uint8_t>(calibre);
    r.Symbol = "L" + std::to_string(velocity);
    r.Velocity = static_cast<std::int16_t>(velocity);
    r.Weight = 150;
    r.BcG1 = 415;
    r.ShapeAndFlag = shape;
    r.MakerAndFlag = maker;
    r.Barrel = 192;
    r.StyleRecord = 1;
    r.Profile = {60, 20, 0, 10, 20, 66, 10, 40, 50, 0, 0, 0, 0};
    return r;
}
