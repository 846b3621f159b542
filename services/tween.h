// The tween package: moves, scales and turns an object from one value to another over time with an
// easing curve, once, looping or back and forth. Interface animations run on real frame time, so a
// panel still pops in while the game is paused (an advertisement card, for one).
#pragma once

#include <array>
#include <optional>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/tween/easing.h"

namespace qv {

class GameObject;

enum class LoopType { None, Loop, PingPong };
enum class TweenChannel { Move, Scale, Rotate };

struct TweenTiming {
  float time = 1;  // seconds from the start value to the end value
  float delay = 0;
  Ease ease = Ease::Linear;
  LoopType loop = LoopType::None;

  // How far along from the start value to the end value the tween is `elapsed` seconds after it was
  // started (the delay included): 0..1, beyond it for the curves that overshoot. A ping-pong goes out
  // in one `time` and comes back in the next, eased both ways.
  float progress(double elapsed) const;
  // Only a tween without a loop ends.
  bool finished(double elapsed) const;
};

// The tweens running on one object, one per channel: a new tween on a channel replaces the old one.
// A "to" tween takes its start value when its delay is over, so whatever moves the object before that
// (a reset to a start position) is where it starts from.
class Tweener : public Behaviour {
 public:
  const char* typeName() const override { return "Tweener"; }
  void update() override;
  // A hidden element stops where it is; whatever shows it again starts its own tween.
  void onDisable() override { stop(TweenChannel::Move), stop(TweenChannel::Scale), stop(TweenChannel::Rotate); }

  void startTo(TweenChannel channel, Vec3 target, bool local, const TweenTiming& timing);
  // Jumps to `target` at once and tweens back to the value the object has now.
  void startFrom(TweenChannel channel, Vec3 target, bool local, const TweenTiming& timing);
  bool running(TweenChannel channel) const { return slots_[index(channel)].has_value(); }
  void stop(TweenChannel channel) { slots_[index(channel)].reset(); }
  // Moves every tween on by `seconds`; the frame update calls it with the real frame time.
  void advance(double seconds);

 private:
  struct Running {
    Vec3 from, to;
    bool fromKnown = false;
    bool local = true;
    TweenTiming timing;
    double elapsed = 0;
  };
  static size_t index(TweenChannel channel) { return static_cast<size_t>(channel); }
  Vec3 read(TweenChannel channel, bool local) const;
  void write(TweenChannel channel, bool local, Vec3 value);

  std::array<std::optional<Running>, 3> slots_;
};

// The package's operations on an object (its Tweener is added on first use). Moves of an interface
// element move its anchored position; `local` chooses local or world coordinates for the others.
// Rotations are the angle about z in degrees (x and y have no meaning in a flat world).
Tweener& tweenerOf(GameObject& object);
void moveTo(GameObject& object, Vec2 target, bool local, const TweenTiming& timing);
void moveFrom(GameObject& object, Vec2 target, bool local, const TweenTiming& timing);
void scaleTo(GameObject& object, Vec2 target, const TweenTiming& timing);
void scaleFrom(GameObject& object, Vec2 target, const TweenTiming& timing);
void rotateTo(GameObject& object, float degrees, const TweenTiming& timing);
void rotateFrom(GameObject& object, float degrees, const TweenTiming& timing);

}  // namespace qv
