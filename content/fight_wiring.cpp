/*
 * Turns separately built fighters, camera and set-up object into one fight by looking them up by
 * name and linking them. The HUD comes before the weapons, because its life bars go into the
 * WeaponLinks each side's weapons are built with. One WeaponManager then registers the weapons of
 * both sides, and the body reactions, kill zone, camera framing and end panels follow. Results are
 * handed on through fields of the GameBeginManager and DuelEnd on "GameSetup".
 */
#include "content/fight_wiring.h"

#include <string>

#include "content/duel_hud.h"
#include "content/layers.h"
#include "content/weapon_defs.h"
#include "core/arena_table.h"
#include "core/health_bar_enemies.h"
#include "core/life_bar.h"
#include "core/loadout.h"
#include "core/weapon_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/camera.h"
#include "engine/scene/sprite.h"
#include "fighter/ai_opponent.h"
#include "fighter/camera_framing.h"
#include "fighter/destroyer_manager.h"
#include "fighter/joystick.h"
#include "fighter/player_direction.h"
#include "fighter/skinad.h"
#include "match/duel_end.h"
#include "match/end_panels.h"
#include "match/game_begin_manager.h"
#include "match/kill_zone.h"

namespace qv {

namespace {

constexpr int kSparkSteps = 12;

GameObject* named(Engine& engine, const char* name) {
  auto all = engine.findAll(name);
  return all.empty() ? nullptr : all.front();
}

// The star-burst shown where a blade lands; it switches itself off.
GameObject& hitSpark(Engine& engine, GameObject& pool, Color color) {
  GameObject& spark = engine.create("Hit Spark", &pool);
  Shape star = Shape::of(ShapeKind::Star);
  star.points = 8;
  star.innerRatio = 0.4f;
  auto& sprite = spark.add<SpriteRenderer>(star, Vec2{0.9f, 0.9f}, color);
  sprite.setSortingLayer("Foreground");
  spark.add<DestroyerManager>().timeToDesactive = kSparkSteps;
  spark.setActive(false);
  return spark;
}

// Every loadout weapon of the fighter, built by its row of the weapon table. A weapon's loose parts
// sit in the side's pool under one object named as the entry's loose-part field, so the loadout can
// destroy them in one go when the weapon is not in play.
void addLoadout(Engine& engine, GameObject& root, FighterSide side, WeaponLinks links, WeaponManager& manager) {
  // links is a copy, so the hand set here reaches this side's weapons only; the caller passes null
  // for it.
  links.hand = root.findInChildren(fighterNames(side).hand);
  for (const WeaponEntry& entry : kWeapons) {
    // One row may give several objects, as the electric axe gives its handle and its head. They
    // are keyed by name, so a later object with the same name would replace the earlier entry.
    for (GameObject* weapon : buildWeapon(engine, root, side, links, entry.number))
      manager.weaponObjects[weapon->name()] = weapon;
    // Looked up after the weapon is built, because building creates the holder, as
    // buildElectricAxe does under links.pools. An empty name or a holder not found registers
    // nothing.
    const char* loose = side == FighterSide::Blue ? entry.looseBlue : entry.looseRed;
    if (*loose && links.pools)
      if (GameObject* parts = links.pools->findInChildren(loose)) manager.looseParts[loose] = {parts};
  }
}

// Every body of the fighter takes the colour, the short invulnerability and the stun on weapon hits.
void addBodyReactions(GameObject& root, FighterSide side) {
  // Must match the layer FighterBuilder gives its parts, or they would get no reactions. The
  // loadout is built before this runs, hence the tests that keep other objects out.
  int bodyLayer = side == FighterSide::Blue ? layer::kBlueBody : layer::kRedBody;
  for (GameObject* part : root.children()) {
    // The knife's slice shares the body layer but is never a body part.
    if (!part->body() || part->layer() != bodyLayer || part->name() == "Slice Teleportation") continue;
    auto& reactions = part->add<skinad>();
    reactions.Player1 = side == FighterSide::Red;
  }
}

void linkLife(GameObject& root, LifeBar* life, GameObject* frame) {
  auto* link = root.get<HealthBarEnemies>();
  // fighterTemplate already puts this component on the root; one is added only to a root without
  // it, so a fighter does not get two.
  if (!link) link = &root.add<HealthBarEnemies>();
  link->enemiesHp = life;
  link->enemiesbar = frame;
}

// Solid and far wider than any arena, so whatever falls off lands on it; the set-up raises or lowers it
// to the arena's kill-zone height.
GameObject& addKillZone(Engine& engine, const ArenaDef& arena) {
  constexpr float kThickness = 4;
  GameObject& zone = engine.create("KillZone");
  zone.setLayer(layer::kDefault);
  // The centre is half a thickness below the top, so the surface is at killZoneTop: a top of -10
  // puts the centre at -12 and the underside at -14.
  zone.setPosition({0, arena.killZoneTop - kThickness / 2, 0});
  zone.add<BoxCollider2D>(Vec2{400, kThickness});
  zone.add<KillZone>();
  return zone;
}

CameraFraming& frameFighters(GameObject& camera, float size) {
  auto& framing = camera.add<CameraFraming>();
  framing.Joueur = named(camera.engine(), "Corps");
  framing.Joueur2 = named(camera.engine(), "Corps d");
  framing.delay = 0;
  framing.tailleCamera = size;
  framing.cam = camera.get<Camera>();
  framing.TwoPlayerFocusValue = 8;
  return framing;
}

}  // namespace

void wireFightScene(Engine& engine) {
  GameObject* blue = named(engine, "Perso");
  GameObject* red = named(engine, "Perso 2");
  GameObject* camera = named(engine, Camera::kMainName);
  GameObject* setupObject = named(engine, "GameSetup");
  GameObject* hudParent = named(engine, "HUD");
  GameObject* sticks = named(engine, "JoystickCanvas");
  GameObject* left = named(engine, "Left Joystick");
  GameObject* right = named(engine, "Right Joystick");
  // Only these four are required. The check comes before anything is created, so a failed call
  // leaves the scene as it was, while a missing HUD or joystick is passed on as null.
  if (!blue || !red || !camera || !setupObject) {
    logError("duel: the fighters, \"Main Camera\" or \"GameSetup\" are missing; the fight is not wired");
    return;
  }
  // "StartCanvas" is taken as the sign of an earlier wiring; running again would add a second
  // WeaponManager, loadout and kill zone.
  if (named(engine, "StartCanvas")) {
    logError("duel: the scene is already wired; not wiring it twice");
    return;
  }

  GameObject& blueSparks = engine.create("Pools Bleu");
  GameObject& redSparks = engine.create("Pools Rouge");
  GameObject& blueSpark = hitSpark(engine, blueSparks, {0.6f, 1, 1, 1});
  GameObject& redSpark = hitSpark(engine, redSparks, {1, 1, 0.55f, 1});

  DuelHud hud = buildDuelHud(engine, hudParent, *camera);
  linkLife(*blue, hud.blueLife, hud.barreGauche);
  linkLife(*red, hud.redLife, hud.barreDroite);
  if (auto* setup = setupObject->get<GameBeginManager>()) {
    setup->BarreGauche = hud.barreGauche;
    setup->BarreDroite = hud.barreDroite;
    setup->ScoreGauche = hud.scoreGauche;
    setup->ScoreDroite = hud.scoreDroite;
  }

  Ref<LeftJoystick> leftStick = left ? left->get<LeftJoystick>() : nullptr;
  Ref<RightJoystick> rightStick = right ? right->get<RightJoystick>() : nullptr;
  GameObject* blueTorso = blue->findInChildren("Corps");
  GameObject* redTorso = red->findInChildren("Corps d");
  // The links cross over: Blue's weapons get Red's torso and life bar, but Blue's own spark and
  // pool. The null hand is filled in by addLoadout.
  WeaponLinks blueLinks{nullptr, redTorso ? redTorso->body() : nullptr, hud.redLife, &blueSpark, &blueSparks,
                        leftStick, rightStick};
  WeaponLinks redLinks{nullptr, blueTorso ? blueTorso->body() : nullptr, hud.blueLife, &redSpark, &redSparks,
                       leftStick, rightStick};
  // One manager serves both sides, so weapon object names must differ between Blue and Red, or the
  // second loadout would overwrite entries of the first.
  auto& loadout = setupObject->add<WeaponManager>();
  addLoadout(engine, *blue, FighterSide::Blue, blueLinks, loadout);
  addLoadout(engine, *red, FighterSide::Red, redLinks, loadout);

  // The harness's computer-driven Blue fighter.
  if (blueAiLevel() > 0)
    if (auto* controller = blue->getInChildren<PlayerDirection>(true)) controller->AiMaster = true;

  addBodyReactions(*blue, FighterSide::Blue);
  addBodyReactions(*red, FighterSide::Red);
  const ArenaDef& arena = arenaTable().front();
  GameObject& killZone = addKillZone(engine, arena);
  CameraFraming& framing = frameFighters(*camera, arena.cameraSize);
  if (auto* setup = setupObject->get<GameBeginManager>()) {
    setup->KillZone = &killZone;
    setup->cameraFraming = &framing;
  }

  auto& end = setupObject->add<DuelEnd>();
  end.EndMessage = hud.endMessage;
  end.LosePanel = hud.losePanel;
  end.WinPanel = hud.winPanel;
  // The joystick canvas joins each existing panel's HideWhenShown list; without a panel or its
  // script that step is skipped.
  if (sticks) {
    if (auto* lose = hud.losePanel ? hud.losePanel->get<LosePanelScript>() : nullptr) lose->HideWhenShown.push_back(sticks);
    if (auto* win = hud.winPanel ? hud.winPanel->get<DuelWinPanel>() : nullptr) win->HideWhenShown.push_back(sticks);
  }
}

}  // namespace qv
