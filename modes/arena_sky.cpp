#include "modes/arena_sky.h"

#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene/camera.h"
#include "engine/scene/tinted.h"

namespace qv {

void ArenaSky::start() {
  if (GameObject* backdrop = engine().find("Sky"))
    if (Tinted* paint = tintOf(*backdrop)) paint->setColor(sky);
  if (Camera* camera = Camera::main(engine())) camera->setBackground(sky);
}

}  // namespace qv
