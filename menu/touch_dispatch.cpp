#include "menu/touch_dispatch.h"

#include <array>
#include <string_view>

#include "core/arena_table.h"
#include "core/fight_pause.h"
#include "core/game_manager.h"
#include "core/loadout.h"
#include "core/loadout_markers.h"
#include "core/menu_markers.h"
#include "core/screen_fades.h"
#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/camera.h"
#include "engine/random.h"
#include "engine/settings.h"
#include "engine/ui/event_system.h"
#include "menu/fighter_colours.h"
#include "menu/menu_buttons.h"
#include "menu/menu_panels.h"
#include "menu/menu_refresh.h"
#include "menu/menu_sounds.h"
#include "menu/small_screens.h"
#include "services/ads.h"

namespace qv {

namespace {

constexpr int kMapChoices = maps::kCount;
constexpr int kWeaponChoices = kAllWeaponCount + 1;  // 0 (random) and every weapon, the extras too
constexpr int kAccessoryChoices = 30;

// Every mode entry leaves the title for the map screen; the Blue side's panel and "+ P2" come as the
// mode wants them.
void entryPanels(Engine& engine, bool bluePanel, bool addPlayer) {
  for (const char* name : {"Player Droite", "Titre", "Bouton Selection", "Player Droite IMAGE", "Player Gauche IMAGE"})
    setPanel(engine, name, false);
  setPanel(engine, "Player Gauche", bluePanel);
  setPanel(engine, "MapSelection", true);
  setPanel(engine, "Player Droite activation", addPlayer);
}

// Child `shown` of `parent` on, the other of the first two off.
void swapChildren(GameObject* parent, int shown) {
  if (!parent || parent->childCount() < 2) return;
  parent->child(0)->setActive(shown == 0);
  parent->child(1)->setActive(shown == 1);
}

// The online duel shows the map screen's online card and the player's own card; the others show the
// map chooser and the plain header.
void dressForOnline(Engine& engine, bool online) {
  swapChildren(firstPanel(engine, "MapSelection"), online ? 1 : 0);
  if (GameObject* blue = firstPanel(engine, "Player Gauche"); blue && blue->childCount() > 0)
    swapChildren(blue->child(0), online ? 1 : 0);
}

void toggleLifeBars(GameManager& gm) {
  Engine& engine = gm.engine();
  gm.HealthBar = !gm.HealthBar;
  click(engine);
  showNamed(engine, "Vie On", gm.HealthBar);
  showNamed(engine, "Vie Off", !gm.HealthBar);
}

void raiseAiLevel(GameManager& gm) {
  Engine& engine = gm.engine();
  gm.AiLevel = gm.AiLevel == 9 ? 1 : gm.AiLevel + 1;
  click(engine, 1);
  gm.player2Te = aiLevelTitle(gm.AiLevel);
  if (GameObject* caption = engine.find("AiLevel_text")) setText(*caption, gm.player2Te);
}

// In a fight "<" asks first: a second tap within a few seconds goes home, a single one only says so.
constexpr uint64_t kHomeConfirmSteps = 150;
uint64_t homeAskedAt = 0;
const bool kHomeResetRegistered = (Engine::registerStaticReset([] { homeAskedAt = 0; }), true);

bool confirmFightHome(GameManager& gm) {
  (void)kHomeResetRegistered;
  uint64_t now = gm.engine().stepCount() + 1;  // never 0
  if (homeAskedAt != 0 && now - homeAskedAt <= kHomeConfirmSteps) {
    homeAskedAt = 0;
    return true;
  }
  homeAskedAt = now;
  gm.ToastMsg("Tap < again to leave the fight");
  return false;
}

void toggleSound(GameManager& gm) {
  gm.Volume = gm.Volume != gm.VolumeMax ? gm.VolumeMax : 0;
  showSoundState(gm);
}

// The level's caption names the level the computer will play from the first look, so the first tap
// on it visibly raises it.
void showComputerLevel(GameManager& gm) {
  if (gm.AiLevel < 1 || gm.AiLevel > 9) gm.AiLevel = 1;
  gm.player2Te = aiLevelTitle(gm.AiLevel);
}

void toggle(GameManager& gm, bool& choice) {
  choice = !choice;
  click(gm.engine());
}

void stepMap(GameManager& gm, int step) {
  if (gm.rules().onSurvivalTerrain()) return;
  gm.map = wrapStep(gm.map, step, kMapChoices);
  click(gm.engine());
}

void stepBlueAccessory(GameManager& gm, int step) {
  click(gm.engine());
  gm.setAccesorieB(wrapStep(gm.AccesorieB, step, kAccessoryChoices));
}

void stepRedAccessory(GameManager& gm, int step) {
  click(gm.engine());
  gm.AccesorieR = wrapStep(gm.AccesorieR, step, kAccessoryChoices);
}

// The next weapon choice that a fighter can hold: random (0) or a weapon that is built.
int nextWeaponChoice(int weapon, int step) {
  for (int tries = 0; tries < kWeaponChoices; ++tries) {
    weapon = wrapStep(weapon, step, kWeaponChoices);
    if (weapon == 0 || weaponBuilt(weapon)) break;
  }
  return weapon;
}

void stepBlueWeapon(GameManager& gm, int step, float volume) {
  if (gm.WeaponBlueText) setTint(*gm.WeaponBlueText, {0, 0, 0, 0});
  click(gm.engine(), volume);
  gm.setWeaponB(nextWeaponChoice(gm.weaponB, step));
}

void stepRedWeapon(GameManager& gm, int step, float volume) {
  if (gm.WeaponRedText) setTint(*gm.WeaponRedText, {0, 0, 0, 0});
  click(gm.engine(), volume);
  gm.weaponR = nextWeaponChoice(gm.weaponR, step);
}

void stepBlueColour(GameManager& gm, int step) {
  click(gm.engine());
  setBlueColour(gm, wrapStep(gm.player1Skin, step, kFighterColourCount));
  if (gm.Skin1) paintFigure(*gm.Skin1, gm.skinColor);
}

void stepRedColour(GameManager& gm, int step) {
  click(gm.engine());
  setRedColour(gm, wrapStep(gm.player2Skin, step, kFighterColourCount));
  if (gm.Skin2) paintFigure(*gm.Skin2, gm.skinColor2);
}

// "+ P2": in terrain survival a second player joins on Blue's side; in the two-player duel it opens
// the Red side's own choices, so player 2 picks a weapon, a colour and an accessory too.
void addPlayer(GameManager& gm, bool idle) {
  Engine& engine = gm.engine();
  gm.player2Te = "Player 2";
  if (!idle) return;
  click(engine);
  if (gm.mode() == Mode::TwoPlayerDuel) {
    GameObject* red = firstPanel(engine, "Player Droite");
    if (red) red->setActive(!red->activeSelf());
    return;
  }
  bool joining = !gm.rules().redJoinsBlue();
  gm.setMode(joining ? Mode::TwoPlayerTerrainSurvival : Mode::TerrainSurvival);
  if (joining)
    for (skip* badge : engine.findBehaviours<skip>(true)) badge->object().setActive(true);
  if (GameObject* red = firstPanel(engine, "Player Droite")) red->setActive(joining);
}

void enterTerrainSurvival(GameManager& gm) {
  Engine& engine = gm.engine();
  if (gm.PrivacyButton) gm.PrivacyButton->setActive(false);
  press(engine);
  if (gm.home) gm.home->setActive(true);
  gm.setMode(Mode::TerrainSurvival);
  showComputerLevel(gm);
  gm.HealthBar = true;
  gm.RandomSameWeapon = false;
  dressForOnline(engine, false);
  entryPanels(engine, false, true);
  finishModeEntry(gm);
}

void enterDuel(GameManager& gm, bool twoPlayers) {
  Engine& engine = gm.engine();
  enterMode(gm, twoPlayers ? Mode::TwoPlayerDuel : Mode::Duel, twoPlayers ? "Player 2" : "bEGINNER");
  if (!twoPlayers) showComputerLevel(gm);
  dressForOnline(engine, false);
  // Two players: "+ P2" opens the Red side's choices.
  entryPanels(engine, false, twoPlayers);
  finishModeEntry(gm);
}

void enterOnlineDuel(GameManager& gm) {
  Engine& engine = gm.engine();
  if (!menuPlatform().networkReachable()) {
    gm.ToastMsg(kOnlineNeedsNetwork);
    return;
  }
  enterMode(gm, Mode::OnlineDuel, "Professional");
  randomColr(gm);
  Settings& stored = engine.settings();
  // The first online opponent is a beginner; later ones come at any level.
  gm.onlineLevel = gameRandom().range(1, 10);
  if (stored.getInt("FirstTimePlayGame", 0) != 1) {
    stored.setInt("FirstTimePlayGame", 1);
    gm.player2Te = "bEGINNER";
    gm.onlineLevel = 1;
  }
  dressForOnline(engine, true);
  entryPanels(engine, true, false);
  finishModeEntry(gm);
}

// Every shown accessory preview must be unlocked before a fight starts.
bool accessoriesUnlocked(Engine& engine) {
  for (skin* preview : engine.findBehaviours<skin>()) {
    GameObject& o = preview->object();
    if (!isDrawn(o)) continue;
    if (auto* blue = o.get<SkinBleu>(); blue && !blue->Accessible) return false;
    if (auto* red = o.get<SkinRouge>(); red && !red->Accessible) return false;
  }
  return true;
}

// One row of the menu's vocabulary: the object's name (or tag) and what a touch on it does. Rows that
// change a choice mark the screen for a redraw before acting.
struct TouchRow {
  std::string_view key;
  bool byTag;
  bool redraws;
  void (*act)(GameManager& gm, bool idle);
};

// A lock icon: a rewarded video, whose reward opens the item this side shows.
void touchLock(GameManager& gm, bool blue) {
  click(gm.engine());
  gm.BlueVerrou = blue;
  watchRewardedVideo(gm.object());
}

// In the order the rows are tested; every matching row acts.
const std::array<TouchRow, 38> kRows{{
    {"Verrou Bleu", false, false, [](GameManager& gm, bool) { touchLock(gm, true); }},
    {"Verrou Rouge", false, false, [](GameManager& gm, bool) { touchLock(gm, false); }},
    {"Coeur1", false, true, [](GameManager& gm, bool) { if (!gm.rules().onSurvivalTerrain()) toggleLifeBars(gm); }},
    {"Coeur2", false, true, [](GameManager& gm, bool) { if (!gm.rules().onSurvivalTerrain()) toggleLifeBars(gm); }},
    {"AiLevel", false, true, [](GameManager& gm, bool) { raiseAiLevel(gm); }},
    {"MoreGame", false, false, [](GameManager&, bool) { openMoreGames(); }},
    {"accept", false, false, [](GameManager& gm, bool) { acceptPrivacy(gm.engine()); }},
    {"visit", false, false,
     [](GameManager& gm, bool) {
       openPrivacyPolicy();
       acceptPrivacy(gm.engine());
     }},
    {"Outline Bleu", false, true, [](GameManager& gm, bool) { toggle(gm, gm.Outline1); }},
    {"Outline Rouge", false, true, [](GameManager& gm, bool) { toggle(gm, gm.Outline2); }},
    {"randomSame Button", false, true, [](GameManager& gm, bool) { toggle(gm, gm.RandomSameWeapon); }},
    {"Left Handed Option", false, true,
     [](GameManager& gm, bool) {
       gm.LeftUser = !gm.LeftUser;
       click(gm.engine());
       forfixedUpdate(gm);
     }},
    {"map+", false, true, [](GameManager& gm, bool) { stepMap(gm, 1); }},
    {"map-", false, true, [](GameManager& gm, bool) { stepMap(gm, -1); }},
    {"accessB+", false, true, [](GameManager& gm, bool) { stepBlueAccessory(gm, 1); }},
    {"accessB-", false, true, [](GameManager& gm, bool) { stepBlueAccessory(gm, -1); }},
    {"accessR+", false, true, [](GameManager& gm, bool) { stepRedAccessory(gm, 1); }},
    {"accessR-", false, true, [](GameManager& gm, bool) { stepRedAccessory(gm, -1); }},
    {"AddPlayer", false, true, [](GameManager& gm, bool idle) { addPlayer(gm, idle); }},
    {"Fight", false, true,
     [](GameManager& gm, bool idle) {
       if (idle && !gm.CharCustomize) enterTerrainSurvival(gm);
     }},
    {"WeaponBlue-", false, true, [](GameManager& gm, bool) { stepBlueWeapon(gm, -1, 0.4f); }},
    {"WeaponBlue+", false, true, [](GameManager& gm, bool) { stepBlueWeapon(gm, 1, 0.2f); }},
    {"WeaponRed-", false, true, [](GameManager& gm, bool) { stepRedWeapon(gm, -1, 0.2f); }},
    {"WeaponRed+", false, true, [](GameManager& gm, bool) { stepRedWeapon(gm, 1, 0.4f); }},
    {"home", true, false,
     [](GameManager& gm, bool idle) {
       if (gm.engine().findBehaviour<FightPause>() && !confirmFightHome(gm)) return;
       if (idle)
         gm.StartHomeTransition();
       else
         logInfo("Full BUG home");
       if (gm.mode() == Mode::TwoPlayerTerrainSurvival) gm.setMode(Mode::TerrainSurvival);
     }},
    {"son", true, false, [](GameManager& gm, bool) { toggleSound(gm); }},
    {"Player1", true, true, [](GameManager& gm, bool idle) { if (idle) enterDuel(gm, false); }},
    {"OnlineMode", true, true, [](GameManager& gm, bool idle) { if (idle) enterOnlineDuel(gm); }},
    {"Player2", true, true, [](GameManager& gm, bool idle) { if (idle) enterDuel(gm, true); }},
    {"Go", false, false, [](GameManager& gm, bool) { launchFight(gm); }},
    {"QuitButton", false, false, [](GameManager& gm, bool) { gm.engine().requestStop(); }},
    {"Weaponize", false, false,
     [](GameManager& gm, bool) {
       gm.TransitionTimerHome = 40;
       gm.CharCustomize = true;
     }},
    {"skinB+", false, true, [](GameManager& gm, bool) { stepBlueColour(gm, 1); }},
    {"skinB-", false, true, [](GameManager& gm, bool) { stepBlueColour(gm, -1); }},
    {"skinY+", false, true, [](GameManager& gm, bool) { stepRedColour(gm, 1); }},
    {"skinY-", false, true, [](GameManager& gm, bool) { stepRedColour(gm, -1); }},
    {"CUSTOMISE", false, false, [](GameManager& gm, bool) { openItemCanvas(gm); }},
    // From the Blue side's panel of the quick play on to the map and the fight.
    {"NEXT", false, true,
     [](GameManager& gm, bool) {
       click(gm.engine());
       setPanel(gm.engine(), "MapSelection", true);
     }},
}};

}  // namespace

std::string aiLevelTitle(int level) {
  static const char* const kTitles[] = {"Beginner", "Amateur", "Hustler",   "Semi-Pro", "Professional",
                                        "Master",   "Champ",   "Superstar", "Legend"};
  if (level >= 1 && level <= 9) return kTitles[level - 1];
  return "AI   Lvl" + std::to_string(level);
}

bool transitionsIdle(const GameManager& gm) { return gm.TransitionTimerHome <= 0 && gm.TransitionTimerFight <= 0; }

void enterMode(GameManager& gm, Mode mode, const std::string& caption) {
  Engine& engine = gm.engine();
  // Blue starts in the colour the player chose last (white until one is chosen), not always white:
  // choices are remembered.
  forsetclr(gm);
  setBlueColour(gm, gm.player1Skin);
  gm.ResetMenuScreen = true;
  press(engine);
  if (gm.PrivacyButton) gm.PrivacyButton->setActive(false);
  if (gm.home) gm.home->setActive(true);
  // Every flag of the mode before goes.
  gm.setMode(mode);
  gm.player2Te = caption;
}

void finishModeEntry(GameManager& gm) {
  gm.CharCustomize = true;
  for (transitionInScene* flash : gm.engine().findBehaviours<transitionInScene>(true))
    flash->object().setActive(true);
}

bool launchFight(GameManager& gm) {
  Engine& engine = gm.engine();
  if (!accessoriesUnlocked(engine)) {
    gm.ToastMsg(kObjectLocked);
    wrong(engine);
    return false;
  }
  return gobtn(gm);
}

void touchObject(GameManager& gm, GameObject& touched) {
  const std::string& name = touched.name();
  bool idle = transitionsIdle(gm);
  for (const TouchRow& row : kRows) {
    bool match = row.byTag ? touched.compareTag(row.key) : name == row.key;
    if (!match) continue;
    if (row.redraws) gm.ResetMenuScreen = true;
    row.act(gm, idle);
  }
}

void checkTouch(GameManager& gm, Vec3 pos) {
  Engine& engine = gm.engine();
  // In the menu a canvas over the world (the item canvas, a panel) takes the tap for itself.
  if (engine.activeSceneName() == "Menu" && engine.events().isOverUi(pos.xy())) return;
  Camera* camera = Camera::main(engine);
  if (!camera) return;
  Collider2D* hit = engine.physics().overlapPoint(camera->screenToWorld(pos.xy()));
  if (!hit) return;
  touchObject(gm, hit->object());
}

}  // namespace qv
