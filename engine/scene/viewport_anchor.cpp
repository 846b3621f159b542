#include "engine/scene/viewport_anchor.h"

#include "engine/engine.h"
#include "engine/scene/camera.h"

namespace qv {

void ViewportAnchor::start() {
  authoredScale_ = object().localScale();
  place();
}

void ViewportAnchor::place() {
  Camera* camera = Camera::main(engine());
  if (!camera || referenceSize_ <= 0) return;
  float depth = object().position().z - camera->object().position().z;
  Vec3 at = camera->viewportToWorld({viewport_.x, viewport_.y, depth});
  object().setPosition(at);
  float k = camera->orthographicSize() / referenceSize_;
  object().setLocalScale({authoredScale_.x * k, authoredScale_.y * k, authoredScale_.z});
}

}  // namespace qv
