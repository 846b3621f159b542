/*
 * Raises the orthographic half height when width demands it: half width 9 at aspect 0.5 needs 18.
 */
#include "menu/menu_camera_fit.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/scene/camera.h"

namespace qv {

void MenuCameraFit::fit() {
  auto* camera = object().get<Camera>();
  if (!camera || camera->aspect() <= 0) return;
  camera->setOrthographicSize(std::max(halfHeight_, halfWidth_ / camera->aspect()));
}

}  // namespace qv
