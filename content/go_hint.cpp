#include "content/go_hint.h"

#include "content/ui_parts.h"
#include "core/button_pulse.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "menu/go_hint.h"

namespace qv {

// The badge sits low in the middle, between the sticks and clear of the fighters, on the sticks'
// canvas: when the fight ends and the sticks go, it goes with them.
void buildGoHint(Engine& engine) {
  auto canvases = engine.findAll("JoystickCanvas");
  if (canvases.empty()) return;
  GameObject& canvas = *canvases.front();
  GameObject& badge = uiObject(engine, "GoHint", &canvas, {0.5f, 0}, {0.5f, 0}, {0, 130}, {220, 90});
  badge.add<Image>(Color{0.2f, 0.65f, 0.25f, 0.9f}, rounded(24)).raycastTarget = false;
  uiLabel(engine, "Text", &badge, {0.5f, 0.5f}, {}, {200, 80}, "GO!", 52);
  badge.add<ButtonPulse>();
  badge.setActive(false);
  canvas.add<GoHint>().goBtn = &badge;
}

}  // namespace qv
