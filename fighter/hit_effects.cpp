/*
 * Switches objects or sprites on and off; the name bound in DestroyOnHit must match the one its
 * collision handler invokes.
 */
#include "fighter/hit_effects.h"

#include "core/visual_state.h"
#include "engine/object.h"

namespace qv {

void explsionActiveKnockBack::onEnable() {
  if (KnockBack) KnockBack->setActive(true);
}

DestroyOnHit::DestroyOnHit() {
  bind("desactivate", [this] { object().setActive(false); });
}

void CopieSprite::update() {
  if (SpriteCopie) setDrawn(object(), isDrawn(*SpriteCopie));
}

}  // namespace qv
