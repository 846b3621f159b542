/*
 * Holds the set-up steps that several modes share. The base rules drop the spare stick when one
 * human plays and accept the ground as laid only on the survival map. The free functions act
 * directly on the scene or the set-up object: one moves Red's layers and force fields to Blue's
 * side, the other swaps the arena for terrain.
 */
#include "modes/mode_setup.h"

#include "core/arena_table.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "match/game_begin_manager.h"

namespace qv {

void removeUnusedStick(GameBeginManager& setup, bool leftHanded) {
  GameObject* unused = leftHanded ? setup.JoystickDroiteToErase.get() : setup.JoystickToErase.get();
  if (unused) unused->setActive(false);
}

void ArenaFightRules::setUpSides(GameBeginManager& setup, const GameManager& gm) const {
  // With two humans both sticks are in use, so neither goes.
  if (humanPlayers() == 1) removeUnusedStick(setup, gm.LeftUser);
}

bool ArenaFightRules::placeMap(GameBeginManager& setup, const GameManager&) const {
  return setup.RandomMap == maps::kSurvival;
}

void moveRedToBlueSide(Engine& engine) {
  using namespace layer;
  // The walk goes by layer, not by fighter: whatever stands on a Red layer at the time of the call
  // changes sides, so enemies meant to stay Red must come later.
  engine.forEachObject([](GameObject& o) {
    if (o.layer() == kRedBody) o.setLayer(kBlueBody);
    if (o.layer() == kRedWeapon) {
      auto rewrite = [](uint32_t mask) {
        // The mask's Blue bits move to their Red counterparts, so a field that acted on Blue
        // bodies now acts on Red ones.
        mask = moveMaskBit(mask, bit(kBlueBody), bit(kRedBody));
        mask = moveMaskBit(mask, bit(kBlueWeapon), bit(kRedWeapon));
        return moveMaskBit(mask, bit(kBlueAltWeapon), bit(kRedAltWeapon));
      };
      if (auto* area = o.get<AreaEffector2D>()) area->colliderMask = rewrite(area->colliderMask);
      if (auto* point = o.get<PointEffector2D>()) point->colliderMask = rewrite(point->colliderMask);
      o.setLayer(kBlueWeapon);
    }
    if (o.layer() == kRedAltWeapon) o.setLayer(kBlueAltWeapon);
  });
}

void setUpSurvivalTerrain(GameBeginManager& setup) {
  // The survival bar's colours and the terrain come with the survival mode.
  if (setup.SwordCharge) setup.SwordCharge->setLocalScale({5, 420, 1});
  for (auto& wall : setup.LimiteDeLaMap)
    if (wall) wall->setActive(false);
  // The terrain brings a kill zone under its whole length.
  if (setup.KillZone) setup.KillZone->setActive(false);
  if (setup.SurvivalMap) {
    // The spawned terrain is recorded as the fight's arena; without a template that field is left
    // as it was.
    setup.spawnedArena = &setup.engine().spawn(setup.SurvivalMap);
  } else {
    logWarning("GameBeginManager: terrain survival asked for, but this scene has no survival map");
  }
}

}  // namespace qv
