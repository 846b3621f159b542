// Keeps a world object at a fixed place on the screen, whatever the main camera does: buttons that
// live in the world (they have colliders for taps) but must stay in a screen corner across scenes.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace qv {

class ViewportAnchor final : public Behaviour {
 public:
  // `viewport` 0..1 over the screen; the object keeps its size on screen as authored for a camera
  // of half height `referenceSize` on a screen of `referenceAspect`. On a narrower screen (a tall
  // window) it shrinks with the view's width, so it never reaches past the screen's edge; on a wider
  // one it keeps its authored distance to the nearer side.
  static constexpr float kReferenceAspect = 16.0f / 9.0f;
  ViewportAnchor(Vec2 viewport, float referenceSize) : viewport_(viewport), referenceSize_(referenceSize) {}
  const char* typeName() const override { return "ViewportAnchor"; }
  // After every game behaviour, the cameras included.
  int executionOrder() const override { return 1 << 20; }
  void start() override;
  void lateUpdate() override { place(); }
  void fixedUpdate() override { place(); }

 private:
  void place();
  Vec2 viewport_;
  float referenceSize_;
  Vec3 authoredScale_{1, 1, 1};
};

}  // namespace qv
