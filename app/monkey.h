// Random input for soak runs: taps anywhere, taps on whatever object is on the screen, drags and
// two-finger drags, now and then Escape and a lost focus. It has its own generator, seeded from the
// run's seed, so the game's draws stay untouched and a seed always plays the same way; what it does
// reaches the engine as ordinary input, so a recording replays it like any player.
#pragma once

#include <cstdint>
#include <vector>

#include "app/input_event.h"
#include "engine/math.h"
#include "engine/random.h"

namespace qv {

class Engine;

class Monkey {
 public:
  Monkey(uint64_t seed, int screenWidth, int screenHeight);

  // The touches to give the engine before the next frame.
  void beforeFrame(Engine& engine, std::vector<InputEvent>& out);

  uint64_t gestures() const { return gestures_; }

 private:
  Engine* engine_ = nullptr;  // the engine of the frame being played
  struct Stroke {
    int finger = 0;
    Vec2 at, velocity;
    int framesLeft = 0;
  };

  void startGesture(Engine& engine, std::vector<InputEvent>& out);
  void press(Vec2 at, Vec2 velocity, int frames, std::vector<InputEvent>& out);
  Vec2 randomPoint();
  Vec2 randomVelocity(float most);
  // The centre of a random object that shows on the screen and can take a touch; false when none.
  bool randomTarget(Engine& engine, Vec2& at);

  Random random_;
  float width_, height_;
  std::vector<Stroke> strokes_;
  int idleFrames_ = 0;
  int nextFinger_ = 0;
  uint64_t gestures_ = 0;
};

}  // namespace qv
