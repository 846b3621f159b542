/*
 * Each step takes a direction from one source (nothing once stood down, else the computer or a
 * joystick), adds the deviation Devx/Devy and normalises the sum, so that only its angle counts.
 * The result is cut by DirectionHaut, feeds the ability bar and then moves the hand. Feet refresh
 * ColTime, whose countdown gates climbing and abilities, while stunBras blocks the move. start has
 * to come first, because the game manager it finds helps decide who steers and which stick is
 * read.
 */
#include "core/run_order.h"
#include "fighter/player_direction.h"

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/tinted.h"
#include "fighter/defend_ability.h"
#include "fighter/ai_opponent.h"
#include "fighter/destroyer_manager.h"
#include "fighter/joystick.h"

namespace qv {

namespace {

constexpr float kStickUp = 0.7f;
constexpr float kStickDown = -0.8f;
constexpr float kJumpDivisor = 41;
constexpr float kShieldDivisor = 61;
constexpr int kShieldRest = 100;
constexpr int kShieldLife = 140;
constexpr float kShieldSize = 6;
constexpr float kShieldWear = 1.4f;

void tint(GameObject& object, Color color) {
  for (auto& c : object.components())
    if (auto* t = c->tinted()) t->setColor(color);
}

}  // namespace

int PlayerDirection::executionOrder() const { return order::kController; }

void PlayerDirection::start() {
  PauseCherche = 1;
  ability = 1;
  if (!source) {
    GameObject* effects = engine().find("SoundEffect");
    source = effects ? effects->get<AudioSource>() : nullptr;
  }
  ShieldIntensity = 40;
  GameObject* gmObject = engine().find("GameManager");
  SkinChoose = gmObject ? gmObject->get<GameManager>() : nullptr;
  if (!SkinChoose) logWarning("PlayerDirection: no \"GameManager\"; " + object().path() + " steers as in a two-player game");

  // AiMaster outranks the answer of the rules, and the computer's set-up waits until AI has its
  // final value.
  AI = rulesOf(SkinChoose.get()).computerSteers(PlayerOneOrTwo, object().compareTag("red"), AI);
  if (AiMaster) AI = true;
  if (AI) setUpComputerPlayer(*this, computerLevel(*this, SkinChoose.get()));
}

bool PlayerDirection::playerOnRightStick(const GameManager* gm) { return gm && gm->rules().playerOnRightStick(gm->LeftUser); }

bool PlayerDirection::readsRightJoystick() const {
  return PlayerOneOrTwo || secondStick || playerOnRightStick(SkinChoose.get());
}

// With the deviations cleared and rawDirection returning zero, the hand is moved to its own
// position each step, so it holds still.
void PlayerDirection::standDown() {
  cancelInvoke("lul");
  Devx = Devy = 0;
  standingDown_ = true;
}

Vec2 PlayerDirection::rawDirection() const {
  if (standingDown_) return {};
  if (AI) return computerRawDirection(*this);
  if (readsRightJoystick()) return rightJoystick ? rightJoystick->inputVector.xy() : Vec2{};
  return leftJoystick ? leftJoystick->inputVector.xy() : Vec2{};
}

void PlayerDirection::fixedUpdate() {
  --PowerWeapon;
  --Charge;
  // The hand stays blocked while this is above 1: a stun of 10 falls to about 0.95 on the seventh
  // step, which moves again.
  stunBras /= 1.4f;

  if (AI) keepLowUnderFences(*this);
  direction = (rawDirection() + Vec2{Devx, Devy}).normalized() * ability;
  // No climbing once the last ground contact has expired.
  if (direction.y > 0) direction.y *= DirectionHaut;

  if (IsHuman) {
    runAbilityBar(direction.y);
    rechargeShield();
    if (AbilityControl == kAbilitySteps) fireAbility(direction.y);
    holdForShield();
  }

  // Set after this step's direction has been cut, so a new contact allows climbing from the next
  // step on.
  if (ColTime >= 1) {
    DirectionHaut = 1;
    --ColTime;
  } else {
    DirectionHaut = 0;
  }

  if (stunBras <= 1 && rb) {
    float dt = engine().fixedDeltaTime();
    rb->movePosition(rb->position() + direction * (speed * PauseCherche * dt));
    // Reset only after a move: a changed ability scales one unstunned step unless it is set again,
    // and survives for as long as the arm is stunned.
    ability = 1;
  }
}

void PlayerDirection::runAbilityBar(float y) {
  // Counting down from a contact time of 100, this leaves 70 steps after the last contact in which
  // the bar can fill.
  if (ColTime <= 30) {
    AbilityControl = 0;
    hideBar();
    return;
  }
  if (y > kStickUp || y < kStickDown) {
    // Up and down share the one counter, so the stick's position on the 45th step picks the
    // ability. By then the fill is 45 / 41 = 1.10 for the jump and 45 / 61 = 0.74 for the shield.
    float divisor = y > kStickUp ? kJumpDivisor : kShieldDivisor;
    lol = static_cast<float>(AbilityControl + 1) / divisor;
    showBar(lol);
    ++AbilityControl;
  } else {
    hideBar();
    AbilityControl = 0;
  }
}

void PlayerDirection::rechargeShield() {
  if (!Shield || Shield->activeSelf()) return;
  // The equality restores the shield once per rest. From the starting value of 40 that takes 60
  // steps with the shield inactive, and after a raise it takes 100.
  if (++ShieldIntensity == kShieldRest) {
    if (auto* life = Shield->get<DestroyerManager>()) life->timeToDesactive = kShieldLife;
    if (auto* size = Shield->get<DefendAbility>()) size->sizeMax = kShieldSize;
  }
}

void PlayerDirection::fireAbility(float y) {
  AbilityControl = 0;
  hideBar();
  if (y > kStickUp) {
    if (RelativeCorpsPoint) RelativeCorpsPoint->addImpulse(direction * kPowerJumpImpulse);
    if (source) source->playOneShot(PowerJump);
  }
  if (y < kStickDown && Shield) raiseShield();
}

void PlayerDirection::raiseShield() {
  if (RelativeCorpsPoint) {
    Vec3 at = Shield->position();
    Vec2 torso = RelativeCorpsPoint->position();
    Shield->setPosition({torso.x, torso.y, at.z});
  }
  auto* life = Shield->get<DestroyerManager>();
  auto* size = Shield->get<DefendAbility>();
  // Each use wears the shield down until it has rested.
  if (life) life->timeToDesactive = static_cast<int>(static_cast<float>(life->timeToDesactive) / kShieldWear);
  // From full size 6, raises without a rest give 4.29, 3.06, 2.19, 1.56 and 1.12. The fifth is
  // below a fifth of full size, so it makes no sound.
  if (size) size->sizeMax /= kShieldWear;
  // Switched off first so that a shield still up is activated anew with the worn values.
  Shield->setActive(false);
  Shield->setActive(true);
  timeShield = 10;
  ShieldIntensity = 0;
  if (size && size->sizeMax / kShieldSize > 0.2f && source) source->playOneShot(PowerBlock, 1);
}

void PlayerDirection::holdForShield() {
  if (timeShield <= 0) return;
  // Runs in the same step as the raise, so the count starts at 9 at once. Clearing the velocity
  // keeps the torso beside the shield just placed on it.
  if (--timeShield != 1 && RelativeCorpsPoint) RelativeCorpsPoint->setVelocity({});
}

void PlayerDirection::showBar(float fill) {
  if (!AbilityBarre) return;
  tint(*AbilityBarre, {fill, fill, fill, fill});
  AbilityBarre->setLocalScale({3 * fill, 0.27f, 1});
}

void PlayerDirection::hideBar() {
  if (!AbilityBarre) return;
  tint(*AbilityBarre, {0, 0, 0, 0});
  AbilityBarre->setLocalScale({0, 0, 0});
}

}  // namespace qv
