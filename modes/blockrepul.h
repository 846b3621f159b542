// A bounce block: it flashes green when touched and fades back to dark. Feet bounce off it through
// its "rebond" tag.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class GameObject;

class blockrepul : public Behaviour {
 public:
  const char* typeName() const override { return "blockrepul"; }
  void start() override;
  void onCollisionEnter(const Collision&) override;
  void fixedUpdate() override;

  Ref<GameObject> Bloc;  // the sprite's object; its own by default
  float colorIntensity = 0;
};

}  // namespace qv
