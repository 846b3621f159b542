/*
 * Keeps the selection in one static Ref shared by the whole program and registers its reset with
 * the engine during static initialisation.
 */
#include "engine/ui/selection.h"

#include "engine/engine.h"

namespace qv {

namespace {
Ref<GameObject>& selected() {
  // Built on first use, so it does not depend on the order in which statics are initialised.
  static Ref<GameObject> object;
  return object;
}

const bool g_resetRegistered = [] {
  Engine::registerStaticReset([] { selected().reset(); });
  return true;
}();
}  // namespace

GameObject* selectedObject() { return selected().get(); }
void setSelectedObject(GameObject* object) { selected() = Ref<GameObject>(object); }

}  // namespace qv
