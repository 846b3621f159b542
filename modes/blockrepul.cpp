/*
 * Each collision restarts a fade that fixedUpdate carries on through colorIntensity.
 */
#include "modes/blockrepul.h"

#include "core/visual_state.h"
#include "engine/object.h"
#include "engine/scene/tinted.h"

namespace qv {

namespace {
void paint(GameObject* bloc, float green) {
  if (Tinted* sprite = bloc ? tintOf(*bloc) : nullptr) sprite->setColor({0, green, 0, 1});
}
}  // namespace

void blockrepul::start() {
  if (!Bloc) Bloc = &object();
}

void blockrepul::onCollisionEnter(const Collision&) {
  colorIntensity = 1;
  paint(Bloc.get(), 1);
}

void blockrepul::fixedUpdate() {
  // Stops near 0.1, after about 18 steps, so a block at rest isn't repainted.
  if (colorIntensity <= 0.1f) return;
  colorIntensity -= 0.05f;
  paint(Bloc.get(), colorIntensity);
}

}  // namespace qv
