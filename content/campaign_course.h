// The campaign's courses: one generator builds level n's course from its number, a run of ground from
// the start to an end line that lies farther with each level, its spawner and enemies, its interface,
// and a mix of hazards that grows with the level. Each course is a row of the campaign's arena table.
#pragma once

#include <span>
#include <vector>

#include "core/arena_table.h"

namespace qv {

// What a course holds, by kind: the generator's plan, which the rows' builders and the tests share.
enum class Hazard { Mine, Wall, Crate, Building, Lift, Shuttle, Crumble, Bounce, TimeBomb, Rockfall, Fence, Bar };

struct PlacedHazard {
  Hazard kind;
  float x;
};

// Level n's hazards, in course order: from the bands of levels 1-5 (mines, walls), 6-10 (crates,
// falling buildings, a lift and a shuttling platform over head height, each over a jump pad and with
// a pickup), 11-15 (crumbling floors, bounce blocks), 16-20 (time bombs, rockfall) and 21-25
// (electric fences, rotating bars) up to its own; 26-31 have them all, and more.
std::vector<PlacedHazard> courseHazards(int level);

// The 31 rows, "Campaign 01" .. "Campaign 31".
std::span<const ArenaDef> authoredCampaignMaps();

}  // namespace qv
