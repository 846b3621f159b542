// The meteor spawner: while `Enable` is set it drops the next idle meteor of its pool every `fireTime`
// seconds, high above the arena at a random x about the spawner. The infinity gauntlet switches it on
// for its meteor shower; an arena can carry one switched on from the start.
#pragma once

#include "weapons/pooled_drops.h"

namespace qv {

class MeteoreApparition : public PooledDrops {
 public:
  static constexpr float kHeight = 40;  // meteors appear at this world height

  const char* typeName() const override { return "MeteoreApparition"; }
  MeteoreApparition();
  void start() override;
  // One drop, if spawning is on and a meteor is idle.
  void CreaBlocs();

  bool Enable = false;
};

}  // namespace qv
