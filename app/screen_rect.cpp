/*
 * Finds an object's box on the screen by projecting the four corners of each rectangle and growing
 * a box around them, so rotated shapes are covered too. A RectTransform wins and needs no camera;
 * otherwise all colliders with bounds are merged.
 */
#include "app/screen_rect.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/affine.h"
#include "engine/scene/camera.h"
#include "engine/ui/rect_transform.h"

namespace qv {

namespace {
void grow(ScreenRect& r, Vec2 p, bool& first) {
  if (first) {
    // The first point replaces whatever the caller's rectangle held, so old values cannot stretch
    // the result.
    r.min = r.max = p;
    first = false;
    return;
  }
  r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
  r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
}
}  // namespace

bool screenRectOf(Engine& engine, GameObject& object, ScreenRect& rect) {
  bool first = true;
  if (auto* ui = object.get<RectTransform>()) {
    UiRect local = ui->localRect();
    Affine2 toScreen = ui->screenFrame();
    for (Vec2 c : {local.min, Vec2{local.min.x, local.max.y}, local.max, Vec2{local.max.x, local.min.y}})
      grow(rect, toScreen.apply(c), first);
    return true;
  }
  Camera* camera = Camera::main(engine);
  if (!camera) return false;
  for (auto& c : object.components()) {
    auto* collider = dynamic_cast<Collider2D*>(c.get());
    Vec2 lo, hi;
    if (!collider || !collider->worldBounds(lo, hi)) continue;
    for (Vec2 corner : {lo, Vec2{lo.x, hi.y}, hi, Vec2{hi.x, lo.y}})
      grow(rect, camera->worldToScreen({corner.x, corner.y, 0}).xy(), first);
  }
  // Still true when no collider gave bounds; rect is then untouched.
  return !first;
}

}  // namespace qv
