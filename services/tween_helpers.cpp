/*
 * Starts tweens from the fields set on each helper, choosing the "to" or "from" form by
 * `toTransform` and leaving the frame-by-frame work to the object's `Tweener`. The move helpers
 * share one static flag, so a single one of them plays the there-and-back routine. The scale and
 * rotate helpers stop their tween before they set a value themselves.
 */
#include "services/tween_helpers.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/rect_transform.h"

namespace qv {

bool TweenMoveHelper::playTweenForOnce = true;

namespace {

// The comma expression registers the reset while the program loads and then yields true. Engines
// run one after another in a process thus each get the flag back.
const bool kResetRegistered = (Engine::registerStaticReset([] { TweenMoveHelper::playTweenForOnce = true; }), true);

void placeAt(GameObject& o, Vec3 local) {
  if (auto* rect = o.get<RectTransform>())
    rect->anchoredPosition = local.xy();
  else
    o.setLocalPosition(local);
}

void move(GameObject& o, ToTransform way, Vec2 target, bool local, const TweenTiming& timing) {
  if (way == ToTransform::To)
    moveTo(o, target, local, timing);
  else
    moveFrom(o, target, local, timing);
}

}  // namespace

void TweenMoveHelper::onEnable() {
  (void)kResetRegistered;
  // Starting the tween before placing the object works because a "to" tween reads its start value
  // only in `advance`, by when the object is at `startPos`.
  if (!playOnce) PlayTween();
  if (toTransform == ToTransform::To) placeAt(object(), startPos);
}

void TweenMoveHelper::update() {
  if (!playTweenForOnce) return;
  playTweenForOnce = false;
  startRoutine(PlayTweenForOnce());
}

void TweenMoveHelper::PlayTween() { move(object(), toTransform, EndPoint.xy(), islocal, timing()); }

// Out to the end point and, after the tween's time, back to where the object was when it began.
Routine TweenMoveHelper::PlayTweenForOnce() {
  GameObject& o = object();
  Vec2 home = o.position().xy();
  if (auto* rect = o.get<RectTransform>()) home = rect->anchoredPosition;
  move(o, toTransform, EndPoint.xy(), islocal, timing(false));
  co_await waitSeconds(time);
  move(o, toTransform, home, islocal, timing(false));
}

void TweenScaleHelper::onDisable() {
  // Stopped first, or a running tween could write over the small scale set next.
  tweenerOf(object()).stop(TweenChannel::Scale);
  object().setLocalScale({0.1f, 0.1f, 1});
}

void TweenScaleHelper::PlayTween() {
  if (toTransform == ToTransform::To)
    scaleTo(object(), EndPoint.xy(), timing());
  else
    scaleFrom(object(), EndPoint.xy(), timing());
}

void TweenRotateHelper::start() {
  // Saved before the tween starts, because a "from" tween turns the object to `EndingRotation` at
  // once.
  intialpos = {0, 0, object().localRotation()};
  PlayTween();
}

void TweenRotateHelper::PlayTween() {
  if (toTransform == ToTransform::To)
    rotateTo(object(), EndingRotation.z, timing());
  else
    rotateFrom(object(), EndingRotation.z, timing());
}

void TweenRotateHelper::ResetObj() {
  tweenerOf(object()).stop(TweenChannel::Rotate);
  object().setLocalRotation(intialpos.z);
}

}  // namespace qv
