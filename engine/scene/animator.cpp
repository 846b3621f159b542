/*
 * Plays one keyframed state at a time on the animator's object. play() selects a state by name and
 * shows its first pose; update() then advances the time, loops or ends the state, applies the
 * sampled values and finally sends the end event. A current_ of -1 means nothing is playing, and
 * otherwise it indexes states_, whose entries are replaced in place or appended, so the index
 * stays good.
 */
#include "engine/scene/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/tinted.h"

namespace qv {

namespace {
Vec3 mix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Linear between keys, held before the first and after the last. Keys are sorted by time.
template <class T>
T sample(const std::vector<Keyframe<T>>& keys, float t) {
  // Needs at least one key; apply() checks for empty tracks first.
  if (t <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t > keys[i].time) continue;
    float span = keys[i].time - keys[i - 1].time;
    // Keys at 1 and 3 seconds sampled at 1.5 give f = 0.25.
    float f = span > 0 ? (t - keys[i - 1].time) / span : 1;
    return mix(keys[i - 1].value, keys[i].value, f);
  }
  return keys.back().value;
}

template <class T>
float lastTime(const std::vector<Keyframe<T>>& keys) {
  return keys.empty() ? 0 : keys.back().time;
}

template <class T>
void sortKeys(std::vector<Keyframe<T>>& keys) {
  // Stable, because two keys at the same time make a jump: that exact moment shows the first, and
  // later times blend from the last.
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}
}  // namespace

void Animator::addState(AnimationState state) {
  sortKeys(state.scale);
  sortKeys(state.position);
  sortKeys(state.color);
  if (default_.empty()) default_ = state.name;
  for (auto& s : states_)
    if (s.name == state.name) {
      // If this state is playing, it carries on from the same time with the new keys.
      s = std::move(state);
      return;
    }
  states_.push_back(std::move(state));
}

bool Animator::play(std::string_view name) {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) {
      current_ = static_cast<int>(i);
      time_ = 0;
      apply(states_[i], 0);
      return true;
    }
  logWarning(object().path() + ": animator has no state " + std::string(name));
  return false;
}

// The view points into the stored state, so use it before states are added or replaced.
std::string_view Animator::currentState() const {
  return current_ >= 0 ? std::string_view(states_[current_].name) : std::string_view();
}

void Animator::onEnable() {
  if (!default_.empty()) play(default_);
}

float Animator::lengthOf(const AnimationState& s) const {
  if (s.length > 0) return s.length;
  return std::max({lastTime(s.scale), lastTime(s.position), lastTime(s.color)});
}

Tinted* Animator::tintTarget() const {
  // The first match in component order takes the colour; without one, colour keys have no effect.
  for (auto& c : object().components())
    if (auto* t = dynamic_cast<Tinted*>(c.get())) return t;
  return nullptr;
}

void Animator::apply(const AnimationState& s, float t) {
  GameObject& o = object();
  if (!s.scale.empty()) o.setLocalScale(sample(s.scale, t));
  if (!s.position.empty()) o.setLocalPosition(sample(s.position, t));
  if (!s.color.empty())
    if (Tinted* target = tintTarget()) target->setColor(sample(s.color, t));
}

void Animator::update() {
  if (current_ < 0) return;
  const AnimationState& s = states_[current_];
  float length = lengthOf(s);
  time_ += engine().deltaTime() * speed;
  bool ended = time_ >= length;
  if (ended && s.loop && length > 0) {
    // Keeps the overshoot so laps do not drift: length 2 and time 2.2 continue at 0.2. An update
    // spanning several laps still sends one end event.
    time_ = std::fmod(time_, length);
  } else if (ended) {
    // Pinned to the end so the last pose is applied exactly, however long the frame was.
    time_ = length;
    current_ = -1;
  }
  apply(s, time_);
  // Last, and from a copy: the handler may play or add states.
  if (ended && !s.endEvent.empty()) {
    std::string event = s.endEvent;
    object().sendMessage(event);
  }
}

}  // namespace qv
