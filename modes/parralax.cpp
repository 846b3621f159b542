/*
 * Shifts an object each fixed step by a fraction of the camera's last move, and tints it once,
 * shortly after the start.
 */
#include "modes/parralax.h"

#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/tinted.h"

namespace qv {

Parralax::Parralax() { bind("Colorisation", [this] { Colorisation(); }); }

void Parralax::start() {
  invoke("Colorisation", 0.04);
  Camera = engine().find("Main Camera");
  // Without this first reading, the first step would count the camera's whole starting position as
  // a move.
  if (Camera) ActualCamPos = Camera->position().xy();
}

void Parralax::fixedUpdate() {
  PastCamPos = ActualCamPos;
  if (Camera) ActualCamPos = Camera->position().xy();
  Vec2 drift = (PastCamPos - ActualCamPos) * (Speed * engine().fixedDeltaTime());
  object().translate({drift, 0}, Space::World);
}

void Parralax::Colorisation() {
  if (!AdaptColor || !Background) return;
  if (Tinted* sprite = tintOf(object())) sprite->setColor(Background->startColor);
}

}  // namespace qv
