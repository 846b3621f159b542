// One player against the computer on a duel arena.
#include "modes/all_modes.h"
#include "modes/mode_setup.h"

namespace qv {

namespace {
class DuelRules final : public OnePlayerRules {
 public:
  DuelRules() : OnePlayerRules(Mode::Duel) {}
  const char* name() const override { return "duel"; }
  const char* menuTitle() const override { return "VS CPU"; }
};
}  // namespace

const ModeRules& duelRules() {
  static const DuelRules rules;
  return rules;
}

}  // namespace qv
