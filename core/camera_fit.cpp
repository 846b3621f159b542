/*
 * Picks whether a canvas scales by width or by height from the screen's aspect, and applies that
 * to the fight's canvas on awake and again on each update. The same component binds its button
 * handlers by name in the constructor.
 */
#include "core/camera_fit.h"

#include <cmath>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene/camera.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "services/ads.h"

namespace qv {

float canvasMatchFor(int width, int height) {
  if (height <= 0) return 0;
  // Rounding comes before the comparison: 1904 x 1000 becomes 1.9 and still matches width, while
  // 2000 x 1000 gives 2 and matches height.
  float aspect = std::round(static_cast<float>(width) / static_cast<float>(height) * 100) / 100;
  return aspect > 1.9f ? 1 : 0;
}

void fitCanvasToScreen(Canvas& canvas) { canvas.matchWidthOrHeight = canvasMatchFor(Screen::width(), Screen::height()); }

CanvasSetting::CanvasSetting() {
  bind("homeBtn", [this] { homeBtn(); });
  bind("panelofftut", [this] { panelofftut(); });
  bind("adcall", [this] { adcall(); });
}

void CanvasSetting::awake() {
  // A canvas already assigned is kept; otherwise the one on this object is used.
  if (!canvasRez) canvasRez = object().get<Canvas>();
  if (!canvasRez) {
    logWarning("CanvasSetting on " + object().path() + ": no canvas to fit");
    return;
  }
  canvasRez->mode = CanvasMode::CameraSpace;
  fitCanvasToScreen(*canvasRez);
}

void CanvasSetting::update() {
  if (canvasRez) fitCanvasToScreen(*canvasRez);
}

void CanvasSetting::homeBtn() { goHome(engine()); }

void CanvasSetting::panelofftut() {
  engine().setTimeScale(1);
  if (tutorialPanel) tutorialPanel->setActive(false);
  if (tutorialHides) tutorialHides->setActive(true);
}

void CanvasSetting::adcall() { AdCaller::callads(); }

}  // namespace qv
