#include "menu/touch_dispatch.h"

#include "core/arena_table.h"
#include "core/game_manager.h"
#include "core/loadout_markers.h"
#include "core/menu_markers.h"
#include "core/screen_fades.h"
#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/camera.h"
#include "menu/menu_refresh.h"

namespace qv {

namespace {

// The game manager's menu clips.
constexpr const char* kClickSound = "ui_click";
constexpr const char* kButtonPress = "ui_press";
constexpr const char* kWrongSound = "ui_wrong";

AudioSource* menuSource(Engine& engine) {
  GameObject* camera = engine.find(Camera::kMainName);
  return camera ? camera->get<AudioSource>() : nullptr;
}

void play(Engine& engine, const char* clip, float volume) {
  if (AudioSource* source = menuSource(engine)) source->playOneShot(clip, volume);
}

void click(Engine& engine, float volume = 0.2f) { play(engine, kClickSound, volume); }
void press(Engine& engine) { play(engine, kButtonPress, 0.4f); }

void setPanel(Engine& engine, const char* name, bool on) {
  for (GameObject* panel : engine.findAll(name))
    if (panel->get<MenuType>()) panel->setActive(on);
}

// The panels every duel entry switches off.
void leaveTitleScreen(Engine& engine) {
  for (const char* name : {"Player Droite", "Player Gauche", "Titre", "Bouton Selection", "Player Droite IMAGE",
                           "Player Gauche IMAGE"})
    setPanel(engine, name, false);
  setPanel(engine, "MapSelection", true);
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
  play(engine, kClickSound, 1);
  gm.player2Te = aiLevelTitle(gm.AiLevel);
  if (GameObject* caption = engine.find("AiLevel_text")) setText(*caption, gm.player2Te);
}

void toggleSound(GameManager& gm) {
  if (gm.Volume != gm.VolumeMax) {
    if (gm.SoundStop) gm.SoundStop->setActive(false);
    gm.Volume = gm.VolumeMax;
  } else {
    if (gm.SoundStop) gm.SoundStop->setActive(true);
    gm.Volume = 0;
  }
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
  // The Blue colour goes back to white.
  gm.ResetMenuScreen = true;
  click(engine);
  gm.skinColor = {1, 1, 1, 1};
  GameManager::colrofPlayer = gm.skinColor;

  gm.ResetMenuScreen = true;
  press(engine);
  if (gm.PrivacyButton) gm.PrivacyButton->setActive(false);
  if (gm.home) gm.home->setActive(true);
  // A duel starts clean whatever mode came before.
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
    gm.ToastMsg("Sorry, Object is Locked!!");
    play(engine, kWrongSound, 1);
    return false;
  }
  if (!transitionsIdle(gm)) return false;
  press(engine);
  gm.StartFightTransition();
  gm.CharCustomize = false;
  if (lifeBarsForced(gm.map)) gm.HealthBar = true;
  for (TransitionScene* fade : engine.findBehaviours<TransitionScene>(true)) fade->object().setActive(true);
  return true;
}

void checkTouch(GameManager& gm, Vec3 pos) {
  Engine& engine = gm.engine();
  Camera* camera = Camera::main(engine);
  if (!camera) return;
  Collider2D* hit = engine.physics().overlapPoint(camera->screenToWorld(pos.xy()));
  if (!hit) return;
  GameObject& touched = hit->object();
  const std::string& name = touched.name();
  bool idle = transitionsIdle(gm);

  if ((name == "Coeur1" || name == "Coeur2") && !gm.Survival) {
    gm.ResetMenuScreen = true;
    toggleLifeBars(gm);
  }
  if (name == "AiLevel") {
    gm.ResetMenuScreen = true;
    raiseAiLevel(gm);
  }
  if (name == "Left Handed Option") {
    gm.ResetMenuScreen = true;
    gm.LeftUser = !gm.LeftUser;
    click(engine);
    forfixedUpdate(gm);
  }
  if (touched.compareTag("home")) {
    if (idle)
      gm.StartHomeTransition();
    else
      logInfo("Full BUG home");
    if (gm.mode() == Mode::TwoPlayerTerrainSurvival) gm.setMode(Mode::TerrainSurvival);
  }
  if (touched.compareTag("son")) toggleSound(gm);
  if (touched.compareTag("Player1") && idle) {
    gm.ResetMenuScreen = true;
    enterMode(gm, Mode::Duel, "bEGINNER");
    leaveTitleScreen(engine);
    setPanel(engine, "Player Droite activation", false);
    finishModeEntry(gm);
  }
  if (touched.compareTag("Player2") && idle) {
    gm.ResetMenuScreen = true;
    enterMode(gm, Mode::TwoPlayerDuel, "Player 2");
    leaveTitleScreen(engine);
    finishModeEntry(gm);
  }
  if (name == "Go") launchFight(gm);
}

}  // namespace qv
