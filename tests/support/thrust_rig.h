// A thrust-frame weapon built by its own builder on a fighter floating in empty space: a hand, the
// thighs and shins the boot needs, the arm and torso the shield stiffens, the side's pool object and the sound source, read from the right
// stick (one player, right-handed), with the game's layer matrix. The sounds played are recorded.
#pragma once

#include <string>
#include <vector>

#include "content/layers.h"
#include "content/weapon_defs.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/audio_source.h"
#include "fighter/jambe.h"
#include "fighter/joystick.h"
#include "tests/support/fighter_rig.h"
#include "tests/support/match.h"
#include "tests/support/stick.h"
#include "tests/support/sound_log.h"
#include "weapons/weapon_frame.h"

namespace qv::test {

struct ThrustRig {
  // Set by the scene builder, so declared before the match that runs it.
  SoundLog sounds;
  RightJoystick* stick = nullptr;
  GameObject* root = nullptr;
  GameObject* hand = nullptr;
  GameObject* pools = nullptr;
  std::vector<GameObject*> weapon;
  Match m;

  explicit ThrustRig(int number, FighterSide side = FighterSide::Blue)
      : m([this, number, side](Engine& e, GameManager& gm) {
          gm.setMode(Mode::Duel);
          e.physics().setGravity({0, 0});
          applyCollisionMatrix(e.physics());
          e.create("SoundEffect").add<AudioSource>();
          stick = &test::addStick<RightJoystick>(e, "Right Joystick");
          root = &addFighterRoot(e, side);
          const FighterNames& names = fighterNames(side);
          hand = &addBodyPart(e, root, names.hand, side);
          addFloatingBody(*hand, {0, 1.624f});
          for (const char* thigh : {names.thigh1, names.thigh2})
            addFloatingBody(addBodyPart(e, root, thigh, side, "membre"), {0, 1.14f}).object().add<Jambe>();
          for (const char* shin : {names.shin1, names.shin2})
            addFloatingBody(addBodyPart(e, root, shin, side, "membre"), {0, 0.5f});
          for (const char* part : {names.upperArm, names.forearm, names.upperTorso})
            addFloatingBody(addBodyPart(e, root, part, side, "membre"), {0, 2.4f});
          pools = &e.create(isRed(side) ? "Pools Rouge" : "Pools Bleu");
          WeaponLinks links;
          links.hand = hand;
          links.pools = pools;
          links.right = stick;
          weapon = buildWeapon(e, *root, side, links, number);
          for (GameObject* o : weapon) o->setActive(true);
        }) {
    m.gm->LeftUser = false;  // after the game manager's creation, which defaults it to on
  }

  template <class T>
  T& behaviour() {
    return *weapon.front()->get<T>();
  }
  void pastStartLock() { m.steps(kStartLock + 1); }
  // Holds the stick at `aim` for `hold` steps, then lets go; the release is read at the next step.
  void flick(Vec2 aim, int hold = 3) {
    stick->inputVector = {aim.x, aim.y, 0};
    stick->IsTouching = true;
    m.steps(hold);
    stick->inputVector = {};
    stick->IsTouching = false;
    m.steps(1);
  }
};

}  // namespace qv::test
