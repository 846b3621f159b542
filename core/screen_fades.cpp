/*
 * Steps an alpha value once per physics step, clamped to 0..1, and writes it to the object's tint.
 */
#include "core/screen_fades.h"

#include <algorithm>

#include "core/visual_state.h"
#include "engine/object.h"

namespace qv {

void TransitionScene::fixedUpdate() {
  if (!Transition) return;
  Transparent = std::min(Transparent + SpeedTrans, 1.0f);
  setTint(object(), {0, 0, 0, Transparent});
}

void transitionInScene::fixedUpdate() {
  if (Transition) {
    float t = Transparent + SpeedTrans;
    if (t >= 1) {
      Transparent = 1;
    } else {
      Transparent = t;
      // At 0.12 a step the flash peaks at 0.84, because 0.84 + 0.12 passes 0.9.
      if (t + SpeedTrans > 0.9f && !OneTime) Transition = false;
    }
  } else {
    Transparent = std::max(Transparent - SpeedTrans, 0.0f);
  }
  setTintAlpha(object(), Transparent);
}

}  // namespace qv
