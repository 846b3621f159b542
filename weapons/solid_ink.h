// A piece of solid ink: a bar along the ink line. As a crate it shapes itself into a square box, each
// step closing half the gap between its sides, then shrinks to a side of about 5 at most; as a steel
// bar the behaviour is off and the bar stays as it was placed.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class GameObject;

class solidInk : public Behaviour {
 public:
  static constexpr float kSquareWithin = 0.1f;
  static constexpr float kLargestSide = 5;

  const char* typeName() const override { return "solidInk"; }
  void start() override { DimChanger = 0.5f; }
  void fixedUpdate() override;

  float xDim = 1, yDim = 1;
  float DimChanger = 0.5f;
  Ref<GameObject> Box;       // the crate's look
  Ref<GameObject> barAcier;  // the steel bar's look
};

}  // namespace qv
