// The rising rock and its spawner. A rock grows out of the ground toward its full size each step
// it is on; the spawner, on its first touch, raises the rock and its collision box where it stands.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class AudioSource;
class GameManager;
class GameObject;

class Montagne : public Behaviour {
 public:
  const char* typeName() const override { return "Montagne"; }
  void start() override;
  void onEnable() override;
  void fixedUpdate() override;
  void onDisable() override;

  float taille = 0;        // current size
  float Maxtaille = 1;     // with rationGrossi, sets the full size: Maxtaille x rationGrossi
  float rationTaille = 1;  // height over width
  float rationGrossi = 10; // the larger, the slower the growth
  bool HasSound = false;
  Ref<AudioSource> source;
  std::string PowerAbility = "power_ability";
  Ref<GameManager> gManag;

 private:
  AudioSource* soundEffect();
};

class MontagneApp : public Behaviour {
 public:
  const char* typeName() const override { return "MontagneApp"; }
  void onCollisionEnter(const Collision&) override;

  Ref<GameObject> Montagne;
  Ref<GameObject> MontagneCollision;
};

}  // namespace qv
