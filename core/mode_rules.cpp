/*
 * Keeps one slot per mode, filled by registerModeRules and read through rulesFor. Lookups never
 * return null: an empty slot or a mode outside the table gets a shared fallback object. The shared
 * decisions, who steers and what the end message says, build on the virtual answers of each mode.
 */
#include "core/mode_rules.h"

#include <array>
#include <string>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace qv {

namespace {

constexpr size_t kSlots = static_cast<size_t>(kModeCount);

std::array<const ModeRules*, kSlots> registered{};

// Plays a mode whose rules were never registered: a start-up fault, so it is logged as one.
class UnregisteredRules final : public ModeRules {
 public:
  UnregisteredRules() : ModeRules(Mode::TwoPlayerDuel, "unregistered", "") {}
  void setUpSides(GameBeginManager&, const GameManager&) const override {}
  bool placeMap(GameBeginManager&, const GameManager&) const override { return false; }
};

size_t slotOf(Mode mode) { return static_cast<size_t>(mode); }

}  // namespace

bool ModeRules::computerSteers(bool redSide, bool taggedRed, bool asBuilt) const {
  // With one human, Blue is the computer's only when tagged red, while Red keeps its authored
  // setting; with two, a tagged fighter is steered only if the partner joins Blue.
  if (humanPlayers() == 1) return redSide ? asBuilt : taggedRed;
  return partnerJoinsBlue() && taggedRed;
}

EndMessageText ModeRules::endMessage(std::string_view knockedOut) const {
  bool vsComputer = humanPlayers() == 1;
  if (knockedOut == "Perso") return vsComputer ? EndMessageText{"You Lose!", false, true} : EndMessageText{"Player 2 wins!"};
  if (knockedOut == "Perso 2")
    return vsComputer ? EndMessageText{"You Win!", true, true} : EndMessageText{"Player 1 wins!", true, false};
  return {};
}

void registerModeRules(const ModeRules& rules) {
  size_t slot = slotOf(rules.mode());
  if (slot < kSlots) registered[slot] = &rules;
}

const ModeRules& rulesFor(Mode mode) {
  size_t slot = slotOf(mode);
  if (slot < kSlots && registered[slot]) return *registered[slot];
  // The extra last slot is shared by all out-of-range modes, so they are logged once between them.
  static std::array<bool, kSlots + 1> reported{};
  size_t report = slot < kSlots ? slot : kSlots;
  if (!reported[report]) {
    reported[report] = true;
    logError("no rules registered for mode " + std::to_string(static_cast<int>(mode)) +
             "; it plays as a two-player duel");
  }
  // Its mode() answers TwoPlayerDuel, whatever mode was asked for.
  static const UnregisteredRules fallback;
  return fallback;
}

const char* modeName(Mode mode) { return rulesFor(mode).name(); }

const ModeRules& rulesOf(const GameManager* gm) { return gm ? gm->rules() : rulesFor(Mode::TwoPlayerDuel); }

}  // namespace qv
