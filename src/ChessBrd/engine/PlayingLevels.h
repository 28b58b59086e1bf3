#pragma once

// The playing levels, weakest first, as the Level menu shows them, the settings keep them and
// the UCI Level option numbers them: the Beginner, then five searches of growing depth.

#include <array>
#include <string_view>

struct TPlayingLevel {
    // As the menu shows it; '&' marks the letter of its accelerator.
    std::string_view Caption;
    int Depth;
    bool Beginner;

    // The level as one number, as the settings keep it and the game's arbiter takes it: the
    // search depth, or BeginnerSetting for the Beginner.
    static constexpr int BeginnerSetting = 0;
    constexpr int Setting() const { return Beginner ? BeginnerSetting : Depth; }
};

inline constexpr std::array<TPlayingLevel, 6> PlayingLevels{{
    {"&Beginner", 1, true},
    {"&Very Easy", 1, false},
    {"Easy", 2, false},
    {"Medium", 3, false},
    {"Difficult", 5, false},
    {"Very Difficult", 6, false},
}};
