// One player against the computer on a duel arena: the one-player rules as they are.
#include "modes/all_modes.h"
#include "modes/mode_setup.h"

namespace qv {

const ModeRules& duelRules() {
  static const OnePlayerRules rules(Mode::Duel, "duel", "VS CPU");
  return rules;
}

}  // namespace qv
