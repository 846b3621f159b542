// A pooled spawner: every `fireTime` seconds it drops the next idle copy of `bloc` at a random place
// in its range. A copy goes back to the pool when its own behaviour switches it off.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace qv {

class Createrrain : public Behaviour {
 public:
  const char* typeName() const override { return "Createrrain"; }
  Createrrain();
  void start() override;
  // Places and switches on the first idle copy; with every copy busy, nothing.
  void CreaBlocs();

  Vec2 blocPoolPosition{10, 3};
  float fireTime = 10;        // seconds between drops
  Template bloc;
  float MinPosition = -25, MaxPosition = 25;
  int pooledAmount = 3;
  float xpos = 0, ypos = 0;
  float hauteurObjectmin = 25, hauteurObjectmax = 35;
  float TimeDepartBloc = 5;   // seconds before the first drop
  int mirroir = 0;
  std::vector<Ref<GameObject>> blocs;
};

}  // namespace qv
