// The edges of the fight's world, taken from its kill zone: the zone's top is the world's floor and its
// two ends are the world's sides, since nothing lies beyond them. A fighter whose every part is below
// the floor, or past a side by more than a stride, has left the world, whether or not it touched the
// zone on its way out (it walked off the end of the terrain, or fell limp through the zone).
#pragma once

namespace qv {

class GameObject;

struct WorldEdges {
  // Past a side by this much a fighter cannot come back: no ground is near.
  static constexpr float kSideMargin = 10;

  float floor = 0, left = 0, right = 0;
};

// The edges a kill zone's box sets; false when it has no box.
bool edgesOf(const GameObject& killZone, WorldEdges& edges);

// Whether the fighter (judged by its parts with bodies) is out of the world; false when it has none.
bool leftTheWorld(const GameObject& fighter, const WorldEdges& edges);

// The body part a fall of the fighter is judged by, as the kill zone judges a part that lands on it:
// its first part on a fighter's body layer. Null when it has none.
GameObject* bodyPartOf(const GameObject& fighter);

}  // namespace qv
