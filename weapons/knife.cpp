/*
 * Steps the knife: the thrust counters tick, the aim may set off a slash, and the trace is then
 * redrawn. Slashes come in series, with numberOfUlt choosing between the short wait and the long
 * one. The slice and the trace are single objects used again for each slash, and either may be
 * missing.
 */
#include "weapons/knife.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/sprite.h"
#include "weapons/knock_back.h"

namespace qv {

void Knife::start() {
  resolveWeaponContext(*this, object(), nullptr, nullptr);
  ImageIsReady = object().get<SpriteRenderer>();
  setKnockBack(KnockBack.get(), KnockBackTaille.get(), kKnockBack, kKnockBackRadius);
  if (!SliceKnife || !TraceKnife) logWarning("Knife on " + object().path() + ": missing slice or trace");
}

void Knife::fixedUpdate() {
  tickThrust(*this);
  if (thrustAim(*this, takeAim(*this, *this))) slash();
  drawTrace();
  // Repainted on every ready step, so the white set at the end of a series lasts until the long
  // cooldown is over.
  if (cooldown::ready(Cooldown) && ImageIsReady) ImageIsReady->setColor(ready::colour(isBlue));
}

void Knife::slash() {
  if (source) source->playOneShot(PowerAbility, 1);
  // A slice still in flight is left alone, but the slash still counts.
  if (SliceKnife && !SliceKnife->activeSelf()) {
    // Placed before it is switched on, so the slice appears at the knife and not where it last
    // vanished.
    SliceKnife->setPositionAndRotation(object().position(), object().rotation());
    SliceKnife->setActive(true);
    if (Rigidbody2D* body = SliceKnife->body()) body->addImpulse(YoyoPower * kSliceImpulse);
  }
  ++numberOfUlt;
  Cooldown = kBetweenSlashes;
  if (TraceKnife) {
    TraceKnife->object().setActive(true);
    Vec3 at = object().position();
    // Both ends start at the knife, giving a trace of no length; point 0 then stays where the
    // slash began.
    TraceKnife->setPoint(0, at);
    TraceKnife->setPoint(1, at);
    TraceKnife->startWidth = TraceKnife->endWidth = 1;
  }
  timeSlach = kTraceFollows;
  // The last slash of a series replaces the short wait set above and starts the count again from
  // 0.
  if (numberOfUlt >= kSlashesPerSeries) {
    if (ImageIsReady) ImageIsReady->setColor(ready::kWhite);
    Cooldown = kAfterSeries;
    numberOfUlt = 0;
  }
  directionChosen = false;
}

void Knife::drawTrace() {
  if (!TraceKnife) return;
  if (timeSlach > 0) {
    --timeSlach;
    // Only the far end follows the knife, and only while timeSlach lasts; after that the trace
    // hangs still and fades.
    TraceKnife->setPoint(1, object().position());
  }
  if (TraceKnife->endWidth > 0) {
    TraceKnife->endWidth -= kEndFade;
    TraceKnife->startWidth -= kStartFade;
    if (TraceKnife->startWidth < kTraceGone) TraceKnife->object().setActive(false);
  }
}

WeaponStatus Knife::status() const {
  WeaponStatus s;
  s.cooldown = Cooldown;
  s.powerhitReady = PowerhitReady;
  bool sliceOut = SliceKnife && SliceKnife->activeSelf();
  bool traceOut = TraceKnife && TraceKnife->object().activeSelf();
  s.power = sliceOut || traceOut;
  s.loose = int(sliceOut) + int(traceOut);
  return s;
}

}  // namespace qv
