// A camera that follows one fighter, closing the gap to it at three times the gap per second.
#pragma once

#include "core/run_order.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class GameObject;

class CameraFollow : public Behaviour {
 public:
  static constexpr float kGain = 3;

  const char* typeName() const override { return "MainCameraFollower"; }
  int executionOrder() const override { return order::kCamera; }
  void fixedUpdate() override;

  Ref<GameObject> Joueur;
  float delay = 0;  // horizontal offset of the point followed
  float xpos = 0, ypos = 0;
};

}  // namespace qv
