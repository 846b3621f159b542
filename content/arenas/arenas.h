// The duel arena families. Each builder makes one arena of its family from a look and a few sizes;
// the arena table (content/arena_defs.cpp) holds the variants. Every arena has its ground top at
// y = 0 under the start places, sky up to y 40, parallax hills behind and the abyss below.
#pragma once

#include <span>
#include <vector>

#include "content/arenas/arena_parts.h"
#include "core/arena_table.h"
#include "engine/engine.h"

namespace qv {

// The arena table's rows, one per map number (content/arena_defs.cpp); registered at start.
std::span<const ArenaDef> authoredArenas();

// What every family's variant shares.
struct ArenaStyle {
  const char* name;     // "Arena NN"
  ArenaLook look;
  int seed;             // shapes the hills
  float killZoneTop;
};

// Flat ground `width` wide ending in drops.
Template fieldArena(ArenaStyle style, float width);
// Plateaus of ground at `plateaus` with pits between them, and a jump pad at each pit's edges if asked.
Template gapArena(ArenaStyle style, std::vector<GroundSpan> plateaus, bool padsAtThePits = false);
// A short ground, floating platforms (2 to 4), one lift and anchor rings.
Template platformsArena(ArenaStyle style, float width, int platforms);
// Ground with bounce blocks standing at `blocks` (their middles' x) and a jump pad near each drop.
Template bounceArena(ArenaStyle style, float width, std::vector<float> blocks);
// A solid middle `width` wide between two runs of `blocks` crumbling blocks.
Template crumbleArena(ArenaStyle style, float width, int blocks);
// A narrow ground under a long bar that starts turning after three seconds.
Template windmillArena(ArenaStyle style, float width, float barLength, float turnSpeed);
// Flat ground under a spawner that drops blocks every `fireTime` seconds.
Template rockfallArena(ArenaStyle style, float width, float fireTime);
// A platform crossed by trains, their coming told by the alarms.
Template stationArena(ArenaStyle style, float width, float trainSpeed);
// A closed box `width` wide and `height` high: nobody falls out.
Template cageArena(ArenaStyle style, float width, float height);

// The families' props, for the campaign's courses too.
inline constexpr float kCrumblingBlockSide = 1.8f;
// A block of ground at (x, 0) that crumbles away under the fighters.
void crumblingBlock(Engine& engine, GameObject& arena, float x, const ArenaLook& look);
// A block standing on `top` at x that throws back whatever hits it.
void bounceBlock(Engine& engine, GameObject& arena, float x, float top);
// A block of rock that falls from a spawner and goes after a while.
Template fallingBlock(Color color);
inline constexpr float kPlatformWidth = 6, kPlatformThickness = 0.8f;
// A floating platform of ground, its top's middle at `at`.
GameObject& floatingPlatform(Engine& engine, GameObject& arena, Vec2 at, const ArenaLook& look);
// A floating platform that moves for ever: it waits `pause` steps, moves at `out` for `steps` steps,
// then at `back` for as many. The fighters standing on it ride along.
GameObject& movingPlatform(Engine& engine, GameObject& arena, const char* name, Vec2 at, const ArenaLook& look,
                           Vec2 out, Vec2 back, int steps, int pause);
// The platforms family's lift: a moving platform that rises `kLiftRise` and sinks back.
inline constexpr float kLiftSpeed = 3;
inline constexpr int kLiftSteps = 120;
inline constexpr float kLiftRise = kLiftSpeed * kLiftSteps * 0.02f;
GameObject& lift(Engine& engine, GameObject& arena, Vec2 at, const ArenaLook& look);

}  // namespace qv
