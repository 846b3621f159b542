#include "app/monkey.h"

#include <algorithm>
#include <cmath>

#include "app/screen_rect.h"
#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/platform/events.h"
#include "engine/physics/physics.h"
#include "engine/ui/button.h"
#include "menu/menu_focus.h"

namespace qv {

namespace {

constexpr int kFingers = 4;
// Moves may run a little past the edges, as a real thumb does.
constexpr float kOvershoot = 40;
constexpr uint64_t kSeedSalt = 0x6d6f6e6b65792121ull;
// The pads the monkey plugs in: two, as two players on one desktop would.
constexpr int kPads = 2;

// The names of the choices that quit the game.
constexpr const char* kQuitChoices[] = {"QuitButton", "Yes"};

bool takesTouches(const GameObject& object) {
  for (auto& c : object.components()) {
    if (dynamic_cast<const Button*>(c.get())) return true;
    // Menu choices are colliders without a body of their own.
    if (dynamic_cast<const Collider2D*>(c.get()) && !object.body()) return true;
  }
  return false;
}

// Whether a touch at `at` lands on a button that quits the game.
bool quitsTheGame(Engine& engine, Vec2 at) {
  for (const char* name : kQuitChoices)
    for (GameObject* o : engine.findAll(name)) {
      ScreenRect rect;
      if (!o->activeInHierarchy() || !screenRectOf(engine, *o, rect)) continue;
      Vec2 d = at - rect.centre(), half = rect.halfSize();
      if (std::abs(d.x) <= half.x && std::abs(d.y) <= half.y) return true;
    }
  return false;
}

// Whether taking the menu's focused choice (Enter, a pad's A) would quit the game.
bool focusQuitsTheGame() {
  if (!GameManager::instance) return false;
  GameObject* focus = menuFocus(*GameManager::instance);
  if (!focus) return false;
  for (const char* name : kQuitChoices)
    if (focus->name() == name) return true;
  return false;
}

struct KeyChoice {
  Key key;
  char character;
};
// The keys a desktop player plays with: both sides' movement keys and the menu's.
constexpr KeyChoice kKeys[] = {{Key::Up, 0},        {Key::Down, 0},       {Key::Left, 0},       {Key::Right, 0},
                               {Key::Enter, 0},     {Key::Character, 'w'}, {Key::Character, 'a'}, {Key::Character, 's'},
                               {Key::Character, 'd'}, {Key::Back, 0}};
constexpr PadButton kPadButtons[] = {PadButton::South, PadButton::Back, PadButton::Start, PadButton::Up,
                                     PadButton::Down,  PadButton::Left, PadButton::Right};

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
  holds_.push_back({InputKind::Down, finger, 0, 0, at, velocity, frames});
}

// A key held for a moment (long enough, now and then, for a power jump or a shield).
void Monkey::pressKey(Engine&, std::vector<InputEvent>& out) {
  const KeyChoice& k = kKeys[static_cast<size_t>(random_.range(0, static_cast<int>(std::size(kKeys))))];
  // Escape comes less often than the rest: it pauses the fight and opens the menu's questions.
  if (k.key == Key::Back && random_.range(0, 3) != 0) return;
  if (k.key == Key::Enter && focusQuitsTheGame()) return;
  int code = static_cast<int>(k.key);
  out.push_back({InputKind::KeyDown, 0, 0, 0, code, k.character});
  holds_.push_back({InputKind::KeyDown, 0, code, k.character, {}, {}, random_.range(1, 70)});
}

// A pad: plugged in when none is, then its stick pushed and its buttons pressed; now and then pulled out.
void Monkey::usePad(Engine&, std::vector<InputEvent>& out) {
  int pad = random_.range(1, kPads + 1);
  int roll = random_.range(0, 100);
  if (!padPlugged_[static_cast<size_t>(pad)]) {
    out.push_back({InputKind::PadAdded, pad});
    padPlugged_[static_cast<size_t>(pad)] = true;
  } else if (roll < 3) {
    out.push_back({InputKind::PadRemoved, pad});
    padPlugged_[static_cast<size_t>(pad)] = false;
  } else if (roll < 55) {
    Vec2 push{random_.range(-1.0f, 1.0f), random_.range(-1.0f, 1.0f)};
    out.push_back({InputKind::PadStick, pad, push.x, push.y});
    holds_.push_back({InputKind::PadStick, pad, 0, 0, push, randomVelocity(0.1f), random_.range(5, 90)});
  } else {
    PadButton button = kPadButtons[static_cast<size_t>(random_.range(0, static_cast<int>(std::size(kPadButtons))))];
    if (button == PadButton::South && focusQuitsTheGame()) return;
    int code = static_cast<int>(button);
    out.push_back({InputKind::PadDown, pad, 0, 0, code});
    holds_.push_back({InputKind::PadDown, pad, code, 0, {}, {}, random_.range(1, 40)});
  }
}

void Monkey::release(const Hold& hold, std::vector<InputEvent>& out) const {
  switch (hold.down) {
    case InputKind::Down: out.push_back({InputKind::Up, hold.finger, hold.at.x, hold.at.y}); break;
    case InputKind::KeyDown: out.push_back({InputKind::KeyUp, 0, 0, 0, hold.code, hold.character}); break;
    case InputKind::PadDown: out.push_back({InputKind::PadUp, hold.finger, 0, 0, hold.code}); break;
    default: out.push_back({InputKind::PadStick, hold.finger, 0, 0}); break;  // the stick springs back
  }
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
  } else if (roll < 10) {
    pressKey(engine, out);
  } else if (roll < 17) {
    usePad(engine, out);
  } else if (roll < 40) {
    press(randomPoint(), {}, random_.range(0, 6), out);  // a tap, or a short press
  } else if (roll < 65 && randomTarget(engine, target)) {
    press(target, {}, random_.range(0, 4), out);
  } else if (roll < 91) {
    press(randomPoint(), randomVelocity(30), random_.range(5, 120), out);
  } else {
    press(randomPoint(), randomVelocity(25), random_.range(10, 150), out);
    press(randomPoint(), randomVelocity(25), random_.range(10, 150), out);
  }
  idleFrames_ = random_.range(0, 40);
}

