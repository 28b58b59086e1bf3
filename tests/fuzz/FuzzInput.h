#pragma once

// Reads a fuzzer's bytes as a stream of small values; past the end every value is zero.

#include <cstddef>
#include <cstdint>
#include <string>

class TFuzzInput {
public:
    TFuzzInput(const std::uint8_t* data, std::size_t size) : Data(data), Size(size) {}

    bool AtEnd() const { return Position >= Size; }
    std::uint8_t Byte() { return Position < Size ? Data[Position++] : 0; }
    std::int32_t Integer() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | Byte();
        return std::int32_t(value);
    }
    // A text of up to maxLength arbitrary bytes, its length taken from the input.
    std::string Text(std::size_t maxLength) {
        std::size_t length = Byte() % (maxLength + 1);
        std::string text;
        while (text.size() < length && !AtEnd())
            text.push_back(char(Byte()));
        return text;
    }

private:
    const std::uint8_t* Data;
    std::size_t Size;
    std::size_t Position = 0;
};
