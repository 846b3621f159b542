/*
 * Each frame pairs the upper alarm with the first train and the lower with the second, and tints
 * it by the train's distance from world x 0, on either side.
 */
#include "modes/gare_manager.h"

#include <cmath>

#include "core/visual_state.h"
#include "engine/object.h"
#include "engine/scene/tinted.h"

namespace qv {

namespace {
void warn(GameObject* alarm, const GameObject* train) {
  if (!alarm || !train) return;
  Tinted* light = tintOf(*alarm);
  if (!light) return;
  bool near = std::fabs(train->position().x) <= GareManager::kNear;
  light->setColor(near ? Color{1, 0, 0, 0.3f} : Color{0, 0.2f, 0, 0.3f});
}
}  // namespace

void GareManager::update() {
  warn(AlarmeHaut.get(), Train1.get());
  warn(AlarmeBas.get(), Train2.get());
}

}  // namespace qv
