#pragma once

// The fixed positions that `kortalo-tool bench` and the benchmarks search: openings, middle
// games, end games, positions in check and positions with promotions. Changing the list changes
// the bench signature.

#include <span>

inline constexpr int BenchDepth = 6;

std::span<const char* const> BenchPositions();
