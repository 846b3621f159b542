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

// The colours a fresh install starts with: Blue white, Red yellow.
inline constexpr int kDefaultBlueColour = 0;
inline constexpr int kDefaultRedColour = 7;

// Steps an index through 0..count-1, wrapping at both ends.
constexpr int wrapStep(int value, int step, int count) { return ((value + step) % count + count) % count; }

class GameManager;

// A side's colour choice: the index and the colour it stands for change together (with the copies the
// fight reads), so a stored index always comes back as the colour that was shown. Out-of-range indices
// are ignored.
void setBlueColour(GameManager& gm, int index);
void setRedColour(GameManager& gm, int index);

}  // namespace qv
