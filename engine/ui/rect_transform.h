// Places a UI element inside its parent's rect. Anchors (0..1 of the parent rect) give the reference
// box, the pivot (0..1 of the own rect) is the point that sits at the anchored position, and the size
// is the box plus sizeDelta. The object's local rotation and scale turn and scale the rect about the
// pivot; its local position is not used. Everything is computed on demand from the hierarchy, so a
// rect is valid from the moment its object exists.
#pragma once

#include <array>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/affine.h"

namespace qv {

class Canvas;

struct UiRect {
  Vec2 min, max;
  Vec2 size() const { return max - min; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class RectTransform final : public Component {
 public:
  RectTransform() = default;
  // Both anchors at one point, so sizeDelta is the size.
  RectTransform(Vec2 anchor, Vec2 pivotPoint, Vec2 position, Vec2 size)
      : anchorMin(anchor), anchorMax(anchor), pivot(pivotPoint), anchoredPosition(position), sizeDelta(size) {}

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  // Size in canvas units, anchors included; setSize keeps the anchors and changes sizeDelta.
  Vec2 size() const;
  void setSize(Vec2 wanted);
  // The rect about the pivot, in its own units.
  UiRect localRect() const;

  // Bottom-left, top-left, top-right, bottom-right: screen pixels for overlay canvases, world points
  // on the canvas plane for camera-space ones.
  std::array<Vec3, 4> worldCorners() const;
  // Screen point to a point in localRect's space. False when the rect is flat or a camera-space
  // canvas has no camera.
  bool screenPointToLocalPoint(Vec2 screen, Vec2& local) const;
  bool containsScreenPoint(Vec2 screen) const;

  // The canvas this element belongs to (nearest at or above), or null.
  Canvas* canvas() const;
  // Own units to screen pixels.
  Affine2 screenFrame() const;

 private:
  void parentSpace(Affine2& frame, UiRect& rect) const;
};

}  // namespace qv
