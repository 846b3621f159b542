/*
 * Fades a fighter's sprites and changes the layer of the objects that carry them in one walk;
 * restoring is the same walk with alpha 1 and a body layer.
 */
#include "weapons/fighter_ghost.h"

#include <vector>

#include "core/layers.h"
#include "core/mode_rules.h"
#include "engine/object.h"
#include "engine/scene/sprite.h"

namespace qv {

void setFighterGhost(GameObject* fighter, float alpha, int layer) {
  if (!fighter) return;
  std::vector<SpriteRenderer*> sprites;
  fighter->visit([&](GameObject& o) {
    if (o.compareTag("arme")) return;
    sprites.clear();
    o.getAll(sprites);
    // An object without sprites keeps its layer, even if it holds a collider.
    if (sprites.empty()) return;
    for (SpriteRenderer* s : sprites) s->setAlpha(alpha);
    o.setLayer(layer);
  });
}

void restoreFighter(GameObject* fighter, bool red, const GameManager* gm) {
  bool blueLayers = !red || rulesOf(gm).redJoinsBlue();
  setFighterGhost(fighter, 1, blueLayers ? layer::kBlueBody : layer::kRedBody);
}

}  // namespace qv
