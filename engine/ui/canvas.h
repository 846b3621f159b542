// A UI root. Overlay canvases lay out in screen pixels; camera-space canvases cover their camera's view
// on a plane in front of it. Both scale their content: with the screen, the scale is screen width /
// reference width at match 0, screen height / reference height at match 1, blended geometrically between.
// UI is placed by RectTransforms; the canvas object's own transform is not used.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/render/affine.h"

namespace qv {

class Camera;

enum class CanvasMode { ScreenOverlay, CameraSpace };

class Canvas final : public Component {
 public:
  explicit Canvas(CanvasMode renderMode = CanvasMode::ScreenOverlay) : mode(renderMode) {}

  CanvasMode mode;
  // Camera space: the camera it covers (null: the main camera) and how far in front of it.
  Ref<Camera> camera;
  float planeDistance = 10;

  // Scaler. Off: one canvas unit is one pixel.
  bool scaleWithScreen = true;
  Vec2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0;
  // Instead of the blend: whichever of width and height gives the smaller scale, so the whole reference
  // rect fits on any screen, tall or wide.
  bool fitInside = false;

  // Canvases draw in this order, higher on top; overlays draw over camera-space canvases.
  int sortingOrder = 0;

  float scaleFactor() const;
  // Pixels it covers, and its size in canvas units.
  Vec2 screenSize() const;
  Vec2 size() const { return screenSize() / scaleFactor(); }
  // The camera a camera-space canvas covers, or null (overlays, or no camera).
  Camera* renderCamera() const;
  // Canvas units about the centre to screen pixels.
  Affine2 rootFrame() const;
};

}  // namespace qv
