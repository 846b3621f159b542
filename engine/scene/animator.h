// Named states of keyframes over the object's local scale, local position and colour (of the first
// sprite, label or UI graphic on the object). Enabling the animator restarts the default state,
// disabling it stops it where it is. When a state reaches its end (every lap, for looping states)
// its end event is sent as a message to the object's behaviours.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace qv {

class Tinted;

template <class T>
struct Keyframe {
  float time = 0;  // seconds from the state's start
  T value;
};

struct AnimationState {
  std::string name;
  float length = 0;  // seconds; 0 means the last keyframe's time
  bool loop = false;
  std::vector<Keyframe<Vec3>> scale;
  std::vector<Keyframe<Vec3>> position;
  std::vector<Keyframe<Color>> color;
  std::string endEvent;
};

class Animator final : public Behaviour {
 public:
  const char* typeName() const override { return "Animator"; }

  // The first state added is the default unless another is named.
  void addState(AnimationState state);
  void setDefaultState(std::string name) { default_ = std::move(name); }
  const std::string& defaultState() const { return default_; }

  // Starts a state from its beginning; an unknown name is refused with a log line.
  bool play(std::string_view state);
  void stop() { current_ = -1; }
  bool isPlaying() const { return current_ >= 0; }
  // The playing state's name, or empty.
  std::string_view currentState() const;
  float stateTime() const { return time_; }
  float speed = 1;

  void onEnable() override;
  void onDisable() override { stop(); }
  void update() override;

 private:
  float lengthOf(const AnimationState& s) const;
  void apply(const AnimationState& s, float t);
  Tinted* tintTarget() const;

  std::vector<AnimationState> states_;
  std::string default_;
  int current_ = -1;
  float time_ = 0;
};

}  // namespace qv
