#pragma once

// The fixed positions that `kortalo-tool bench` and the benchmarks search: openings, middle
// games, end games, positions in check and positions with promotions. Changing the list changes
// the bench signature.

#include <cstdint>
#include <span>

inline constexpr int BenchDepth = 6;

// The suite's node total at BenchDepth, the search's signature: a change that only makes the
// engine faster leaves it as it is; one that alters the search updates it in the same commit.
inline constexpr std::uint64_t BenchSignature = 49'046'529;

std::span<const char* const> BenchPositions();
