// Three small behaviours that let a scene animate an interface object without code: one tween each,
// towards a target ("to") or from the target back to where the object is ("from").
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "services/tween.h"

namespace qv {

enum class ToTransform { To = 0, From = 1 };

// The fields every helper shares.
struct TweenFields {
  Ease EaseType = Ease::Linear;
  LoopType loopType = LoopType::None;
  ToTransform toTransform = ToTransform::To;
  float time = 1;
  float delay = 0;

  TweenTiming timing(bool withLoop = true) const { return {time, delay, EaseType, withLoop ? loopType : LoopType::None}; }
};

// Moves its object to (or from) `EndPoint` each time it is enabled, unless `playOnce`; a "to" move
// always starts from `startPos`. The first helper of the run to update also plays the once-only
// routine: there and back again.
class TweenMoveHelper : public Behaviour, public TweenFields {
 public:
  // True when the game starts; the first helper to update clears it.
  static bool playTweenForOnce;

  const char* typeName() const override { return "TweenMoveHelper"; }
  void onEnable() override;
  void update() override;
  void PlayTween();

  Vec3 EndPoint;
  bool islocal = true;
  bool playOnce = false;
  Vec3 startPos;

 private:
  Routine PlayTweenForOnce();
};

// Scales its object to (or from) `EndPoint` each time it is enabled; when disabled it shrinks to 0.1
// so the next enable pops it in again.
class TweenScaleHelper : public Behaviour, public TweenFields {
 public:
  const char* typeName() const override { return "TweenScaleHelper"; }
  void onEnable() override { PlayTween(); }
  void onDisable() override;
  void PlayTween();

  Vec3 EndPoint{1, 1, 1};
};

// Turns its object to (or from) `EndingRotation` once it starts; disabling it (or `ResetObj`) turns it
// back to where it started.
class TweenRotateHelper : public Behaviour, public TweenFields {
 public:
  const char* typeName() const override { return "TweenRotateHelper"; }
  void start() override;
  void onDisable() override { ResetObj(); }
  void PlayTween();
  void ResetObj();

  Vec3 EndingRotation;  // degrees; only z turns a flat object
  Vec3 intialpos;
};

}  // namespace qv
