/*
 * Builds the whole fight scene: physics, camera, joysticks, both fighters, the side walls, and the
 * "GameSetup" object that is handed references to them. Order matters, because wireFightScene
 * finds the earlier objects by name and fills further fields of the same GameBeginManager. The
 * co-op partner's step after it relies on that wiring, and the last step reports expected names
 * that are absent.
 */
#include "content/campaign_course.h"
#include "content/campaign_fighters.h"
#include "content/fight_wiring.h"
#include "content/fighter_template.h"
#include "content/go_hint.h"
#include "content/joystick_canvas.h"
#include "content/layers.h"
#include "content/online_overlay.h"
#include "content/scenes.h"
#include "content/survival_map.h"
#include "core/arena_table.h"
#include "core/game_manager.h"
#include "core/loadout.h"
#include "engine/random.h"
#include "fighter/camera_framing.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/camera.h"
#include "fighter/joystick.h"
#include "match/game_begin_manager.h"
#include "match/fight_reports.h"
#include "menu/level_screen.h"

namespace qv {

namespace {

void buildCamera(Engine& engine) {
  GameObject& camera = engine.create(Camera::kMainName);
  // Frames both fighters at their start places; the fight camera takes over from here.
  camera.setPosition({0, 3, -10});
  camera.add<Camera>(6.0f, Color{0.55f, 0.78f, 0.95f, 1});
  camera.add<AudioSource>();  // the sky is the camera's background: the frame is cleared to it
}

GameObject& border(Engine& engine, GameObject& parent, float x) {
  // The box spans y -10 to 50 around its centre at 20, and its inner face lies 1 unit nearer the
  // middle than x: a border of 20 puts that face at 19.
  GameObject& wall = engine.create("Border", &parent);
  wall.setTag("mur");
  wall.setPosition({x, 20, 0});
  wall.add<BoxCollider2D>(Vec2{2, 60});
  return wall;
}

void buildDuel(Engine& engine, const FighterTuning& fighter, const WorldTuning& world) {
  engine.physics().setGravity(world.gravity);
  applyCollisionMatrix(engine.physics());

  buildCamera(engine);
  engine.create("SoundEffect").add<AudioSource>();

  GameObject& hud = engine.create("HUD");
  JoystickCanvas sticks = buildJoystickCanvas(engine, &hud);

  // Built for the first arena; the set-up moves what another arena places elsewhere.
  const ArenaDef& arena = arenaTable().front();
  FighterLinks links{sticks.left, sticks.right};
  GameObject& blue = engine.spawn(fighterTemplate(FighterSide::Blue, links, fighter), {arena.blueStart, 0}, 0);
  GameObject& red = engine.spawn(fighterTemplate(FighterSide::Red, links, fighter), {arena.redStart, 0}, 0);

  GameObject& borders = engine.create("Borders");
  GameObject& left = border(engine, borders, -arena.border);
  GameObject& right = border(engine, borders, arena.border);
  engine.create("Enemies");

  GameObject& setupObject = engine.create("GameSetup");
  auto& setup = setupObject.add<GameBeginManager>();
  // Passed as a function, so the level is read when the report asks for it and not while the scene
  // is being built.
  setupObject.add<FightStartReport>().level = [] { return LevelSelector::LevelselNum; };
  setup.rbjoueur1 = blue.findInChildren(fighterNames(FighterSide::Blue).upperTorso)->body();
  setup.rbjoueur2 = red.findInChildren(fighterNames(FighterSide::Red).upperTorso)->body();
  setup.count = 90;
  setup.MapSelection = 0;
  setup.minMap = 0;
  setup.LimiteDeLaMap = {&left, &right};
  setup.JoystickToErase = sticks.leftSet;
  setup.JoystickDroiteToErase = sticks.rightSet;
  setup.Player1 = &blue;
  setup.Player2 = &red;
  setup.parentOfEnemies = engine.find("Enemies");
  setup.SurvivalMap = survivalMapTemplate();

  // Goes after the set-up has its GameBeginManager, since the wiring fills that component's bars,
  // kill zone and cameraFraming; the co-op branch below reads the last of these.
  wireFightScene(engine);
  // The campaign's courses, placed by the set-up when a campaign mode is played.
  for (const ArenaDef& course : campaignArenas()) setup.CampaignMaps.push_back(course.build);
  setup.startPos = &startPosTracker(engine);
  if (GameManager* gm = GameManager::instance.get(); gm && gm->rules().partnerJoinsBlue()) {
    // A stored weapon above 0 is used as it is; otherwise one is drawn, and the 1 added turns
    // index 0 into weapon 1.
    int weapon = gm->weaponR > 0 ? gm->weaponR : drawWeaponIndex(gameRandom()) + 1;
    setup.multiPlayer2 = &coopPartner(engine, links, weapon, fighter);
    // The wiring aimed the second target at Red's torso; with a partner the camera gets the
    // partner's instead.
    if (auto* framing = setup.cameraFraming.get()) framing->Joueur2 = setup.multiPlayer2->findInChildren("Corps");
  }
  buildOnlineOverlay(engine);
  buildGoHint(engine);

  reportMissingObjects(engine, kDuelScene,
                       {Camera::kMainName, "SoundEffect", "GameSetup", "Perso", "Perso 2", "Corps", "Corps d",
                        "bout", "bout2", "Left Joystick", "Right Joystick", "Enemies"});
}

}  // namespace

SceneBuilder duelScene(FighterTuning fighter, WorldTuning world) {
  // Both tunings are captured by value, so the builder can run after the caller's copies are gone.
  return [fighter, world](Engine& engine) { buildDuel(engine, fighter, world); };
}

}  // namespace qv
