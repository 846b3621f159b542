// A sword on a fighter floating in empty space, read from the right stick (one player, right-handed),
// or steered by a computer controller on "bout2": the fighter's legs take the sword's push.
#pragma once

#include "engine/physics/physics_world.h"
#include "engine/scene/line_renderer.h"
#include "fighter/jambe.h"
#include "fighter/joystick.h"
#include "fighter/player_direction.h"
#include "tests/support/fighter_rig.h"
#include "tests/support/match.h"
#include "tests/support/stick.h"
#include "weapons/sword.h"

namespace qv::test {

struct SwordRig {
  // Set by the scene builder, so declared before the match that runs it.
  Sword* sword = nullptr;
  RightJoystick* stick = nullptr;
  LineRenderer* meter = nullptr;
  GameObject* gas = nullptr;
  Match m;

  explicit SwordRig(bool computer = false)
      : m([this, computer](Engine& e, GameManager& gm) {
          gm.setMode(Mode::Duel);
          e.physics().setGravity({0, 0});
          stick = &test::addStick<RightJoystick>(e, "Right Joystick");
          FighterSide side = computer ? FighterSide::Red : FighterSide::Blue;
          GameObject& fighter = addFighterRoot(e, side);
          if (computer) {
            auto& hand = e.create("bout2", &fighter);
            auto& controller = hand.add<PlayerDirection>();
            controller.PlayerOneOrTwo = true;
            controller.AI = true;
          }
          GameObject& blade = e.create("Sword1", &fighter);
          auto& body = blade.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Dynamic, 0.6f});
          blade.add<BoxCollider2D>(Vec2{0.22f, 2.6f});
          sword = &blade.add<Sword>();
          sword->PlayerOneOrTwo = computer;
          sword->rbSword = &body;
          sword->rightJoystick = stick;
          gas = &e.create("Gaz", &blade);
          gas->setActive(false);
          sword->Gaz = gas;
          GameObject& charge = e.create("SwordCharge", &blade);
          meter = &charge.add<LineRenderer>();
          meter->setPointCount(2);
          meter->startColor = {0, 1, 1, 1};
          sword->SwordCharge = meter;
          sword->Jambe1 = &e.create("Jambe", &fighter);
          sword->Jambe1->add<Jambe>();
          sword->Jambe2 = &e.create("Jambe 2", &fighter);
          sword->Jambe2->add<Jambe>();
        }) {
    m.gm->LeftUser = false;  // after the game manager's creation, which defaults it to on
  }

  void flick(Vec2 aim) {
    stick->inputVector = {aim.x, aim.y, 0};
    stick->IsTouching = true;
    m.steps(1);
    stick->inputVector = {};
    stick->IsTouching = false;
    m.steps(1);
  }
};

}  // namespace qv::test
