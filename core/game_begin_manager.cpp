#include "core/game_begin_manager.h"

#include "core/articulation.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/scene/tinted.h"
#include "fighter/to_get_all_joints.h"

namespace qv {

Ref<GameBeginManager> GameBeginManager::instance;

namespace {

const bool kResetRegistered = (Engine::registerStaticReset([] { GameBeginManager::instance.reset(); }), true);

constexpr int kRandomMap = 21;
constexpr int kLifeBarMap = 22;
constexpr int kMapCount = 32;
constexpr int kSurvivalMap = -1;

void paint(GameObject& object, Color color) {
  for (auto& c : object.components())
    if (auto* tinted = dynamic_cast<Tinted*>(c.get())) tinted->setColor(color);
}

}  // namespace

uint32_t moveMaskBit(uint32_t mask, uint32_t from, uint32_t to) {
  if (mask & from) mask = (mask & ~from) | to;
  return mask;
}

void GameBeginManager::awake() {
  (void)kResetRegistered;
  instance = this;
  engine().setTargetFrameRate(60);
}

void GameBeginManager::start() {
  startStep_ = engine().stepCount();
  GameObject* gmObject = engine().find("GameManager");
  SkinChoose = gmObject ? gmObject->get<GameManager>() : nullptr;
  GameManager fallback;
  if (!SkinChoose) logWarning("GameBeginManager: no \"GameManager\" in the scene; the fight uses the menu's defaults");
  const GameManager& gm = SkinChoose ? *SkinChoose : fallback;

  if (gm.OnePlayer) {
    GameObject* unused = gm.LeftUser ? JoystickDroiteToErase.get() : JoystickToErase.get();
    if (unused) unused->setActive(false);
  }

  if (gm.Survival) {
    TotalMap = 0;
    minMap = kSurvivalMap;
    if (gm.TwoPlayerSurvival) {
      setUpTwoPlayerSurvival();
    } else if (GameObject* red = engine().find("Perso 2")) {
      red->setActive(false);
    }
  }

  freezeFighters(freeze::kPosition);
  rotationPinPending_ = true;

  chooseMap(gm);
  if (RandomMap == kSurvivalMap) {
    setUpSurvivalMap();
  } else {
    showScores(gm);
  }
  setUpOutline(Player1.get(), gm.Outline1, gm.skinColor);
  setUpOutline(Player2.get(), gm.Outline2, gm.skinColor2);
  paintRedFighter(gm);
  placeArena(gm);
}

void GameBeginManager::freezeFighters(int bits) {
  if (rbjoueur1) rbjoueur1->setConstraints(bits);
  if (rbjoueur2) rbjoueur2->setConstraints(bits);
}

void GameBeginManager::fixedUpdate() {
  // Rotation is pinned once the bodies have had their first step: the physics learns a body's
  // inertia then, and a body whose rotation is pinned at that moment would keep none.
  if (rotationPinPending_ && engine().stepCount() > startStep_) {
    rotationPinPending_ = false;
    if (count > 1) freezeFighters(freeze::kAll);
  }
  if (count <= 0) return;
  if (count-- == 2) freezeFighters(freeze::kNone);
}

void GameBeginManager::setUpTwoPlayerSurvival() {
  TwoPLayer = engine().find("Perso 2");
  // The Red fighter joins the Blue side: its parts take the Blue layers and its force fields aim at
  // the survival enemies instead of the Blue fighter.
  engine().forEachObject([](GameObject& o) {
    if (o.layer() == layer::kRedBody) o.setLayer(layer::kBlueBody);
    if (o.layer() == layer::kRedWeapon) {
      auto rewrite = [](uint32_t mask) {
        mask = moveMaskBit(mask, layer::bit(layer::kBlueBody), layer::bit(layer::kRedBody));
        mask = moveMaskBit(mask, layer::bit(layer::kBlueWeapon), layer::bit(layer::kRedWeapon));
        return moveMaskBit(mask, layer::bit(layer::kBlueAltWeapon), layer::bit(layer::kRedAltWeapon));
      };
      if (auto* area = o.get<AreaEffector2D>()) area->colliderMask = rewrite(area->colliderMask);
      if (auto* point = o.get<PointEffector2D>()) point->colliderMask = rewrite(point->colliderMask);
      o.setLayer(layer::kBlueWeapon);
    }
    if (o.layer() == layer::kRedAltWeapon) o.setLayer(layer::kBlueAltWeapon);
  });
}

void GameBeginManager::chooseMap(const GameManager& gm) {
  int asked = MapSelection;
  if (!gm.Survival) MapSelection = asked = gm.map;
  if (asked != kRandomMap) {
    if (gm.Survival) {
      TotalMap = 0;
      minMap = kSurvivalMap;
      RandomMap = gameRandom().range(kSurvivalMap, 0);
    } else {
      RandomMap = asked;
    }
    return;
  }
  RandomMap = drawRandomMap(minMap, gm.HealthBar);
}

int GameBeginManager::drawRandomMap(int lowest, bool lifeBars) {
  // Map 22 is only ever played with life bars.
  int drawn;
  do {
    drawn = gameRandom().range(lowest, kMapCount);
    if (!lifeBars) logDebug("Random Sans HP");
  } while (drawn == kRandomMap || (!lifeBars && drawn == kLifeBarMap));
  return drawn;
}

void GameBeginManager::setUpSurvivalMap() {
  // The survival bar's colours and the terrain come with the survival mode.
  if (SwordCharge) SwordCharge->setLocalScale({5, 420, 1});
  for (auto& wall : LimiteDeLaMap)
    if (wall) wall->setActive(false);
  if (SurvivalMap) {
    engine().spawn(SurvivalMap);
  } else {
    logWarning("GameBeginManager: terrain survival asked for, but this scene has no survival map");
  }
}

void GameBeginManager::showScores(const GameManager& gm) {
  if (gm.HealthBar) {
    if (BarreDroite) BarreDroite->setActive(true);
    if (BarreGauche) BarreGauche->setActive(true);
  }
  // The score labels' text is set by the life-bar display when it arrives.
  if (ScoreGauche) ScoreGauche->setActive(true);
  if (ScoreDroite) ScoreDroite->setActive(true);
}

void GameBeginManager::setUpOutline(GameObject* fighter, bool outline, Color skin) {
  if (!fighter) return;
  std::vector<GameObject*> parts;
  fighter->visit([&](GameObject& o) {
    if (o.get<Articulation>() && &o != fighter) parts.push_back(&o);
  });
  if (!outline) {
    for (GameObject* part : parts) engine().destroy(part);
  } else if (skin == Color{0, 0, 0, 1}) {
    for (GameObject* part : parts) paint(*part, {1, 1, 1, 1});
  }
}

void GameBeginManager::paintRedFighter(const GameManager& gm) {
  // Nothing else applies the Red colour chosen in the menu.
  if (!Player2) return;
  if (auto* joints = Player2->get<ToGetAllJoints>()) joints->paintBody(gm.skinColor2);
}

void GameBeginManager::placeArena(const GameManager& gm) {
  if (gm.ischeckSurvival) {
    if (CampaignMaps.empty()) {
      logWarning("GameBeginManager: kill-count survival asked for, but this scene has no campaign maps");
      return;
    }
    spawnedArena = &engine().spawn(CampaignMaps[gameRandom().range(0, static_cast<int>(CampaignMaps.size()))]);
    return;
  }
  // TODO(campaign): spawn the chosen level's map once campaign levels can be chosen; until then no
  // level is ever chosen, so every fight outside the kill-count survival is a duel on an arena.
  if (RandomMap == kSurvivalMap) return;
  if (Arenas.empty()) {
    logWarning("GameBeginManager: this scene has no arena; the fighters have no ground");
    return;
  }
  size_t index = static_cast<size_t>(RandomMap) < Arenas.size() ? static_cast<size_t>(RandomMap) : 0;
  spawnedArena = &engine().spawn(Arenas[index]);
}

}  // namespace qv
