// Whether the fight's start freeze still holds the fighters. Arena props and drops wait for the fight
// to start, so a long freeze (the online duel's matchmaking) lets nothing move or fall before it.
#pragma once

namespace qv {

bool startFreezeHolds();
void setStartFreezeHolds(bool holds);

}  // namespace qv
