/*
 * Sets the main camera's background once, at start, if there is one.
 */
#include "modes/arena_sky.h"

#include "engine/engine.h"
#include "engine/scene/camera.h"

namespace qv {

void ArenaSky::start() {
  if (Camera* camera = Camera::main(engine())) camera->setBackground(sky);
}

}  // namespace qv
