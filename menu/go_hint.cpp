#include "menu/go_hint.h"

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "fighter/joystick.h"

namespace qv {

bool GoBtnScript::ischeckGo = false;

namespace {
const bool kResetRegistered = (Engine::registerStaticReset([] { GoBtnScript::ischeckGo = false; }), true);
}  // namespace

GoBtnScript::GoBtnScript() { bind("openGoBtn", [this] { openGoBtn(); }); }

void GoBtnScript::awake() {
  (void)kResetRegistered;
  ischeckGo = false;
}

void GoBtnScript::start() {
  for (Joystick* stick : engine().findBehaviours<Joystick>()) sticks_.emplace_back(stick);
}

void GoBtnScript::update() {
  GameManager* gm = GameManager::instance.get();
  if (gm && gm->ischeckSurvival) return;
  ischeckGo = false;
  for (const Ref<Joystick>& stick : sticks_) ischeckGo = ischeckGo || (stick && stick->IsTouching);
  if (!ischeckGo) {
    // One call waits at a time: the first, made in the frame the sticks were let go.
    if (!isInvoking("openGoBtn")) invoke("openGoBtn", kQuietSeconds);
  } else {
    cancelInvoke("openGoBtn");
    if (goBtn) goBtn->setActive(false);
  }
}

void GoBtnScript::openGoBtn() {
  if (goBtn) goBtn->setActive(true);
}

}  // namespace qv
