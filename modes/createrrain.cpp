#include "modes/createrrain.h"

#include "core/start_freeze.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"

namespace qv {

Createrrain::Createrrain() { bind("CreaBlocs", [this] { CreaBlocs(); }); }

void Createrrain::start() {
  if (!bloc) {
    logWarning("Createrrain: " + object().path() + " has nothing to drop");
    return;
  }
  for (int i = 0; i < pooledAmount; ++i) {
    GameObject& copy = engine().spawn(bloc, &object());
    copy.setActive(false);
    blocs.push_back(&copy);
  }
  invokeRepeating("CreaBlocs", TimeDepartBloc, fireTime);
}

void Createrrain::CreaBlocs() {
  if (startFreezeHolds()) return;  // nothing drops on fighters that cannot move yet
  ypos = gameRandom().range(hauteurObjectmin, hauteurObjectmax);
  mirroir = gameRandom().range(0, 2);
  xpos = gameRandom().range(MinPosition, MaxPosition);
  blocPoolPosition = {xpos, ypos};
  for (Ref<GameObject>& copy : blocs) {
    if (!copy || copy->activeSelf()) continue;
    copy->setPositionAndRotation({xpos, ypos, 0}, object().rotation());
    copy->setActive(true);
    return;
  }
}

}  // namespace qv