void Monkey::beforeFrame(Engine& engine, std::vector<InputEvent>& out) {
  engine_ = &engine;
  if (!holds_.empty() && random_.range(0, 1000) < 2) {
    // A lost focus lets go of every finger, key and pad button; the pads stay plugged in.
    out.push_back({InputKind::Cancel, 0, 0, 0});
    holds_.clear();
  }
  for (Hold& h : holds_) {
    if (--h.framesLeft <= 0) {
      release(h, out);
      continue;
    }
    if (h.down == InputKind::Down) {
      // Wander: the direction turns a little every frame.
      h.velocity = h.velocity + randomVelocity(4);
      h.at = h.at + h.velocity;
      h.at.x = std::clamp(h.at.x, -kOvershoot, width_ + kOvershoot);
      h.at.y = std::clamp(h.at.y, -kOvershoot, height_ + kOvershoot);
      out.push_back({InputKind::Move, h.finger, h.at.x, h.at.y});
    } else if (h.down == InputKind::PadStick && padPlugged_[static_cast<size_t>(h.finger)]) {
      h.velocity = h.velocity + randomVelocity(0.02f);
      h.at = {std::clamp(h.at.x + h.velocity.x, -1.0f, 1.0f), std::clamp(h.at.y + h.velocity.y, -1.0f, 1.0f)};
      out.push_back({InputKind::PadStick, h.finger, h.at.x, h.at.y});
    }
  }
  std::erase_if(holds_, [](const Hold& h) { return h.framesLeft <= 0; });
  if (!holds_.empty()) return;
  if (idleFrames_ > 0) {
    --idleFrames_;
    return;
  }
  startGesture(engine, out);
}

}  // namespace qv
