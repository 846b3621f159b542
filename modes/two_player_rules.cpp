// Two players on one device, a stick each: the defaults of every rule.
#include "modes/all_modes.h"
#include "modes/mode_setup.h"

namespace qv {

namespace {
class TwoPlayerRules final : public ArenaFightRules {
 public:
  TwoPlayerRules() : ArenaFightRules(Mode::TwoPlayerDuel) {}
  const char* name() const override { return "two-player duel"; }
  const char* menuTitle() const override { return "2 PLAYERS"; }
};
}  // namespace

const ModeRules& twoPlayerRules() {
  static const TwoPlayerRules rules;
  return rules;
}

}  // namespace qv
