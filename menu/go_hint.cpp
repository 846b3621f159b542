#include "menu/go_hint.h"

#include "core/game_manager.h"
#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "fighter/joystick.h"

namespace qv {

bool GoHint::ischeckGo = false;

namespace {
const bool kResetRegistered = (Engine::registerStaticReset([] { GoHint::ischeckGo = false; }), true);
}  // namespace

GoHint::GoHint() { bind("openGoBtn", [this] { openGoBtn(); }); }

void GoHint::awake() {
  (void)kResetRegistered;
  ischeckGo = false;
}

void GoHint::start() {
  for (Joystick* stick : engine().findBehaviours<Joystick>()) sticks_.emplace_back(stick);
  for (const char* name : {"EndMessage", "LosePanel", "WinPanel", "PausePanel"})
    for (GameObject* o : engine().findAll(name)) covers_.emplace_back(o);
}

// The end message, an end panel or the pause panel is up: the hint would sit over it.
bool GoHint::covered() const {
  for (const Ref<GameObject>& o : covers_)
    if (o && (o->name() == "EndMessage" ? isDrawn(*o) : o->activeInHierarchy())) return true;
  return false;
}

void GoHint::update() {
  GameManager* gm = GameManager::instance.get();
  if (!rulesOf(gm).showsGoHint()) return;
  if (covered()) {
    cancelInvoke("openGoBtn");
    if (goBtn) goBtn->setActive(false);
    return;
  }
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

void GoHint::openGoBtn() {
  if (goBtn) goBtn->setActive(true);
}

}  // namespace qv
