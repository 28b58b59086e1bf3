#pragma once

#include <chrono>
#include <cstdint>

// The system's millisecond tick counter: 32 bits that wrap about every 49.7 days, so an
// elapsed time is always the difference of two readings taken modulo 2^32.
inline std::uint32_t GetTickCount() {
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return std::uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

// Milliseconds from one reading to a later one, right across a wrap of the counter.
constexpr std::uint32_t TicksBetween(std::uint32_t earlier, std::uint32_t later) {
    return later - earlier;
}
