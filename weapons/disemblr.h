// The electric shock of an electrified weapon part: touching the other side's fighter stiffens every
// body of it (rotations frozen) for 1.5 s, with a crackle and the shock's look. One shock at a time per
// part. Bodies carrying a TelepoterManager are left alone.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class AudioSource;
class GameObject;

class disemblr : public Behaviour {
 public:
  static constexpr double kShockSeconds = 1.5;

  disemblr();
  const char* typeName() const override { return "disemblr"; }
  void start() override { findSource(); }
  void onEnable() override { findSource(); }
  void onTriggerEnter(Collider2D& other) override;
  // Ends the shock: the fighter's rotations are free again.
  void ElectricChange();

  Ref<GameObject> ParentStick;
  Ref<GameObject> EffetLier;
  Ref<AudioSource> source;
  std::string PowerAbility = "zap";
  bool Eletric = false;

 private:
  void findSource();
};

}  // namespace qv
