#include "match/game_begin_manager.h"

#include "core/arena_table.h"
#include "core/articulation.h"
#include "core/game_manager.h"
#include "core/start_freeze.h"
#include "core/visual_state.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/scene/tinted.h"
#include "fighter/camera_framing.h"
#include "fighter/player_direction.h"
#include "fighter/to_get_all_joints.h"

namespace qv {

Ref<GameBeginManager> GameBeginManager::instance;

namespace {

const bool kResetRegistered = (Engine::registerStaticReset([] { GameBeginManager::instance.reset(); }), true);


void paint(GameObject& object, Color color) {
  for (auto& c : object.components())
    if (auto* tinted = c->tinted()) tinted->setColor(color);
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
  setPlayArea(std::nullopt);  // until the arena is placed; the survival terrain has none
  GameObject* gmObject = engine().find("GameManager");
  SkinChoose = gmObject ? gmObject->get<GameManager>() : nullptr;
  GameManager fallback;
  if (!SkinChoose) logWarning("GameBeginManager: no \"GameManager\" in the scene; the fight uses the menu's defaults");
  const GameManager& gm = SkinChoose ? *SkinChoose : fallback;

  gm.rules().setUpSides(*this, gm);

  freezeFighters(freeze::kPosition);
  rotationPinPending_ = true;

  chooseMap(gm);
  forceLifeBarsIfTheArenaNeedsThem();
  if (!gm.rules().layOwnGround(*this)) showScores(gm);
  setUpOutline(Player1.get(), gm.Outline1, gm.skinColor);
  setUpOutline(Player2.get(), gm.Outline2, gm.skinColor2);
  paintRedFighter(gm);
  placeArena(gm);
}

void GameBeginManager::freezeFighters(int bits) {
  // Every body of both fighters, so no part drifts from a held torso.
  for (Rigidbody2D* body : {rbjoueur1.get(), rbjoueur2.get()})
    if (body) body->setConstraints(bits);
  for (GameObject* fighter : {Player1.get(), Player2.get()}) {
    if (!fighter) continue;
    fighter->visit([bits](GameObject& o) {
      if (Rigidbody2D* body = o.body()) body->setConstraints(bits);
    });
  }
  setStartFreezeHolds(bits != freeze::kNone);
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

void GameBeginManager::chooseMap(const GameManager& gm) {
  int asked = MapSelection;
  bool terrain = gm.rules().onSurvivalTerrain();
  // The online duel promises a random arena, whatever map the menu holds.
  if (!terrain) MapSelection = asked = gm.rules().opponentIsOnline() ? maps::kRandom : gm.map;
  if (asked != maps::kRandom) {
    if (terrain) {
      TotalMap = 0;
      minMap = maps::kSurvival;
      RandomMap = gameRandom().range(maps::kSurvival, 0);
    } else {
      RandomMap = asked;
    }
    return;
  }
  RandomMap = drawRandomMap(minMap, gm.HealthBar);
}

// The one place that holds the cage's rule, since every way of setting up a fight (the menu, a quick
// start, a tournament's fight, a replay) comes through here: an arena with no way out is always
// fought with life bars, or nothing could end the fight.
void GameBeginManager::forceLifeBarsIfTheArenaNeedsThem() {
  if (!SkinChoose || SkinChoose->HealthBar || RandomMap == maps::kSurvival || !lifeBarsForced(RandomMap)) return;
  logInfo("map " + std::to_string(RandomMap) + " is always fought with life bars: life bars on");
  SkinChoose->HealthBar = true;
}

int GameBeginManager::drawRandomMap(int lowest, bool lifeBars) {
  // Map 22 is only ever played with life bars.
  int drawn;
  do {
    drawn = gameRandom().range(lowest, maps::kCount);
    if (!lifeBars) logDebug("Random Sans HP");
  } while (drawn == maps::kRandom || (!lifeBars && lifeBarsForced(drawn)));
  return drawn;
}

void GameBeginManager::showScores(const GameManager& gm) {
  if (gm.HealthBar) {
    if (BarreDroite) BarreDroite->setActive(true);
    if (BarreGauche) BarreGauche->setActive(true);
  }
  // The header counts duels won; a run that ends another way (the kill count) has its own tally.
  if (!gm.rules().endsAsDuel()) return;
  if (ScoreGauche) {
    ScoreGauche->setActive(true);
    setText(*ScoreGauche, std::to_string(gm.GaucheVictory));
  }
  if (ScoreDroite) {
    ScoreDroite->setActive(true);
    setText(*ScoreDroite, std::to_string(gm.DroiteVictory));
  }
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
  if (gm.rules().placeMap(*this, gm)) return;
  placeArenaRow(arenaFor(RandomMap));
}

void GameBeginManager::placeArenaRow(const ArenaDef& row) {
  spawnedArena = &engine().spawn(row.build);
  fitToArena(row);
}

namespace {
// Moves an object only when it is elsewhere: placing a body anew is not free of side effects.
void placeAt(GameObject* object, Vec2 at) {
  if (!object) return;
  Vec3 p = object->position();
  if (p.xy() != at) object->setPosition({at, p.z});
}
}  // namespace

void GameBeginManager::fitToArena(const ArenaDef& arena) {
  placeAt(Player1.get(), arena.blueStart);
  placeAt(Player2.get(), arena.redStart);
  if (LimiteDeLaMap.size() == 2) {
    if (GameObject* left = LimiteDeLaMap[0].get()) placeAt(left, {-arena.border, left->position().y});
    if (GameObject* right = LimiteDeLaMap[1].get()) placeAt(right, {arena.border, right->position().y});
  }
  if (KillZone) {
    auto* surface = KillZone->get<BoxCollider2D>();
    float halfHeight = surface ? surface->size().y * KillZone->lossyScale().y / 2 : 0;
    float middle = KillZone->position().x;
    // A long course needs the zone under all of it, and past both ends of its ground.
    if (!arena.ground.empty() && surface) {
      constexpr float kPastTheEnds = 60;
      float left = arena.ground.front().left, right = arena.ground.back().right;
      middle = (left + right) / 2;
      float width = right - left + 2 * kPastTheEnds;
      if (width > surface->size().x) surface->setSize({width, surface->size().y});
    }
    placeAt(KillZone.get(), {middle, arena.killZoneTop - halfHeight});
  }
  setPlayArea(PlayArea{arena.border, arena.killZoneTop});
  if (cameraFraming) cameraFraming->tailleCamera = arena.cameraSize;
  // The computer opponent keeps back from this arena's drops and jumps what sweeps its ground.
  GameObject* sweeper = arena.sweeper && spawnedArena ? spawnedArena->findInChildren(arena.sweeper) : nullptr;
  for (GameObject* fighter : {Player1.get(), Player2.get()})
    if (auto* controller = fighter ? fighter->getInChildren<PlayerDirection>(true) : nullptr) {
      controller->ground = arena.ground;
      controller->sweeper = sweeper ? sweeper->body() : nullptr;
    }
}

}  // namespace qv
