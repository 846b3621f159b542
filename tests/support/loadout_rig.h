// One loadout weapon, built by its row of the weapon table, on a whole fighter floating in empty space
// with its controller switched off, so only the weapon moves the fighter. The weapon reads the right
// stick (one player, right-handed) on Blue, or the computer's direction on Red.
#pragma once

#include "content/fighter_template.h"
#include "content/layers.h"
#include "content/weapon_defs.h"
#include "engine/physics/physics_world.h"
#include "fighter/joystick.h"
#include "fighter/player_direction.h"
#include "tests/support/match.h"
#include "tests/support/stick.h"

namespace qv::test {

struct LoadoutRig {
  RightJoystick* stick = nullptr;
  GameObject* fighter = nullptr;
  GameObject* pools = nullptr;
  std::vector<GameObject*> weapon;
  Match m;

  explicit LoadoutRig(int number, FighterSide side = FighterSide::Blue)
      : m([this, number, side](Engine& e, GameManager& gm) {
          gm.setMode(Mode::Duel);
          e.physics().setGravity({0, 0});
          applyCollisionMatrix(e.physics());
          stick = &test::addStick<RightJoystick>(e, "Right Joystick");
          fighter = &fighterTemplate(side, {nullptr, stick})(e, nullptr);
          pools = &e.create(side == FighterSide::Blue ? "Pools Bleu" : "Pools Rouge");
          WeaponLinks links;
          links.hand = fighter->findInChildren(fighterNames(side).hand);
          links.pools = pools;
          links.right = stick;
          weapon = buildWeapon(e, *fighter, side, links, number);
          for (GameObject* o : weapon) o->setActive(true);
          controller().setEnabled(false);
        }) {
    m.gm->LeftUser = false;  // after the game manager's creation, which defaults it to on
  }

  PlayerDirection& controller() const { return *fighter->getInChildren<PlayerDirection>(true); }
  GameObject& part(const char* name) { return *fighter->findInChildren(name); }
  template <typename T>
  T& behaviour() {
    for (GameObject* o : weapon)
      if (T* t = o->get<T>()) return *t;
    throw std::runtime_error("the weapon has no such behaviour");
  }

  void hold(Vec2 aim, int steps) {
    stick->inputVector = {aim.x, aim.y, 0};
    stick->IsTouching = true;
    m.steps(steps);
  }
  // Push, hold for a step, let go: the release is on the second step.
  void flick(Vec2 aim) {
    hold(aim, 1);
    stick->inputVector = {};
    stick->IsTouching = false;
    m.steps(1);
  }
};

}  // namespace qv::test
