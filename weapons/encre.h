// The ink blob the brush throws. It trails a line of ink back to the brush tip, and the first thing it
// meets decides what the ink becomes: a fighter or weapon is tied to the brush by the brush's distance
// joint and dragged by the owner's movement; anything else but the bare ground gets a frozen black
// steel bar from the tip to the impact; a blob that meets nothing for 30 steps leaves a falling crate
// in the side's colour. The bars and crates come from the blob's pool of solid ink (solidInk).
#pragma once

#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "weapons/weapon_frame.h"

namespace qv {

class AudioSource;
class DistanceJoint2D;
class GameObject;
class LineRenderer;
class PlayerDirection;
class Rigidbody2D;
class TetherLine;

class Encre : public WeaponPart {
 public:
  enum State { kFlying = 0, kLinked = 1, kSteel = 2, kCrate = 3 };
  static constexpr int kCrateAfter = 30;      // steps of flight without an outcome
  static constexpr int kFirstContactStep = 4;  // contacts of the first three steps are ignored
  static constexpr int kCrateExtraLife = 30;
  static constexpr int kSteelExtraLife = 80;
  static constexpr float kDrag = 100.0f / 7;   // the link's drag per unit of its length
  static constexpr float kShortestBar = 0.3f;  // a bar never shrinks to nothing

  const char* typeName() const override { return "Encre"; }
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void fixedUpdate() override;
  void onCollisionEnter(const Collision& contact) override;

  // The ink out: the blob while active and every solid-ink object standing.
  int partsOut() const;

  Ref<LineRenderer> TraitEncre;
  Ref<TetherLine> follow;  // keeps TraitEncre on the tip and on traitFin
  Ref<GameObject> encreOrigin;  // the brush tip
  Ref<GameObject> traitFin;     // the line's end: the blob, or the struck body once linked
  int state = kFlying;
  int count = 0;
  Ref<GameObject> Pinceau;  // the brush, which carries the link's distance joint
  std::vector<Ref<GameObject>> Solid;
  bool Isblue = false;
  float angleRot = 0;
  Ref<Rigidbody2D> CorpsGrab;
  float Dist = 0;
  Ref<PlayerDirection> Dir;
  bool Col = false;
  Ref<AudioSource> source;
  std::string PowerAbilityLink = "ink_2", PowerAbilitySolid = "clang", PowerAbilityCaisse = "ink_4";

 private:
  DistanceJoint2D* joint() const;
  void releaseLink();
  void showBlob(bool shown);
  void endLineOn(GameObject* end);
  void vanish(State outcome, const std::string& clip);
  GameObject* placeSolid();
  void makeCrate();
  void makeSteel();
  void link(const Collision& contact);
  void play(const std::string& clip);
};

}  // namespace qv
