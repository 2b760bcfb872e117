#pragma once
// A length-prefixed 8-bit string of fixed capacity, laid out as one length byte
// followed by N characters, as the stored records hold their texts.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

template <std::size_t N> class ShortString {
    static_assert(N > 0 && N < 256, "capacity must fit the length byte");

public:
    static constexpr std::size_t Capacity = N;

    ShortString() = default;
    ShortString(std::string_view s) { assign(s); }
    ShortString(const char* s) { assign(s ? std::string_view(s) : std::string_view()); }
    ShortString(const std::string& s) { assign(s); }

    ShortString& operator=(std::string_view s) { assign(s); return *this; }
    ShortString& operator=(const std::string& s) { assign(s); return *this; }
    ShortString& operator=(const char* s) { assign(s ? std::string_view(s) : std::string_view()); return *this; }

    // Texts longer than the capacity are cut, as assigning to a short string does.
    void assign(std::string_view s) {
        len_ = static_cast<std::uint8_t>(s.size() < N ? s.size() : N);
        for (std::size_t i = 0; i < len_; ++i) data_[i] = s[i];
        for (std::size_t i = len_; i < N; ++i) data_[i] = 0;
    }

    std::size_t size() const { return len_; }
    bool empty() const { return len_ == 0; }
    std::string str() const { return std::string(data_.data(), len_); }
    std::string_view view() const { return std::string_view(data_.data(), len_); }
    operator std::string() const { return str(); }

    // The raw layout: byte 0 the length, bytes 1..N the characters.
    void toBytes(std::uint8_t* out) const {
        out[0] = len_;
        for (std::size_t i = 0; i < N; ++i) out[1 + i] = static_cast<std::uint8_t>(data_[i]);
    }
    // A length byte beyond the capacity is limited to it.
    void fromBytes(const std::uint8_t* in) {
        len_ = in[0] < N ? in[0] : static_cast<std::uint8_t>(N);
        for (std::size_t i = 0; i < N; ++i) data_[i] = static_cast<char>(in[1 + i]);
    }

    friend bool operator==(const ShortString& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const ShortString& a, const ShortString& b) { return a.view() == b.view(); }

private:
    std::uint8_t len_ = 0;
    std::array<char, N> data_{};
};

using AnsiString = std::string; // 8-bit text in the Windows-1252 code page
