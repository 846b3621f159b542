// An electrified zone (the campaign's electric fence): whatever enters it has every collider of its
// owner switched off for good and every body's rotation frozen, the feet let go of the ground, and a
// crackle plays for every body struck. A fighter struck is knocked out: its life is emptied. A marked part (TelepoterManager) entering leaves the colliders
// on, and marked bodies are never frozen.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class AudioSource;
class GameObject;

class electricity : public Behaviour {
 public:
  const char* typeName() const override { return "electricity"; }
  void onTriggerEnter(Collider2D& other) override;

  Ref<GameObject> ParentStick;
  Ref<AudioSource> source;
  std::string PowerAbility1 = "zap";

 private:
  void knockOut(GameObject& owner);
};

}  // namespace qv
