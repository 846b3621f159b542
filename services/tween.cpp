/*
 * Animates an object's position, scale and angle by blending between two values over time. The
 * free functions at the end find or add the object's `Tweener` and start a tween in it; each frame
 * `advance` adds the time to the running tweens, turns it into an eased fraction and writes the
 * blended value back to the object. Moves, scales and turns sit in separate slots, so the three
 * can overlap. A "to" tween changes nothing until its delay is over, while a "from" tween writes
 * to the object as it starts.
 */
#include "services/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/rect_transform.h"

namespace qv {

// With `time` 2 and `delay` 1, `elapsed` 4 gives t = 3 and laps = 1.5: without a loop that is held
// at 1, a loop is at 0.5 of its second lap, and a ping-pong is at 2 - 1.5 = 0.5 on its way back.
float TweenTiming::progress(double elapsed) const {
  double t = elapsed - delay;
  if (t <= 0) return 0;
  // Keeps the division below from a zero time: a tween without a loop is at its end at once, a
  // looping one stays at its start value.
  if (time <= 0) return loop == LoopType::None ? 1 : 0;
  double laps = t / time;
  double along = laps;
  switch (loop) {
    case LoopType::None: along = std::min(laps, 1.0); break;
    case LoopType::Loop: along = laps - std::floor(laps); break;
    case LoopType::PingPong: {
      double leg = std::fmod(laps, 2.0);
      along = leg <= 1 ? leg : 2 - leg;
      break;
    }
  }
  return qv::ease(ease, static_cast<float>(along));
}

// From this moment `progress` is held at the end of the curve, so the last write in `advance`
// lands there before the slot is emptied.
bool TweenTiming::finished(double elapsed) const { return loop == LoopType::None && elapsed - delay >= time; }

void Tweener::update() { advance(engine().unscaledDeltaTime()); }

void Tweener::startTo(TweenChannel channel, Vec3 target, bool local, const TweenTiming& timing) {
  Running tween;
  tween.to = target;
  tween.local = local;
  tween.timing = timing;
  // Replaces a tween in progress together with its elapsed time. `fromKnown` is still false, which
  // makes `advance` read the start value later.
  slots_[index(channel)] = tween;
}

void Tweener::startFrom(TweenChannel channel, Vec3 target, bool local, const TweenTiming& timing) {
  Running tween;
  tween.from = target;
  // Read before the write below, which overwrites the object's present value.
  tween.to = read(channel, local);
  tween.fromKnown = true;
  tween.local = local;
  tween.timing = timing;
  slots_[index(channel)] = tween;
  // Written here because `advance` skips a tween during its delay; the object waits at `target`
  // until then.
  write(channel, local, target);
}

void Tweener::advance(double seconds) {
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i]) continue;
    Running& tween = *slots_[i];
    auto channel = static_cast<TweenChannel>(i);
    tween.elapsed += seconds;
    if (tween.elapsed < tween.timing.delay) continue;
    if (!tween.fromKnown) {
      tween.from = read(channel, tween.local);
      tween.fromKnown = true;
    }
    float f = tween.timing.progress(tween.elapsed);
    // From 10 to 30 with f = 0.25 gives 15; an overshooting f of 1.1 gives 32, past the end.
    write(channel, tween.local, tween.from + (tween.to - tween.from) * f);
    // Comes last, since `tween` refers into the slot that this empties.
    if (tween.timing.finished(tween.elapsed)) slots_[i].reset();
  }
}

Vec3 Tweener::read(TweenChannel channel, bool local) const {
  GameObject& o = object();
  switch (channel) {
    case TweenChannel::Move:
      // An interface element ignores `local`; `write` makes the same choice, so both ends of a
      // tween are in one coordinate space.
      if (auto* rect = o.get<RectTransform>()) return {rect->anchoredPosition, 0};
      return local ? o.localPosition() : o.position();
    case TweenChannel::Scale: return o.localScale();
    case TweenChannel::Rotate: return {0, 0, local ? o.localRotation() : o.rotation()};
  }
  return {};
}

void Tweener::write(TweenChannel channel, bool local, Vec3 value) {
  GameObject& o = object();
  switch (channel) {
    case TweenChannel::Move:
      if (auto* rect = o.get<RectTransform>()) {
        rect->anchoredPosition = value.xy();
        return;
      }
      // Only x and y are tweened. The present z is put back, so a move leaves the object's depth
      // as it was.
      if (local)
        o.setLocalPosition({value.x, value.y, o.localPosition().z});
      else
        o.setPosition({value.x, value.y, o.position().z});
      return;
    // The z of the value is dropped, so the 1 that `scaleTo` and `scaleFrom` pass never reaches
    // the object.
    case TweenChannel::Scale: o.setLocalScale({value.x, value.y, o.localScale().z}); return;
    case TweenChannel::Rotate:
      if (local)
        o.setLocalRotation(value.z);
      else
        o.setRotation(value.z);
      return;
  }
}

Tweener& tweenerOf(GameObject& object) {
  if (auto* tweener = object.get<Tweener>()) return *tweener;
  return object.add<Tweener>();
}

void moveTo(GameObject& object, Vec2 target, bool local, const TweenTiming& timing) {
  tweenerOf(object).startTo(TweenChannel::Move, {target, 0}, local, timing);
}
void moveFrom(GameObject& object, Vec2 target, bool local, const TweenTiming& timing) {
  tweenerOf(object).startFrom(TweenChannel::Move, {target, 0}, local, timing);
}
void scaleTo(GameObject& object, Vec2 target, const TweenTiming& timing) {
  tweenerOf(object).startTo(TweenChannel::Scale, {target, 1}, true, timing);
}
void scaleFrom(GameObject& object, Vec2 target, const TweenTiming& timing) {
  tweenerOf(object).startFrom(TweenChannel::Scale, {target, 1}, true, timing);
}
void rotateTo(GameObject& object, float degrees, const TweenTiming& timing) {
  tweenerOf(object).startTo(TweenChannel::Rotate, {0, 0, degrees}, true, timing);
}
void rotateFrom(GameObject& object, float degrees, const TweenTiming& timing) {
  tweenerOf(object).startFrom(TweenChannel::Rotate, {0, 0, degrees}, true, timing);
}

}  // namespace qv
