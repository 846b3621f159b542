// The hazards and breakable objects of the campaign's courses: mines that blow a moment after a touch,
// walls that break under weapon blows, crates that turn into something else, and building blocks that
// start falling when touched.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace qv {

class AudioSource;
class GameObject;

// A mine: a fighter's body or a weapon part sets it off; three steps later it is gone and its blast
// stands in its place.
class TrapController : public Behaviour {
 public:
  static constexpr int kFuseSteps = 3;

  const char* typeName() const override { return "TrapController"; }
  void start() override;
  void onEnable() override { reset(); }
  void onDisable() override { reset(); }
  void onCollisionEnter(const Collision& contact) override;
  void fixedUpdate() override;

  Ref<GameObject> piege;    // the mine's look
  Ref<GameObject> Explose;  // its blast
  Color ColorGrenade{1, 0.15f, 0.1f, 1};
  Ref<AudioSource> source;
  std::string PowerAbility = "beep";

  bool Etat = false;
  int timeDisapear = 0;

 private:
  void reset();
};

// A wall that loses 0.06 of its strength to every weapon blow, darkening, and breaks when none is
// left: on the 17th blow.
class BlockerController : public Behaviour {
 public:
  static constexpr float kBlow = 0.06f;

  const char* typeName() const override { return "BlockerController"; }
  void start() override;
  void onDisable() override;
  void onCollisionEnter(const Collision& contact) override;

  float Hp = 1;
  Ref<GameObject> AppBlock;  // the look that darkens
  Ref<AudioSource> source;
  std::string CoupArme1 = "hit_wood1", CoupArme2 = "hit_wood2", CoupArme3 = "hit_wood3";
  bool Block = true;

 private:
  void paint();
  Color whole_{1, 1, 1, 1};  // the look's colour unharmed
  bool seen_ = false;
};

// A crate that becomes `ObjectApparaitre` (a mine, a falling block) after 30 steps or at once when
// anything touches it.
class AppTimerController : public Behaviour {
 public:
  static constexpr int kSteps = 30;

  const char* typeName() const override { return "AppTimerController"; }
  void fixedUpdate() override;
  void onCollisionEnter(const Collision& contact) override;
  void onDisable() override { time = 0; }

  Ref<GameObject> ObjectApparaitre;
  int time = 0;

 private:
  void turn();
};

// A block of a building: held in place until anything touches it, then it falls.
class ForMapBatimenty : public Behaviour {
 public:
  const char* typeName() const override { return "ForMapBatimenty"; }
  void onCollisionEnter(const Collision& contact) override;
};

}  // namespace qv
