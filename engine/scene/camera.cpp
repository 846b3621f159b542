/*
 * Converts between world units, screen pixels and 0..1 viewport coordinates for an orthographic
 * camera. The conversions share pixelsPerUnit(), the object's position and rotation, and a screen
 * size that is either the camera's own or the global one. Sizes are checked on entry because these
 * methods divide by them.
 */
#include "engine/scene/camera.h"

#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/screen.h"

namespace qv {

Camera* Camera::main(Engine& engine) {
  GameObject* o = engine.find(kMainName);
  return o ? o->get<Camera>() : nullptr;
}

Camera::Camera(float orthographicSize, Color background) : orthographicSize_(5), background_(background) {
  if (orthographicSize > 0 && isFinite(orthographicSize))
    orthographicSize_ = orthographicSize;
  else
    logError("refused camera size " + std::to_string(orthographicSize) + "; using 5");
}

void Camera::setOrthographicSize(float halfHeight) {
  // The negated test catches NaN, and isFinite catches infinity.
  if (!(halfHeight > 0) || !isFinite(halfHeight)) {
    logError("refused camera size " + std::to_string(halfHeight));
    return;
  }
  orthographicSize_ = halfHeight;
}

int Camera::screenWidth() const { return ownSize_ ? width_ : Screen::width(); }
int Camera::screenHeight() const { return ownSize_ ? height_ : Screen::height(); }

void Camera::setScreenSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    logError("refused camera screen size " + std::to_string(width) + "x" + std::to_string(height));
    return;
  }
  ownSize_ = true;
  width_ = width;
  height_ = height;
}

float Camera::aspect() const { return static_cast<float>(screenWidth()) / static_cast<float>(screenHeight()); }

// A screen 1080 pixels high at size 5 shows 10 units, so 108 pixels each.
float Camera::pixelsPerUnit() const { return static_cast<float>(screenHeight()) / (2 * orthographicSize_); }

Vec2 Camera::screenToWorld(Vec2 pixel) const {
  float ppu = pixelsPerUnit();
  // On a 1920x1080 screen at size 5, pixel (1068, 540) is 108 pixels right of centre, so one unit
  // along the camera's own x axis.
  Vec2 fromCentre{(pixel.x - screenWidth() * 0.5f) / ppu, (pixel.y - screenHeight() * 0.5f) / ppu};
  return object().position().xy() + qv::rotate(fromCentre, object().rotation());
}

Vec3 Camera::worldToScreen(Vec3 world) const {
  Vec3 eye = object().position();
  // Undoes screenToWorld(): the camera's position is subtracted before turning back by its
  // rotation.
  Vec2 d = qv::rotate(world.xy() - eye.xy(), -object().rotation()) * pixelsPerUnit();
  // Depth is a plain difference in z, with no effect on x and y.
  return {screenWidth() * 0.5f + d.x, screenHeight() * 0.5f + d.y, world.z - eye.z};
}

Vec3 Camera::viewportToWorld(Vec3 viewport) const {
  Vec2 w = screenToWorld({viewport.x * screenWidth(), viewport.y * screenHeight()});
  return {w, object().position().z + viewport.z};
}

Vec3 Camera::worldToViewport(Vec3 world) const {
  Vec3 s = worldToScreen(world);
  return {s.x / screenWidth(), s.y / screenHeight(), s.z};
}

}  // namespace qv
