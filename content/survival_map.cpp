/*
 * Assembles the survival arena and supplies the pieces its generator lays. `survivalMapTemplate`
 * builds the fixed scenery first, then the life bar, then the spawners and the generator, because
 * the enemy templates capture the bar when they are made. The step pieces and the start ground are
 * filled down to one common depth, with the kill zone below it. The fighters and "StartCanvas" are
 * looked up by name during the build, so they must be in the scene before the map.
 */
#include "content/survival_map.h"

#include "content/arenas/arena_parts.h"
#include "content/duel_hud.h"
#include "content/survival_enemies.h"
#include "core/health_bar_enemies.h"
#include "core/layers.h"
#include "core/life_bar.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/destroyer_manager.h"
#include "fighter/hit_effects.h"
#include "fighter/propulseur_position.h"
#include "match/kill_zone.h"
#include "modes/createrrain.h"
#include "modes/survival_run.h"
#include "modes/survivor_map_generation.h"

namespace qv {

namespace {

constexpr const ArenaLook& kLook = looks::kGrass;
constexpr float kWidth = SurvivorMapGeneration::kElementWidth;
constexpr float kStairTop = 6;
constexpr int kSteps = 4;
// Every piece's fill reaches this far below its local origin, well above the kill zone.
constexpr float kFillBottom = -20;
// 5 below the bottom of the fill, so the zone does not touch the ground pieces.
constexpr float kKillZoneTop = -25;

// A piece of the course: steps rising from `from` to `to` (equal for the flat stretch), origin at
// the left edge.
Template stairs(const char* name, float from, float to) {
  // Only the pointer of `name` is captured, so it must outlive the template; the callers pass
  // literals.
  return [name, from, to](Engine& engine, GameObject* parent) -> GameObject& {
    GameObject& piece = engine.create(name, parent);
    // The exact comparison holds because the flat piece passes the same constant twice.
    int steps = from == to ? 1 : kSteps;
    for (int i = 0; i < steps; ++i) {
      // Dividing by kSteps - 1 puts the first step at `from` and the last at `to`: 0 to 6 gives
      // tops 0, 2, 4, 6. Pieces that meet at the same height therefore join without a ledge.
      float top = steps == 1 ? from : from + (to - from) * static_cast<float>(i) / (kSteps - 1);
      float x0 = kWidth * static_cast<float>(i) / static_cast<float>(steps);
      // The same expression as the next step's `x0`, so neighbouring steps share an edge with no
      // gap.
      float x1 = kWidth * static_cast<float>(i + 1) / static_cast<float>(steps);
      // The last argument is the depth of the block: a top at 6 needs 26 to reach -20.
      groundBlock(engine, piece, "Step", x0, x1, top, kLook, top - kFillBottom);
    }
    return piece;
  };
}

GameObject& killZone(Engine& engine, GameObject& map) {
  constexpr float kLeft = -50, kRight = 320, kThickness = 4;
  GameObject& zone = engine.create("KillZone", &map);
  zone.setLayer(layer::kDefault);
  // The box is placed by its centre: x = (-50 + 320) / 2 = 135 with width 370, and y = -25 - 2 =
  // -27, which leaves the top edge at -25.
  zone.setLocalPosition({(kLeft + kRight) / 2, kKillZoneTop - kThickness / 2, 0});
  zone.add<BoxCollider2D>(Vec2{kRight - kLeft, kThickness});
  zone.add<KillZone>();
  return zone;
}

// The push an enemy's blow gives the player now and then: it flashes where they touched.
void enemyBlast(Engine& engine, GameObject& map) {
  GameObject& blast = engine.create("explosion (2)", &map);
  Shape star = Shape::of(ShapeKind::Star);
  star.points = 12;
  star.innerRatio = 0.55f;
  auto& sprite = blast.add<SpriteRenderer>(star, Vec2{2.2f, 2.2f}, Color{1, 0.55f, 0.1f, 0.9f});
  sprite.setSortingLayer("Foreground");
  blast.add<DestroyerManager>().timeToDesactive = 10;
  GameObject& push = engine.create("RedKnockback2", &blast);
  push.add<CircleCollider2D>(2.0f).setTrigger(true);
  auto& effector = push.add<PointEffector2D>();
  // The push acts on blue bodies alone, so the red enemies around the player are not thrown by it.
  effector.colliderMask = layer::bit(layer::kBlueBody);
  blast.add<explsionActiveKnockBack>().KnockBack = &push;
  blast.setActive(false);
}

// Both ranges are given as {min, max}. `bloc` is moved into the component, which builds its
// enemies from it.
Createrrain& spawner(Engine& engine, GameObject& map, const char* name, Template bloc, int pooled, Vec2 xRange,
                     Vec2 yRange, float firstAfter, float every) {
  GameObject& o = engine.create(name, &map);
  auto& drops = o.add<Createrrain>();
  drops.bloc = std::move(bloc);
  drops.pooledAmount = pooled;
  drops.MinPosition = xRange.x;
  drops.MaxPosition = xRange.y;
  drops.hauteurObjectmin = yRange.x;
  drops.hauteurObjectmax = yRange.y;
  drops.TimeDepartBloc = firstAfter;
  drops.fireTime = every;
  return drops;
}

// The one bar of the run: the player's life, and the score it shows. Hits of the enemies and the
// kill zone find the player's life through the fighter's link, so the link points here now.
LifeBar* survivalBar(Engine& engine) {
  GameObject* canvas = engine.find("StartCanvas");
  if (!canvas) {
    logWarning("SurvivalMap: no \"StartCanvas\" for the survival bar; the run shows no score");
    // The caller passes this null on to the enemy templates and to `SurvivalRun`, and the map is
    // still built.
    return nullptr;
  }
  LifeBar& bar = buildSurvivalBar(engine, *canvas);
  if (GameObject* player = engine.find("Perso"))
    if (auto* link = player->get<HealthBarEnemies>()) {
      link->enemiesHp = &bar;
      link->enemiesbar = bar.object().parent();
    }
  return &bar;
}

}  // namespace

Template stairsUpTemplate() { return stairs("EscalierMonte", 0, kStairTop); }
Template stairsFlatTemplate() { return stairs("EscalierStable", kStairTop, kStairTop); }
Template stairsDownTemplate() { return stairs("EscalierDescend", kStairTop, 0); }

Template survivalPlatformTemplate() {
  return [](Engine& engine, GameObject* parent) -> GameObject& {
    GameObject& platform = engine.create("Plateform", parent);
    // 14 wide and centred on its origin, unlike the stairs. With depth 1 the deck spans y 3.5 to
    // 4.5 and leaves the space under it open.
    groundBlock(engine, platform, "Deck", -7, 7, 4.5f, kLook, 1);
    return platform;
  };
}

Template survivalPadTemplate() {
  return [](Engine& engine, GameObject* parent) -> GameObject& {
    GameObject& pad = jumpPad(engine, parent, 0, -0.2f);
    // Spawned partly inside the ground, it climbs out by itself: it needs a body to feel the ground.
    Rigidbody2D::Settings settings;
    settings.gravityScale = 0;
    // With no gravity and every axis frozen, physics neither drops nor shoves the pad; it moves
    // only when a script moves it.
    settings.constraints = freeze::kAll;
    pad.add<Rigidbody2D>(settings);
    // A trigger, so the pad can overlap the ground without being pushed out by it.
    pad.add<BoxCollider2D>(Vec2{1.8f, 0.3f}).setTrigger(true);
    pad.add<PropulseurPosition>();
    return pad;
  };
}

Template survivalMapTemplate() {
  return [](Engine& engine, GameObject* parent) -> GameObject& {
    GameObject& map = arenaRoot(engine, parent, "SurvivalMap", kLook);
    groundBlock(engine, map, "Start Ground", -40, kWidth, 0, kLook, -kFillBottom);
    // Closes the left end of the start ground: it stands 12 high and is 32 deep, down to the same
    // -20.
    GameObject& wall = groundBlock(engine, map, "Start Wall", -42, -40, 12, kLook, 12 - kFillBottom);
    wall.setTag("mur");
    addParallax(engine, map, kLook, 7);
    addAbyss(engine, map, kLook, kKillZoneTop);
    killZone(engine, map);
    enemyBlast(engine, map);

    // Must come before the spawners, whose templates copy this pointer.
    LifeBar* bar = survivalBar(engine);
    GameObject* second = engine.find("Perso 2");
    // Read once, while the map is built: a "Perso 2" added later is not picked up.
    LifeBar* secondLife = lifeBarOf(second);
    spawner(engine, map, "RagdollSpawner", survivalEnemyTemplate(bar, secondLife), 4, {20, 240}, {20, 30}, 5, 6);
    spawner(engine, map, "FlyerSpawner", flyerTemplate(bar), 5, {20, 240}, {10, 40}, 8, 4);

    auto& course = map.add<SurvivorMapGeneration>();
    course.EscalierMonte = stairsUpTemplate();
    course.EscalierStable = stairsFlatTemplate();
    course.EscalierDescend = stairsDownTemplate();
    course.Propulseur = survivalPadTemplate();
    course.Plateform = survivalPlatformTemplate();
    map.add<SurvivalRun>().Bar = bar;
    return map;
  };
}

}  // namespace qv
