#include "app/newcomer_bot.h"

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

}  // namespace

void NewcomerBot::touch(InputKind kind, Vec2 at, const Send& send) {
  InputEvent e;
  e.kind = kind;
  e.finger = 0;
  e.x = at.x;
  e.y = at.y;
  send(e);
}

void NewcomerBot::choose(const Seen& seen) {
  Vec2 apart = seen.red - seen.blue;
  float roll = random_.range(0.0f, 1.0f);
  // It sees the end of the ground it stands on and does not walk on over it.
  float ahead = apart.x > 0 ? 1.0f : -1.0f;
  bool edgeAhead = false;
  for (const GroundSpan& span : ground_)
    if (seen.blue.x >= span.left && seen.blue.x <= span.right)
      edgeAhead = (ahead > 0 ? span.right - seen.blue.x : seen.blue.x - span.left) < kEdgeWary;
  if (roll < kHoldChance) {
    act_ = Act::Hold;  // a long push up or down: the jump or the shield, found by chance
    aim_ = {0, random_.range(0, 2) == 0 ? 1.0f : -1.0f};
    stepsLeft_ = random_.range(50, 70);
  } else if (roll < kHoldChance + kRestChance) {
    act_ = Act::Rest;  // looks at the screen for a moment
    stepsLeft_ = random_.range(10, 25);
  } else if (std::fabs(apart.x) > kReach && edgeAhead) {
    act_ = Act::Rest;  // waits at the edge for the other to come
    stepsLeft_ = random_.range(10, 25);
  } else if (std::fabs(apart.x) > kReach) {
    act_ = Act::Walk;
    aim_ = {ahead, random_.range(-0.2f, 0.2f)};
    stepsLeft_ = random_.range(15, 35);
  } else {
    act_ = Act::Flick;
    float miss = random_.range(0.0f, 1.0f) < kMissChance ? random_.range(-1.2f, 1.2f) : random_.range(-0.25f, 0.25f);
    aim_ = turned(apart.normalized(), miss);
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
  if (seen_.size() <= kReactionSteps) return;
  Seen late = seen_.front();
  seen_.pop_front();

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
