// A bomb that stands on its own and counts down, a whole number of seconds from 25 to 29 shown on its
// label, then goes off: its blast, its sound, and the bomb itself frozen and hidden. The blast goes on
// every second after that, and is held back while the fight's end message is shown.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class AudioSource;
class GameObject;
class Rigidbody2D;

class TimeBomb : public Behaviour {
 public:
  static constexpr int kShortest = 25;
  static constexpr int kLongest = 29;

  TimeBomb();
  const char* typeName() const override { return "TimeBomb"; }
  void start() override;

  // The countdown's call, once a second.
  void Bommbedelay();

  Ref<GameObject> Explosion;
  Ref<GameObject> TimeBombe;  // carries the countdown's label
  int timeToActivate = 0;     // seconds left
  Ref<Rigidbody2D> rb;
  Ref<AudioSource> source;
  std::string PowerAbility = "boom";
};

}  // namespace qv
