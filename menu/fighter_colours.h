// The fifteen fighter colours the menu offers, by index; all opaque.
#pragma once

#include <array>

#include "engine/math.h"

namespace qv {

inline constexpr int kFighterColourCount = 15;

inline constexpr std::array<Color, kFighterColourCount> kFighterColours{{
    {1, 1, 1, 1},         // white
    {0.8f, 0.8f, 0.8f, 1},  // light grey
    {0.1f, 0.2f, 0.5f, 1},  // navy
    {0.4f, 0, 0, 1},      // maroon
    {0, 1, 1, 1},         // cyan
    {1, 0.7f, 0, 1},      // orange
    {0, 0, 0, 1},         // black
    {1, 1, 0, 1},         // yellow
    {0.5f, 1, 0.5f, 1},   // light green
    {1, 0.7f, 1, 1},      // pink
    {1, 0, 0, 1},         // red
    {0, 1, 0, 1},         // green
    {0, 0, 1, 1},         // blue
    {0.5f, 0, 0.5f, 1},   // purple
    {1, 0, 1, 1},         // magenta
}};

// Steps an index through 0..count-1, wrapping at both ends.
constexpr int wrapStep(int value, int step, int count) { return ((value + step) % count + count) % count; }

}  // namespace qv
