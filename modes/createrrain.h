// A pooled spawner: every `fireTime` seconds it drops the next idle copy of `bloc` at a random place
// in its range. A copy goes back to the pool when its own behaviour switches it off.
#pragma once

#include "weapons/pooled_drops.h"

namespace qv {

class Createrrain : public PooledDrops {
 public:
  const char* typeName() const override { return "Createrrain"; }
  Createrrain();
  void start() override;
  // Places and switches on the first idle copy; with every copy busy, nothing.
  void CreaBlocs();

  float ypos = 0;
  float hauteurObjectmin = 25, hauteurObjectmax = 35;
  float TimeDepartBloc = 5;  // seconds before the first drop
  int mirroir = 0;
};

}  // namespace qv
