// On each thrown bomb: anything but the ground shortens the fuse (its DestroyerManager's count is
// tripled), and when the bomb is switched off it goes off: the blast is placed where it was and the
// explosion is heard.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class AudioSource;
class GameObject;

class BombBlastManager : public Behaviour {
 public:
  static constexpr int kFuseShortening = 3;

  const char* typeName() const override { return "BombBlastManager"; }
  void start() override;
  void onCollisionEnter(const Collision& contact) override;
  void onDisable() override;

  Ref<GameObject> Explosion;
  Ref<AudioSource> source;
  std::string PowerAbilityEXPLOSE = "boom";
};

}  // namespace qv
