// A pickup that makes the first fighter to touch it bigger: every body of that fighter grows by 1.3.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class GameObject;

class ColideResetJump : public Behaviour {
 public:
  static constexpr float kGrowth = 1.3f;

  const char* typeName() const override { return "ColideResetJump"; }
  void onTriggerEnter(Collider2D& other) override;
  void Bigger();

  bool mutation = true;
  Ref<GameObject> Stickman;
};

}  // namespace qv
