// What the weapons gated by a cooldown share on top of the frame: the weapon's own body, the handling
// force along the aim, the remembered aim `Power`, and the ready indicator that shows the side's ready
// colour while the cooldown is over. Each weapon calls these in its own step and then adds its power hit.
#pragma once

#include <string>

#include "engine/handle.h"
#include "engine/math.h"
#include "weapons/weapon_frame.h"

namespace qv {

class Rigidbody2D;
class SpriteRenderer;

inline constexpr Color kReadyBlue{0, 1, 1, 1};
inline constexpr Color kReadyRed{1, 1, 0, 1};
inline constexpr Color kSpentWhite{1, 1, 1, 1};
inline constexpr Color kSpentBlack{0, 0, 0, 1};

struct CooldownFrame : WeaponFrame {
  Vec2 direction;
  Vec2 Power;  // the last aim that was not zero, normalised
  int Cooldown = 0;
  Ref<Rigidbody2D> rb;  // the weapon's own body, taken from its object on start
  float maniment = 3000;
  Ref<SpriteRenderer> symboleUlt;
  bool isBlue = false;
  std::string PowerAbility;
};

// The ready colour of the indicator: cyan on the Blue weapon, `redReady` (yellow unless the weapon
// says otherwise) on the Red one.
inline Color readyColor(bool isBlue, Color redReady = kReadyRed) { return isBlue ? kReadyBlue : redReady; }

// Sets an indicator's colour; a missing indicator is left alone.
void paintIndicator(SpriteRenderer* indicator, Color color);

// On start: the frame's context, `rb` from the weapon's object and the indicator in its ready colour.
void startCooldownWeapon(CooldownFrame& frame, GameObject& weapon, Color redReady = kReadyRed);

// The shared steps, in order: the counters advance, the handling force with the previous step's aim goes
// on `handled`, this step's aim is taken and remembered, and while cooled down the gesture is read and
// the indicator shows the ready colour. The weapon launches on directionChosen afterwards.
void stepCooldownWeapon(CooldownFrame& frame, Rigidbody2D* handled, Color redReady = kReadyRed);

// Plays the power hit's clip once at full volume.
void playPowerAbility(const CooldownFrame& frame);

// The status every cooldown weapon reports; `power` is the weapon's own.
WeaponStatus cooldownStatus(const CooldownFrame& frame, bool power, int loose = 0);

}  // namespace qv
