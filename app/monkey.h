// Random input for soak runs: taps anywhere, taps on whatever object is on the screen, drags and
// two-finger drags; held keys (arrows, W A S D, Enter, now and then Escape); game pads plugged in and
// pulled out, their stick pushed and their buttons pressed; now and then a lost focus. It has its own
// generator, seeded from the run's seed, so the game's draws stay untouched and a seed always plays
// the same way; what it does reaches the engine as ordinary input, so a recording replays it like any
// player. It never takes a choice that quits the game: a soak keeps playing.
#pragma once

#include <array>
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

  // The input to give the engine before the next frame.
  void beforeFrame(Engine& engine, std::vector<InputEvent>& out);

  uint64_t gestures() const { return gestures_; }

 private:
  // Something held down for a while: a finger (which wanders), a key, a pad's button or its stick.
  struct Hold {
    InputKind down = InputKind::Down;
    int finger = 0;  // the finger, or the pad
    int code = 0;
    char character = 0;
    Vec2 at, velocity;
    int framesLeft = 0;
  };

  void startGesture(Engine& engine, std::vector<InputEvent>& out);
  void press(Vec2 at, Vec2 velocity, int frames, std::vector<InputEvent>& out);
  void pressKey(Engine& engine, std::vector<InputEvent>& out);
  void usePad(Engine& engine, std::vector<InputEvent>& out);
  void release(const Hold& hold, std::vector<InputEvent>& out) const;
  Vec2 randomPoint();
  Vec2 randomVelocity(float most);
  // The centre of a random object that shows on the screen and can take a touch; false when none.
  bool randomTarget(Engine& engine, Vec2& at);

  Random random_;
  float width_, height_;
  Engine* engine_ = nullptr;  // the engine of the frame being played
  std::vector<Hold> holds_;
  std::array<bool, 3> padPlugged_{};  // pads 1 and 2 (slot 0 unused)
  int idleFrames_ = 0;
  int nextFinger_ = 0;
  uint64_t gestures_ = 0;
};

}  // namespace qv
