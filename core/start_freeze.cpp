/*
 * Keeps one flag for the whole program, false at start and cleared again by the engine's static
 * reset.
 */
#include "core/start_freeze.h"

#include "engine/engine.h"

namespace qv {

namespace {
bool holds = false;
const bool kResetRegistered = (Engine::registerStaticReset([] { holds = false; }), true);
}  // namespace

bool startFreezeHolds() { return holds; }

void setStartFreezeHolds(bool value) {
  (void)kResetRegistered;
  holds = value;
}

}  // namespace qv
