#include "engine/scene/viewport_anchor.h"

#include <algorithm>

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
  // Wider than authored: the distance to the nearer side stays what it was, so a corner button keeps
  // to its corner instead of drifting in over what sits beside it.
  Vec2 v = viewport_;
  if (camera->aspect() > kReferenceAspect) {
    float narrower = kReferenceAspect / camera->aspect();
    v.x = v.x < 0.5f ? v.x * narrower : 1 - (1 - v.x) * narrower;
  }
  Vec3 at = camera->viewportToWorld({v.x, v.y, depth});
  object().setPosition(at);
  float k = camera->orthographicSize() / referenceSize_ * std::min(1.0f, camera->aspect() / kReferenceAspect);
  object().setLocalScale({authoredScale_.x * k, authoredScale_.y * k, authoredScale_.z});
}

}  // namespace qv
