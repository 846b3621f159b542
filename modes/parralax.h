// A background layer that drifts against the camera's moves, slower the farther it is. Its colour can
// follow the arena's background strip.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace qv {

class GameObject;
class LineRenderer;

class Parralax : public Behaviour {
 public:
  const char* typeName() const override { return "Parralax"; }
  Parralax();
  void start() override;
  void fixedUpdate() override;
  // Takes the start colour of `Background` when `AdaptColor` is set.
  void Colorisation();

  Ref<GameObject> Camera;
  Ref<LineRenderer> Background;
  Vec2 ActualCamPos, PastCamPos;
  float Speed = 0.3f;
  bool AdaptColor = true;
};

}  // namespace qv
