// The arena table's rows: map numbers 0..31 (21 is the random map), eight families of four
// variants or three, and the cage. The fighters start 8 apart on flat ground at y = 0.
#include "content/arenas/arenas.h"
#include "core/arena_table.h"

namespace qv {

namespace {

constexpr Vec2 kBlueStart{-4, 0};
constexpr Vec2 kRedStart{4, 0};
constexpr float kBorder = 45;
constexpr float kKillZoneTop = -18;
constexpr float kCameraSize = 10;

ArenaStyle style(const char* name, const ArenaLook& look, int seed) { return {name, look, seed, kKillZoneTop}; }

ArenaDef row(int map, const char* name, const char* family, Template build, std::vector<GroundSpan> ground,
             Vec2 blue = kBlueStart, Vec2 red = kRedStart) {
  return {map, name, family, std::move(build), blue, red, kBorder, kKillZoneTop, kCameraSize, 0, std::move(ground)};
}

// The ground of the families: one flat stretch `width` wide, or two plateaus either side of a pit.
std::vector<GroundSpan> flat(float width) { return {{-width / 2, width / 2}}; }
std::vector<GroundSpan> plateaus(float width, float gap) { return {{-gap / 2 - width, -gap / 2}, {gap / 2, gap / 2 + width}}; }

// The station's trains run out to 60 either side: its walls stand well past them, so a fighter swept off
// the platform falls into the pit instead of being crushed against a wall. The lower train sweeps
// the platform.
ArenaDef station(ArenaDef def) {
  def.border = 140;
  def.sweeper = "Train1";
  return def;
}

}  // namespace

std::span<const ArenaDef> authoredArenas() {
  using namespace looks;
  // The grounds are narrow (10 to 18 wide; the stations, swept by their trains, 24): on wider ground
  // two strong fighters hold the middle and the fight runs out of time. The pits are 3.5 to 4 wide,
  // between shallow plateaus (gap.cpp).
  static const ArenaDef rows[] = {
      row(0, "Arena 00", "field", fieldArena(style("Arena 00", kGrass, 0), 14), flat(14)),
      row(1, "Arena 01", "gap", gapArena(style("Arena 01", kGrass, 1), plateaus(12, 3.5f), true), plateaus(12, 3.5f), {-6.5f, 0}, {6.5f, 0}),
      row(2, "Arena 02", "platforms", platformsArena(style("Arena 02", kForest, 2), 14, 2), flat(14)),
      row(3, "Arena 03", "bounce", bounceArena(style("Arena 03", kGrass, 3), 15, {0}), flat(15)),
      row(4, "Arena 04", "crumble", crumbleArena(style("Arena 04", kDusk, 4), 12, 4), flat(12)),
      row(5, "Arena 05", "windmill", windmillArena(style("Arena 05", kGrass, 5), 16, 15, 0.5f), flat(16)),
      row(6, "Arena 06", "rockfall", rockfallArena(style("Arena 06", kDesert, 6), 16, 8), flat(16)),
      station(row(7, "Arena 07", "station", stationArena(style("Arena 07", kCity, 7), 24, 15), flat(24))),
      row(8, "Arena 08", "field", fieldArena(style("Arena 08", kDesert, 8), 14), flat(14)),
      row(9, "Arena 09", "gap", gapArena(style("Arena 09", kDesert, 9), plateaus(11, 4)), plateaus(11, 4), {-6.5f, 0}, {6.5f, 0}),
      row(10, "Arena 10", "platforms", platformsArena(style("Arena 10", kSnow, 10), 13, 3), flat(13)),
      row(11, "Arena 11", "bounce", bounceArena(style("Arena 11", kDesert, 11), 16, {-2.5f, 2.5f}), flat(16)),
      row(12, "Arena 12", "crumble", crumbleArena(style("Arena 12", kSnow, 12), 10, 6), flat(10)),
      row(13, "Arena 13", "windmill", windmillArena(style("Arena 13", kDusk, 13), 17, 15, 0.6f), flat(17)),
      row(14, "Arena 14", "rockfall", rockfallArena(style("Arena 14", kVolcano, 14), 15, 6), flat(15)),
      station(row(15, "Arena 15", "station", stationArena(style("Arena 15", kNight, 15), 24, 15), flat(24))),
      row(16, "Arena 16", "field", fieldArena(style("Arena 16", kSnow, 16), 13), flat(13)),
      row(17, "Arena 17", "gap", gapArena(style("Arena 17", kSnow, 17), plateaus(13, 4), true), plateaus(13, 4), {-7, 0}, {7, 0}),
      row(18, "Arena 18", "platforms", platformsArena(style("Arena 18", kDusk, 18), 12, 4), flat(12)),
      row(19, "Arena 19", "bounce", bounceArena(style("Arena 19", kNight, 19), 16, {0}), flat(16)),
      row(20, "Arena 20", "crumble", crumbleArena(style("Arena 20", kVolcano, 20), 10, 4), flat(10)),
      // Closed on every side: the fight's walls stand in the cage's own.
      {22, "Arena 22", "cage", cageArena(style("Arena 22", kCity, 22), 30, 18), {-5, 0}, {5, 0}, 16, kKillZoneTop,
       kCameraSize, ArenaDef::kLifeBarsForced},
      row(23, "Arena 23", "windmill", windmillArena(style("Arena 23", kForest, 23), 16, 14, 0.5f), flat(16)),
      row(24, "Arena 24", "field", fieldArena(style("Arena 24", kNight, 24), 12), flat(12)),
      row(25, "Arena 25", "gap", gapArena(style("Arena 25", kVolcano, 25), plateaus(10, 4)), plateaus(10, 4), {-6.5f, 0}, {6.5f, 0}),
      row(26, "Arena 26", "platforms", platformsArena(style("Arena 26", kCity, 26), 12, 4), flat(12)),
      row(27, "Arena 27", "bounce", bounceArena(style("Arena 27", kForest, 27), 18, {0}), flat(18)),
      row(28, "Arena 28", "crumble", crumbleArena(style("Arena 28", kForest, 28), 10, 5), flat(10)),
      row(29, "Arena 29", "windmill", windmillArena(style("Arena 29", kNight, 29), 18, 15, 0.7f), flat(18)),
      row(30, "Arena 30", "rockfall", rockfallArena(style("Arena 30", kSnow, 30), 14, 6), flat(14)),
      station(row(31, "Arena 31", "station", stationArena(style("Arena 31", kDusk, 31), 24, 18), flat(24))),
  };
  return rows;
}

}  // namespace qv
