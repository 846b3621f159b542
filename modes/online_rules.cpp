// A duel against the computer dressed as a match against a remote player: the matchmaking overlay
// comes first and the opponent's loadout is drawn with its invented identity (modes/online_duel.h).
#include "modes/all_modes.h"
#include "modes/mode_setup.h"

namespace qv {

namespace {
class OnlineRules final : public OnePlayerRules {
 public:
  OnlineRules() : OnePlayerRules(Mode::OnlineDuel, "online duel", "ONLINE") {}
  bool opponentIsOnline() const override { return true; }
};
}  // namespace

const ModeRules& onlineRules() {
  static const OnlineRules rules;
  return rules;
}

}  // namespace qv
