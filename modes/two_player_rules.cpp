// Two players on one device, a stick each, on a duel arena: the defaults of every rule.
#include "modes/all_modes.h"
#include "modes/mode_setup.h"

namespace qv {

const ModeRules& twoPlayerRules() {
  static const ArenaFightRules rules(Mode::TwoPlayerDuel, "two-player duel", "2 PLAYERS");
  return rules;
}

}  // namespace qv
