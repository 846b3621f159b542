#include "app/monkey.h"

#include <algorithm>
#include <cmath>

#include "app/screen_rect.h"
#include "engine/engine.h"
#include "engine/platform/events.h"
#include "engine/physics/physics.h"
#include "engine/ui/button.h"

namespace qv {

namespace {

constexpr int kFingers = 4;
// Moves may run a little past the edges, as a real thumb does.
constexpr float kOvershoot = 40;
constexpr uint64_t kSeedSalt = 0x6d6f6e6b65792121ull;

bool takesTouches(const GameObject& object) {
  for (auto& c : object.components()) {
    if (dynamic_cast<const Button*>(c.get())) return true;
    // Menu choices are colliders without a body of their own.
    if (dynamic_cast<const Collider2D*>(c.get()) && !object.body()) return true;
  }
  return false;
}

// The buttons that quit the game: a soak keeps playing, so the monkey never presses them.
bool quitsTheGame(Engine& engine, Vec2 at) {
  for (const char* name : {"QuitButton", "Yes"})
    for (GameObject* o : engine.findAll(name)) {
      ScreenRect rect;
      if (!o->activeInHierarchy() || !screenRectOf(engine, *o, rect)) continue;
      Vec2 d = at - rect.centre(), half = rect.halfSize();
      if (std::abs(d.x) <= half.x && std::abs(d.y) <= half.y) return true;
    }
  return false;
}

}  // namespace

Monkey::Monkey(uint64_t seed, int screenWidth, int screenHeight)
    : random_(seed ^ kSeedSalt), width_(static_cast<float>(screenWidth)), height_(static_cast<float>(screenHeight)) {}

Vec2 Monkey::randomPoint() { return {random_.range(0.0f, width_ - 1), random_.range(0.0f, height_ - 1)}; }

Vec2 Monkey::randomVelocity(float most) { return {random_.range(-most, most), random_.range(-most, most)}; }

bool Monkey::randomTarget(Engine& engine, Vec2& at) {
  std::vector<GameObject*> candidates;
  engine.forEachObject([&](GameObject& o) {
    if (o.activeInHierarchy() && takesTouches(o)) candidates.push_back(&o);
  });
  // A few tries: some candidates are off the screen or have no rectangle.
  for (int attempt = 0; attempt < 8 && !candidates.empty(); ++attempt) {
    GameObject& target = *candidates[static_cast<size_t>(random_.range(0, static_cast<int>(candidates.size())))];
    ScreenRect rect;
    if (!screenRectOf(engine, target, rect)) continue;
    Vec2 half = rect.halfSize();
    Vec2 point = rect.centre() + Vec2{random_.range(-0.5f, 0.5f) * half.x, random_.range(-0.5f, 0.5f) * half.y};
    if (point.x < 0 || point.y < 0 || point.x >= width_ || point.y >= height_) continue;
    at = point;
    return true;
  }
  return false;
}

void Monkey::press(Vec2 at, Vec2 velocity, int frames, std::vector<InputEvent>& out) {
  if (engine_ && quitsTheGame(*engine_, at)) return;
  int finger = nextFinger_;
  nextFinger_ = (nextFinger_ + 1) % kFingers;
  out.push_back({InputKind::Down, finger, at.x, at.y});
  if (frames == 0) {
    out.push_back({InputKind::Up, finger, at.x, at.y});
    return;
  }
  strokes_.push_back({finger, at, velocity, frames});
}

void Monkey::startGesture(Engine& engine, std::vector<InputEvent>& out) {
  ++gestures_;
  int roll = random_.range(0, 100);
  Vec2 target;
  if (roll < 2) {
    // Escape now and then: the fight's pause and the menu's questions get their share of play.
    int back = static_cast<int>(Key::Back);
    out.push_back({InputKind::KeyDown, 0, 0, 0, back});
    out.push_back({InputKind::KeyUp, 0, 0, 0, back});
  } else if (roll < 30) {
    press(randomPoint(), {}, random_.range(0, 6), out);  // a tap, or a short press
  } else if (roll < 60 && randomTarget(engine, target)) {
    press(target, {}, random_.range(0, 4), out);
  } else if (roll < 90) {
    press(randomPoint(), randomVelocity(30), random_.range(5, 120), out);
  } else {
    press(randomPoint(), randomVelocity(25), random_.range(10, 150), out);
    press(randomPoint(), randomVelocity(25), random_.range(10, 150), out);
  }
  idleFrames_ = random_.range(0, 40);
}

void Monkey::beforeFrame(Engine& engine, std::vector<InputEvent>& out) {
  engine_ = &engine;
  if (!strokes_.empty() && random_.range(0, 1000) < 2) {
    out.push_back({InputKind::Cancel, 0, 0, 0});
    strokes_.clear();
  }
  for (Stroke& s : strokes_) {
    if (--s.framesLeft <= 0) {
      out.push_back({InputKind::Up, s.finger, s.at.x, s.at.y});
      continue;
    }
    // Wander: the direction turns a little every frame.
    s.velocity = s.velocity + randomVelocity(4);
    s.at = s.at + s.velocity;
    s.at.x = std::clamp(s.at.x, -kOvershoot, width_ + kOvershoot);
    s.at.y = std::clamp(s.at.y, -kOvershoot, height_ + kOvershoot);
    out.push_back({InputKind::Move, s.finger, s.at.x, s.at.y});
  }
  std::erase_if(strokes_, [](const Stroke& s) { return s.framesLeft <= 0; });
  if (!strokes_.empty()) return;
  if (idleFrames_ > 0) {
    --idleFrames_;
    return;
  }
  startGesture(engine, out);
}

}  // namespace qv
