// What the two pooled spawners share (the arenas' falling blocks, the meteors of the gauntlet and of
// the arenas): a pool of copies of one template, made inactive on start, and the drop of the first
// idle copy at a place in the x range. A copy goes back to the pool when its own behaviour switches it
// off; with every copy busy, a drop is skipped.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace qv {

class PooledDrops : public Behaviour {
 public:
  Vec2 blocPoolPosition{10, 3};
  float fireTime = 10;  // seconds between drops
  Template bloc;
  float MinPosition = -25, MaxPosition = 25;
  int pooledAmount = 3;
  float xpos = 0;
  std::vector<Ref<GameObject>> blocs;

 protected:
  // Makes the pool's copies under the spawner; false (and a warning) when there is nothing to drop.
  bool fillPool();
  // Places the first idle copy at `at` with the spawner's rotation and switches it on.
  GameObject* dropAt(Vec3 at);
};

}  // namespace qv
