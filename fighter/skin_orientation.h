// Turns an accessory sprite to face where the fighter's arm points, checked a few times a second.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace qv {

class PlayerDirection;
class SpriteRenderer;

class SkinOrientation : public Behaviour {
 public:
  SkinOrientation();
  const char* typeName() const override { return "SkinOrientation"; }
  void start() override;
  void inclineTime();

  Ref<PlayerDirection> dir;
  Ref<SpriteRenderer> skin;
  float orientation = 1;  // +1 Blue, -1 Red
  Vec2 direction;
};

}  // namespace qv
