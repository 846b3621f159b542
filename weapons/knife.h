// The knife: carried by the weapon arm alone. Its power hit is a series of three slashes 20 steps
// apart, each throwing a slice along the flick (which carries the fighter after it, see teleportKnife)
// and leaving a fading trace; after the third the knife rests 250 steps. The blade itself shows the
// side's ready colour, and a push around it shoves the other fighter away.
#pragma once

#include <string>

#include "engine/handle.h"
#include "weapons/weapon_frame.h"

namespace qv {

class CircleCollider2D;
class GameObject;
class LineRenderer;
class PointEffector2D;
class SpriteRenderer;

class Knife : public Weapon, public ThrustFrame {
 public:
  static constexpr int kBetweenSlashes = 20;
  static constexpr int kAfterSeries = 250;
  static constexpr int kSlashesPerSeries = 3;
  static constexpr float kSliceImpulse = 50;
  static constexpr int kTraceFollows = 30;
  static constexpr float kEndFade = 0.05f, kStartFade = 0.051f;
  static constexpr float kTraceGone = 0.1f;
  static constexpr float kKnockBack = 1006;
  static constexpr float kKnockBackRadius = 1.2f;

  const char* typeName() const override { return "Knife"; }
  void start() override;
  void fixedUpdate() override;
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override { return {PowerAbility}; }

  Ref<SpriteRenderer> ImageIsReady;  // the knife's own sprite, taken on start
  int numberOfUlt = 0;
  Ref<LineRenderer> TraceKnife;
  int timeSlach = 0;
  Ref<GameObject> SliceKnife;
  Ref<PointEffector2D> KnockBack;
  Ref<CircleCollider2D> KnockBackTaille;
  std::string PowerAbility = "slash";

 private:
  void slash();
  void drawTrace();
};

}  // namespace qv
