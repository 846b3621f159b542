// A loadout weapon, built by its row of the weapon table, on a fighter floating in empty space with the
// game's layer matrix. The weapon reads the right stick (one player, right-handed; on Red a whole
// fighter's weapon follows the computer's direction instead), every object of the weapon is switched
// on, and the clips it plays are recorded. The fighter is one of:
// - Parts: loose floating parts where the builders hinge and push: both hands, the weapon arm, the
//   other forearm, the upper torso, the thighs (with their Jambe) and the shins;
// - Whole: the fight's own fighter with its controller switched off, so only the weapon moves it.
#pragma once

#include <stdexcept>
#include <vector>

#include "content/fighter_template.h"
#include "content/layers.h"
#include "content/weapon_defs.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/audio_source.h"
#include "fighter/jambe.h"
#include "fighter/joystick.h"
#include "fighter/player_direction.h"
#include "tests/support/fighter_rig.h"
#include "tests/support/match.h"
#include "tests/support/sound_log.h"
#include "tests/support/stick.h"
#include "weapons/weapon_frame.h"

namespace qv::test {

enum class RigFighter { Parts, Whole };

struct WeaponRig {
  // Set by the scene builder, so declared before the match that runs it.
  SoundLog sounds;
  RightJoystick* stick = nullptr;
  GameObject* root = nullptr;
  GameObject* hand = nullptr;
  GameObject* pools = nullptr;
  std::vector<GameObject*> objects;
  Match m;

  explicit WeaponRig(int number, FighterSide side = FighterSide::Blue, RigFighter fighter = RigFighter::Parts)
      : m([this, number, side, fighter](Engine& e, GameManager& gm) {
          gm.setMode(Mode::Duel);
          e.physics().setGravity({0, 0});
          applyCollisionMatrix(e.physics());
          e.create("SoundEffect").add<AudioSource>();
          stick = &addStick<RightJoystick>(e, "Right Joystick");
          const FighterNames& names = fighterNames(side);
          if (fighter == RigFighter::Whole) {
            root = &fighterTemplate(side, {nullptr, stick})(e, nullptr);
            hand = root->findInChildren(names.hand);
          } else {
            root = &addFighterRoot(e, side);
            hand = &addPart(e, side, names.hand, {0, 1.624f});
            addPart(e, side, names.otherHand, {0.6f, 1.6f});
            addPart(e, side, names.forearm, {0, 1.2f});
            for (const char* part : {names.upperArm, names.otherForearm, names.upperTorso}) addPart(e, side, part, {0, 2.4f});
            for (const char* thigh : {names.thigh1, names.thigh2}) addPart(e, side, thigh, {0, 1.14f}).add<Jambe>();
            for (const char* shin : {names.shin1, names.shin2}) addPart(e, side, shin, {0, 0.5f});
          }
          pools = &e.create(isRed(side) ? "Pools Rouge" : "Pools Bleu");
          WeaponLinks links;
          links.hand = hand;
          links.pools = pools;
          links.right = stick;
          objects = buildWeapon(e, *root, side, links, number);
          for (GameObject* o : objects) o->setActive(true);
          if (fighter == RigFighter::Whole) controller().setEnabled(false);
        }) {
    m.gm->LeftUser = false;  // after the game manager's creation, which defaults it to on
  }

  // The first behaviour of type T on the weapon's objects.
  template <class T>
  T& weapon() const {
    for (GameObject* o : objects)
      if (T* found = o->get<T>()) return *found;
    throw std::runtime_error("no such behaviour on the weapon");
  }
  PlayerDirection& controller() const { return *root->getInChildren<PlayerDirection>(true); }
  GameObject& part(const char* name) const { return *root->findInChildren(name); }

  void pastStartLock() { m.steps(kStartLock + 1); }
  // Holds the stick at `aim` (for `steps` steps, if any).
  void hold(Vec2 aim, int steps = 0) {
    stick->inputVector = {aim.x, aim.y, 0};
    stick->IsTouching = true;
    m.steps(steps);
  }
  // Holds the stick at `aim` for `steps` steps, then lets go: the release is read at the next step.
  void flick(Vec2 aim, int steps = 1) {
    hold(aim, steps);
    stick->inputVector = {};
    stick->IsTouching = false;
    m.steps(1);
  }

 private:
  GameObject& addPart(Engine& e, FighterSide side, const char* name, Vec2 at) {
    GameObject& part = addBodyPart(e, root, name, side, "membre");
    addFloatingBody(part, at);
    return part;
  }
};

}  // namespace qv::test
