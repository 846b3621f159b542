// What the shooting and throwing weapons share beyond the cooldown frame (bow, pistol, sniper rifle,
// bazooka, bomb): the launch impulse of their shots, the counter since the last shot, the kick that
// moves the weapon body, and a ready indicator with its own colours. Each calls these in its own
// step order; the aim comes before the handling force here, unlike the melee cooldown weapons.
#pragma once

#include <string>

#include "engine/handle.h"
#include "engine/math.h"
#include "weapons/cooldown_frame.h"
#include "weapons/projectile.h"

namespace qv {

class SpriteRenderer;

struct ShooterFrame : CooldownFrame {
  Vec2 BulletSpeed;       // a shot's impulse in its own frame; its y is set at each shot
  float Speed = 3;        // a shot's forward value
  int CoolDownShoot = 0;  // steps since the last shot attempt
  float speed = 15;       // kick factor
  Ref<SpriteRenderer> gunsprite;  // the ready indicator
  std::string PowerAbilityBigShot;
};

// The colours an indicator shows, by side.
struct ReadyColours {
  Color blue, red, recharging;
  Color ready(bool isBlue) const { return isBlue ? blue : red; }
};
inline constexpr ReadyColours kGunColours{{0, 0.7f, 1, 1}, {1, 0, 0, 1}, ready::kBlack};

// The common start: the frame's context (no legs) and `rb` from the weapon's own object.
void startShooter(ShooterFrame& frame, GameObject& weapon);

// The aim of this step, normalised and remembered in `Power`, then the handling force along it.
void shooterAim(ShooterFrame& frame);

// While `open` the indicator shows the side's ready colour and the gesture is read (true on a
// release); otherwise it shows the recharging colour.
bool shooterGate(ShooterFrame& frame, bool open, const ReadyColours& colours);

// A launch: the cooldown starts at `steps` and the indicator shows the recharging colour at once.
void startCooling(ShooterFrame& frame, int steps, const ReadyColours& colours);

// Moves the weapon body by `along` x `speed` x `factor` x step length through the physics (a kick).
void kick(ShooterFrame& frame, Vec2 along, float factor = 1);
// Only a cooldown set above every weapon's own value reaches this: while it does, the weapon kicks
// along `Power` each step. With `freeAfter` the body's rotation is freed once the kick is over.
inline constexpr int kKickFrom = 221;
void kickWhileAbove(ShooterFrame& frame, bool freeAfter);

// A normal shot is due: past the start lock, aimed, and `every` steps since the last attempt.
inline bool shotDue(const ShooterFrame& frame, int every) {
  return startLockOver(frame) && frame.direction.sqrLength() != 0 && frame.CoolDownShoot >= every;
}

// Plays `clip` once at full volume on the weapon's sound source.
void playClip(const ShooterFrame& frame, const std::string& clip);

}  // namespace qv
