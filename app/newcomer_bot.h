// A scripted newcomer for the Blue side: it plays only through the stick, the way a new player with a
// mouse would, and sees only what the screen shows (where the two fighters stand and the ends of the
// ground), a quarter of a second late; like any player it carries on what it saw along the way each
// fighter was moving. It walks toward the other fighter, flicks the stick at it when in reach (the
// flick's spring-back lets go of the weapon's power hit), does not follow it over a drop, holds the
// stick up or down now and then while the other is out of reach, and misses sometimes. Its touches reach the engine as ordinary input, so a recording replays them; it draws
// from its own generator, seeded from the run's seed, so the game's own draws stay untouched.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "app/input_event.h"
#include "core/arena_table.h"
#include "engine/math.h"
#include "engine/random.h"

namespace qv {

class Engine;

class NewcomerBot {
 public:
  using Send = std::function<void(const InputEvent&)>;
  static constexpr int kReactionSteps = 12;  // 0.25 s
  static constexpr int kMotionSteps = 3;     // how far back it looks to see which way a fighter moves
  static constexpr float kReach = 3;         // torso to torso, in world units, to flick rather than walk
  static constexpr float kMissChance = 0.15f;
  static constexpr float kHoldChance = 0.02f;  // a long push up or down, per act
  static constexpr float kRestChance = 0.07f;  // a look at the screen, per act
  static constexpr float kEdgeWary = 2;      // it stops walking this near the end of the ground it sees
  static constexpr float kBelowGround = -1;  // a torso this low is under the ground's top: over a drop

  // What the screen tells a player to do, from its own torso, the other's and the ground it shows.
  struct Intent {
    enum Kind { Approach, Wait, Strike, StepBack } kind;
    Vec2 aim;  // the stick's direction for it (unit length; none for Wait)
  };
  static Intent intentFor(Vec2 self, Vec2 other, std::span<const GroundSpan> ground);

  explicit NewcomerBot(uint64_t seed) : random_(seed ^ 0x6e6577636f6d6572ull) {}

  // The bot's names for --blue-bot; "newcomer" is the only one.
  static bool known(std::string_view name) { return name == "newcomer"; }

  // Sends the bot's touches for the coming step.
  void beforeStep(Engine& engine, const Send& send);

 private:
  struct Seen {
    Vec2 blue, red;
  };
  enum class Act { Rest, Walk, Flick, Hold };

  void choose(const Seen& seen);
  void touch(InputKind kind, Vec2 at, const Send& send);

  Random random_;
  std::deque<Seen> seen_;  // what the screen showed over the last reaction and motion, oldest first
  Act act_ = Act::Rest;
  int stepsLeft_ = 0;
  Vec2 aim_;            // the stick's direction while pressed
  bool pressed_ = false;
  Vec2 anchor_;         // where the finger went down
  std::span<const GroundSpan> ground_;  // the ground the screen shows
};

}  // namespace qv
