// What the yo-yo and the whip share: a ball (or a tip) on a string from the hand, pushed along the aim,
// with a trail and a dot that turn to the side's colours while the weapon is ready, a knock-back set
// on start, and three damped steps after the ball touches a weapon.
#pragma once

#include <string>

#include "engine/handle.h"
#include "engine/math.h"
#include "weapons/weapon_frame.h"

namespace qv {

class CircleCollider2D;
class GameObject;
class LineRenderer;
class ParticleEffect;
class PointEffector2D;
class Rigidbody2D;
class SpriteRenderer;

struct YoyoFrame : WeaponFrame {
  static constexpr float kKnockBack = 1030;
  static constexpr float kKnockBackRadius = 1.26f;
  static constexpr int kDampSteps = 3;
  static constexpr float kFirstDamp = 1.3f, kDamp = 1.4f;

  Ref<GameObject> Bras;  // the hand, the string's far end
  float speed = 4000;
  Ref<Rigidbody2D> rb;   // the ball or the tip
  Vec2 YoyoMoove;
  int yoyoPower = 0;
  int Cooldown = 0;
  Ref<GameObject> YOYO;  // the trail
  Ref<ParticleEffect> TrailYOYO;
  Ref<LineRenderer> filDuYoyo;
  Ref<SpriteRenderer> ImageIsReady;
  Ref<PointEffector2D> KnockBack;
  Ref<CircleCollider2D> KnockBackTaille;
  int stopCounter = 0;
  std::string PowerAbility;
};

namespace yoyo {
inline constexpr Color kReadyBlue{0, 0.3f, 1, 1};
inline constexpr Color kReadyRed{1, 0.3f, 0, 1};
inline constexpr Color kSpent{0.7f, 0.7f, 0.7f, 1};

// The frame's context, the trail's effect and the knock-back's force and radius.
void start(YoyoFrame& frame, GameObject& weapon);
// The counters of the step: the start lock, the power countdown and the cooldown.
void tick(YoyoFrame& frame);
// While ready: the trail and the dot in the side's colours.
void showReady(YoyoFrame& frame);
// One damped step while the counter runs after a weapon was touched.
void damp(YoyoFrame& frame);
// Touching a weapon (tagged "arme"): slowed at once, then damped for three more steps.
void touched(YoyoFrame& frame, const Collision& collision);
WeaponStatus status(const YoyoFrame& frame, bool power, int loose);
}  // namespace yoyo

}  // namespace qv
