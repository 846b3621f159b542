#include "content/go_hint.h"

#include "content/ui_parts.h"
#include "core/button_pulse.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "menu/go_hint.h"

namespace qv {

void buildGoHint(Engine& engine) {
  auto canvases = engine.findAll("StartCanvas");
  if (canvases.empty()) return;
  GameObject& canvas = *canvases.front();
  GameObject& badge = uiObject(engine, "GoHint", &canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {300, 120});
  badge.add<Image>(Color{0.2f, 0.65f, 0.25f, 0.9f}, rounded(30)).raycastTarget = false;
  uiLabel(engine, "Text", &badge, {0.5f, 0.5f}, {}, {280, 110}, "GO!", 70);
  badge.add<makeview>();
  badge.setActive(false);
  canvas.add<GoBtnScript>().goBtn = &badge;
}

}  // namespace qv
