/*
 * Works out which camera a canvas covers, how many pixels that gives it, and from those the scale
 * and frame its content is laid out in. Nothing is cached, so a resized screen or changed field
 * shows in the next call.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/scene/camera.h"
#include "engine/scene/screen.h"

namespace qv {

Camera* Canvas::renderCamera() const {
  if (mode != CanvasMode::CameraSpace) return nullptr;
  if (Camera* c = camera.get()) return c;
  return Camera::main(object().engine());
}

Vec2 Canvas::screenSize() const {
  if (Camera* c = renderCamera()) return {static_cast<float>(c->screenWidth()), static_cast<float>(c->screenHeight())};
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

float Canvas::scaleFactor() const {
  if (!scaleWithScreen) return 1;
  // The negated tests turn away NaN along with zero and negative sizes.
  if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0)) return 1;
  Vec2 screen = screenSize();
  if (fitInside) return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
  float m = clampValue(isFinite(matchWidthOrHeight) ? matchWidthOrHeight : 0.0f, 0.0f, 1.0f);
  // Averaging logarithms makes the blend geometric: at twice the reference width and half its
  // height, match 0.5 gives exp(0) = 1, where a plain average gives 1.25.
  float byWidth = std::log(screen.x / referenceResolution.x);
  float byHeight = std::log(screen.y / referenceResolution.y);
  return std::exp(byWidth + (byHeight - byWidth) * m);
}

Affine2 Canvas::rootFrame() const {
  // Scaling applies first, then the shift, so canvas point (0, 0) lands mid-screen.
  return Affine2::translation(screenSize() * 0.5f) * Affine2::scaling(scaleFactor());
}

}  // namespace qv
