// A loadout weapon built by its row of the weapon table and held by a fighter floating in empty space:
// the hand, forearm, other hand and thighs the builders hinge to or push, the side's pool, and the
// right stick the weapon reads (one player, right-handed). Every object of the weapon is switched on.
#pragma once

#include <vector>

#include "content/weapon_defs.h"
#include "engine/physics/physics_world.h"
#include "fighter/jambe.h"
#include "fighter/joystick.h"
#include "tests/support/fighter_rig.h"
#include "tests/support/match.h"
#include "tests/support/stick.h"

namespace qv::test {

struct HeldWeaponRig {
  // Set by the scene builder, so declared before the match that runs it.
  RightJoystick* stick = nullptr;
  GameObject* root = nullptr;
  GameObject* pools = nullptr;
  std::vector<GameObject*> objects;
  Match m;

  explicit HeldWeaponRig(int number, FighterSide side = FighterSide::Blue)
      : m([this, number, side](Engine& e, GameManager& gm) {
          gm.setMode(Mode::Duel);
          e.physics().setGravity({0, 0});
          stick = &test::addStick<RightJoystick>(e, "Right Joystick");
          pools = &e.create(isRed(side) ? "Pools Rouge" : "Pools Bleu");
          root = &addFighterRoot(e, side);
          const FighterNames& names = fighterNames(side);
          auto part = [&](const char* name, Vec2 at) -> GameObject& {
            GameObject& p = addBodyPart(e, root, name, side, "membre");
            addFloatingBody(p, at);
            return p;
          };
          GameObject& hand = part(names.hand, {0, 1.6f});
          part(names.forearm, {0, 1.2f});
          part(names.otherHand, {0.6f, 1.6f});
          for (const char* thigh : {names.thigh1, names.thigh2}) e.create(thigh, root).add<Jambe>();
          WeaponLinks links;
          links.hand = &hand;
          links.pools = pools;
          links.right = stick;
          objects = buildWeapon(e, *root, side, links, number);
          for (GameObject* o : objects) o->setActive(true);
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

  // Push the stick to `aim` for a step, then let go; the release is the second step.
  void flick(Vec2 aim) {
    stick->inputVector = {aim.x, aim.y, 0};
    stick->IsTouching = true;
    m.steps(1);
    stick->inputVector = {};
    stick->IsTouching = false;
    m.steps(1);
  }
  void hold(Vec2 aim) {
    stick->inputVector = {aim.x, aim.y, 0};
    stick->IsTouching = true;
  }
};

}  // namespace qv::test
