/*
 * Functions that keep their state in the YoyoFrame passed in. start fills a missing body and
 * fetches the trail effect; later calls skip either while it is null. touched sets stopCounter and
 * damp spends it, one per call, while tick moves the Cooldown that showReady tests.
 */
#include "weapons/yoyo_frame.h"

#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/particle_effect.h"
#include "engine/scene/sprite.h"
#include "weapons/knock_back.h"

namespace qv::yoyo {

void start(YoyoFrame& frame, GameObject& weapon) {
  resolveWeaponContext(frame, weapon, nullptr, nullptr);
  if (!frame.rb) frame.rb = weapon.body();
  if (frame.YOYO) frame.TrailYOYO = frame.YOYO->get<ParticleEffect>();
  setKnockBack(frame.KnockBack.get(), frame.KnockBackTaille.get(), YoyoFrame::kKnockBack, YoyoFrame::kKnockBackRadius);
}

void tick(YoyoFrame& frame) {
  ++frame.timeFirsAtt;
  --frame.yoyoPower;
  cooldown::tick(frame.Cooldown);
}

void showReady(YoyoFrame& frame) {
  // While cooling down the old colours stay; nothing here greys them.
  if (!cooldown::ready(frame.Cooldown)) return;
  if (frame.TrailYOYO) frame.TrailYOYO->setTrailColor(ready::colour(frame.isBlue));
  ready::paint(frame.ImageIsReady.get(), frame.isBlue ? kReadyBlue : kReadyRed);
}

void damp(YoyoFrame& frame) {
  if (frame.stopCounter <= 0) return;
  --frame.stopCounter;
  // With no new touch, speed 10 falls to 7.7 in touched, then 5.5, 3.9 and 2.8 here.
  if (frame.rb) frame.rb->setVelocity(frame.rb->velocity() / YoyoFrame::kDamp);
}

void touched(YoyoFrame& frame, const Collision& collision) {
  if (!collision.object || !collision.object->compareTag("arme")) return;
  if (frame.rb) frame.rb->setVelocity(frame.rb->velocity() / YoyoFrame::kFirstDamp);
  // Set, not added, so another touch restarts the count at three.
  frame.stopCounter = YoyoFrame::kDampSteps;
}

WeaponStatus status(const YoyoFrame& frame, bool power, int loose) {
  WeaponStatus s;
  s.cooldown = frame.Cooldown;
  s.powerhitReady = frame.PowerhitReady;
  s.power = power;
  s.loose = loose;
  return s;
}

}  // namespace qv::yoyo
