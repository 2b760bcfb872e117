#pragma once
// Little-endian fields and length-prefixed texts inside the stored records.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace rec {

inline std::int16_t GetInt16(const std::uint8_t* b, int off) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(b[off] | (b[off + 1] << 8)));
}
// Stores the low 16 bits.
inline void PutInt16(std::uint8_t* b, int off, int v) {
    const auto u = static_cast<std::uint32_t>(v);
    b[off] = static_cast<std::uint8_t>(u);
    b[off + 1] = static_cast<std::uint8_t>(u >> 8);
}

inline std::uint32_t GetUInt32(const std::uint8_t* b, int off) {
    return static_cast<std::uint32_t>(b[off]) | (static_cast<std::uint32_t>(b[off + 1]) << 8) |
           (static_cast<std::uint32_t>(b[off + 2]) << 16) | (static_cast<std::uint32_t>(b[off + 3]) << 24);
}
inline void PutUInt32(std::uint8_t* b, int off, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[off + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline std::int32_t GetInt32(const std::uint8_t* b, int off) { return static_cast<std::int32_t>(GetUInt32(b, off)); }
inline void PutInt32(std::uint8_t* b, int off, std::int32_t v) { PutUInt32(b, off, static_cast<std::uint32_t>(v)); }

inline float GetSingle(const std::uint8_t* b, int off) {
    const std::uint32_t u = GetUInt32(b, off);
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}
inline void PutSingle(std::uint8_t* b, int off, float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    PutUInt32(b, off, u);
}

inline double GetDouble(const std::uint8_t* b, int off) {
    const std::uint64_t u = GetUInt32(b, off) | (static_cast<std::uint64_t>(GetUInt32(b, off + 4)) << 32);
    double d;
    std::memcpy(&d, &u, sizeof d);
    return d;
}
inline void PutDouble(std::uint8_t* b, int off, double d) {
    std::uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    PutUInt32(b, off, static_cast<std::uint32_t>(u));
    PutUInt32(b, off + 4, static_cast<std::uint32_t>(u >> 32));
}

// A text of the given capacity at `off`: the length byte, then the characters. A length
// byte beyond the capacity is limited to it.
inline std::string GetText(const std::uint8_t* b, int off, int capacity) {
    const int len = b[off] < capacity ? b[off] : capacity;
    return std::string(reinterpret_cast<const char*>(b + off + 1), static_cast<std::size_t>(len));
}
// Writes the length byte and the characters of a text cut to the capacity; the bytes
// after the text keep what they held.
inline void PutText(std::uint8_t* b, int off, int capacity, std::string_view text) {
    const std::size_t len = text.size() < static_cast<std::size_t>(capacity) ? text.size() : static_cast<std::size_t>(capacity);
    b[off] = static_cast<std::uint8_t>(len);
    if (len) std::memcpy(b + off + 1, text.data(), len);
}

} // namespace rec
