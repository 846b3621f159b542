// The station's alarms: each one glows red while its train is near the platform.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class GameObject;

class GareManager : public Behaviour {
 public:
  static constexpr float kNear = 80;  // |x| of a train that counts as near

  const char* typeName() const override { return "GareManager"; }
  void update() override;

  Ref<GameObject> Train1, Train2;
  Ref<GameObject> AlarmeHaut, AlarmeBas;
};

}  // namespace qv
