/*
 * Counts down on a repeating call. Once timeToActivate reaches zero it stays there, so each later
 * call takes the blast branch again.
 */
#include "weapons/time_bomb.h"

#include <string>

#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/scene/audio_source.h"

namespace qv {

TimeBomb::TimeBomb() { bind("Bommbedelay", [this] { Bommbedelay(); }); }

void TimeBomb::start() {
  timeToActivate = gameRandom().range(kShortest, kLongest + 1);
  invokeRepeating("Bommbedelay", 0.1, 1);
  rb = object().body();
  GameObject* effects = engine().find("SoundEffect");
  source = effects ? effects->get<AudioSource>() : nullptr;
}

void TimeBomb::Bommbedelay() {
  // From 25, the calls at 0.1 to 24.1 seconds bring the label to 0, and the one at 25.1 seconds
  // sets the bomb off.
  if (timeToActivate != 0) {
    --timeToActivate;
    if (TimeBombe) setText(*TimeBombe, std::to_string(timeToActivate));
    return;
  }
  GameObject* endMessage = engine().find("EndMessage");
  // The end message holds back just the blast and its sound; the bomb is frozen and hidden either
  // way.
  if (!endMessage || !isDrawn(*endMessage)) {
    if (Explosion) Explosion->setActive(true);
    if (source) source->playOneShot(PowerAbility, 1);
  }
  if (rb) rb->setConstraints(freeze::kAll);
  if (TimeBombe) setText(*TimeBombe, "");
  setDrawn(object(), false);
}

}  // namespace qv
