#include "app/newcomer_bot.h"

#include <algorithm>
#include <cmath>

#include "content/scenes.h"
#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene/screen.h"
#include "fighter/player_direction.h"

namespace qv {

namespace {

constexpr float kDragOfScreen = 0.12f;  // a full push of the stick, as a share of the screen's height

Vec2 turned(Vec2 v, float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float distanceTo(const GroundSpan& span, float x) { return x < span.left ? span.left - x : x > span.right ? x - span.right : 0; }

// The stretch of ground under x, or the nearest one when x is over a drop.
const GroundSpan& spanNear(std::span<const GroundSpan> ground, float x) {
  return *std::min_element(ground.begin(), ground.end(), [x](const GroundSpan& a, const GroundSpan& b) {
    return distanceTo(a, x) < distanceTo(b, x);
  });
}

}  // namespace

NewcomerBot::Intent NewcomerBot::intentFor(Vec2 self, Vec2 other, std::span<const GroundSpan> ground) {
  Vec2 apart = other - self;
  float ahead = apart.x > 0 ? 1.0f : -1.0f;
  bool inReach = std::fabs(apart.x) <= kReach;
  if (ground.empty()) return inReach ? Intent{Intent::Strike, apart.normalized()} : Intent{Intent::Approach, {ahead, 0}};
  const GroundSpan& mine = spanNear(ground, self.x);
  // The other fighter drops past the end of the ground: nothing is left to chase down there.
  bool otherOverGround = std::any_of(ground.begin(), ground.end(), [&](const GroundSpan& s) { return distanceTo(s, other.x) == 0; });
  if (other.y < kBelowGround || (!otherOverGround && other.y < self.y - 1)) {
    float middle = (mine.left + mine.right) / 2;
    return {Intent::StepBack, {self.x < middle ? 1.0f : -1.0f, 0}};
  }
  if (inReach) return {Intent::Strike, apart.normalized()};
  float room = ahead > 0 ? mine.right - self.x : self.x - mine.left;
  return room < kEdgeWary ? Intent{Intent::Wait, {}} : Intent{Intent::Approach, {ahead, 0}};
}

void NewcomerBot::touch(InputKind kind, Vec2 at, const Send& send) {
  InputEvent e;
  e.kind = kind;
  e.finger = 0;
  e.x = at.x;
  e.y = at.y;
  send(e);
}

void NewcomerBot::choose(const Seen& seen) {
  Intent intent = intentFor(seen.blue, seen.red, ground_);
  // In the thick of it there is no time to look away or to try the stick's long pushes.
  float roll = intent.kind == Intent::Strike ? 1 : random_.range(0.0f, 1.0f);
  if (intent.kind == Intent::StepBack) {
    act_ = Act::Walk;
    aim_ = intent.aim;
    stepsLeft_ = random_.range(10, 20);
  } else if (roll < kHoldChance) {
    act_ = Act::Hold;  // a long push up or down: the jump or the shield, found by chance
    aim_ = {0, random_.range(0, 2) == 0 ? 1.0f : -1.0f};
    stepsLeft_ = random_.range(50, 70);
  } else if (roll < kHoldChance + kRestChance || intent.kind == Intent::Wait) {
    act_ = Act::Rest;  // looks at the screen for a moment, or waits at the edge for the other to come
    stepsLeft_ = random_.range(10, 25);
  } else if (intent.kind == Intent::Approach) {
    act_ = Act::Walk;
    aim_ = {intent.aim.x, random_.range(-0.2f, 0.2f)};
    stepsLeft_ = random_.range(15, 35);
  } else {
    act_ = Act::Flick;
    float miss = random_.range(0.0f, 1.0f) < kMissChance ? random_.range(-1.2f, 1.2f) : random_.range(-0.25f, 0.25f);
    aim_ = turned(intent.aim, miss);
    stepsLeft_ = random_.range(4, 9);
  }
  aim_ = aim_.normalized();
}

void NewcomerBot::beforeStep(Engine& engine, const Send& send) {
  if (engine.activeSceneName() != kDuelScene) return;
  GameObject* blue = engine.find("Corps");
  GameObject* red = engine.find("Corps d");
  if (!blue || !red) return;
  if (GameObject* hand = engine.find("bout"))
    if (auto* controller = hand->get<PlayerDirection>()) ground_ = controller->ground;
  seen_.push_back({blue->position().xy(), red->position().xy()});
  if (seen_.size() <= kReactionSteps + kMotionSteps) return;
  // What the screen showed a reaction ago, carried on along the way each torso was then moving.
  Seen before = seen_.front();
  seen_.pop_front();
  Seen late = seen_[kMotionSteps - 1];
  constexpr float kCarry = static_cast<float>(kReactionSteps) / kMotionSteps;
  late.blue += (late.blue - before.blue) * kCarry;
  late.red += (late.red - before.red) * kCarry;

  if (--stepsLeft_ > 0) {
    if (pressed_) touch(InputKind::Move, anchor_ + aim_ * (kDragOfScreen * static_cast<float>(Screen::height())), send);
    return;
  }
  // The act is over: the finger comes up (a flick's spring-back), then the next act starts.
  if (pressed_) {
    touch(InputKind::Up, anchor_ + aim_ * (kDragOfScreen * static_cast<float>(Screen::height())), send);
    pressed_ = false;
  }
  choose(late);
  if (act_ == Act::Rest) return;
  // The player's stick: the right half unless left-handed.
  GameObject* gmObject = engine.find("GameManager");
  const GameManager* gm = gmObject ? gmObject->get<GameManager>() : nullptr;
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  anchor_ = {PlayerDirection::playerOnRightStick(gm) ? w * 0.75f : w * 0.25f, h * 0.3f};
  touch(InputKind::Down, anchor_, send);
  pressed_ = true;
}

}  // namespace qv
