#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

namespace Pavo::Internal {

// Writes and reads fixed-layout file records field after field, little-endian,
// with no gaps. On a little-endian machine each field is one block copy.
class LittleEndianWriter {
public:
    explicit LittleEndianWriter(unsigned char* out) : out_(out) {}

    template <typename T>
    void put(T value)
    {
        static_assert(std::is_arithmetic_v<T>);
        using U = std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>;
        const auto bits = std::bit_cast<U>(value);
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(out_ + pos_, &bits, sizeof bits);
        } else {
            for (std::size_t i = 0; i < sizeof(T); ++i)
                out_[pos_ + i] = static_cast<unsigned char>((bits >> (8 * i)) & 0xFFu);
        }
        pos_ += sizeof(T);
    }
    void putBool(bool value) { put<int16_t>(value ? int16_t{-1} : int16_t{0}); }
    // The text cut or filled out with spaces to `width` bytes.
    void putText(const std::string& text, std::size_t width)
    {
        // A field already of its width (as a record keeps them) is one copy
        // of a known length.
        if (text.size() >= width) {
            std::memcpy(out_ + pos_, text.data(), width);
            pos_ += width;
            return;
        }
        const std::size_t kept = text.size();
        std::memcpy(out_ + pos_, text.data(), kept);
        std::memset(out_ + pos_ + kept, ' ', width - kept);
        pos_ += width;
    }
    // The next `width` bytes, for the caller to fill.
    unsigned char* skip(std::size_t width)
    {
        unsigned char* at = out_ + pos_;
        pos_ += width;
        return at;
    }
    std::size_t position() const { return pos_; }

private:
    unsigned char* out_;
    std::size_t pos_ = 0;
};

class LittleEndianReader {
public:
    explicit LittleEndianReader(const unsigned char* in) : in_(in) {}

    template <typename T>
    T get()
    {
        static_assert(std::is_arithmetic_v<T>);
        using U = std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>;
        U bits = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&bits, in_ + pos_, sizeof bits);
        } else {
            for (std::size_t i = 0; i < sizeof(T); ++i)
                bits = static_cast<U>(bits | (static_cast<U>(in_[pos_ + i]) << (8 * i)));
        }
        pos_ += sizeof(T);
        return std::bit_cast<T>(bits);
    }
    // Any non-zero value reads as true.
    bool getBool() { return get<int16_t>() != 0; }
    std::string getText(std::size_t width)
    {
        std::string text(reinterpret_cast<const char*>(in_ + pos_), width);
        pos_ += width;
        return text;
    }
    // The same into `text`, whose buffer is kept.
    void getTextInto(std::size_t width, std::string& text)
    {
        text.assign(reinterpret_cast<const char*>(in_ + pos_), width);
        pos_ += width;
    }
    std::size_t position() const { return pos_; }

private:
    const unsigned char* in_;
    std::size_t pos_ = 0;
};

} // namespace Pavo::Internal
