/*
 * Keeps one game manager alive across scene loads, counts its two transition timers down to a load
 * of the menu or the fight, and passes input on to the callbacks set on it. awake settles which
 * copy stays; after that fixedUpdate moves the timers in physics steps, while update handles the
 * frame's touches and presses. The trip home also changes the mode, through setMode.
 */
#include "core/game_manager.h"

#include "core/device_commands.h"
#include "core/quick_start.h"
#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/input/device_input.h"
#include "engine/input/touch_input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene/camera.h"
#include "engine/settings.h"
#include "engine/ui/canvas.h"
#include "services/ads.h"

namespace qv {

Ref<GameManager> GameManager::instance;
int GameManager::weaponBcount = GameManager::kDefaultWeapon;
int GameManager::skinBcount = 0;
Color GameManager::colrofPlayer;
Color GameManager::colrofEnemy;
int GameManager::countkills = 0;

namespace {
const bool kResetRegistered = (Engine::registerStaticReset([] {
                                 GameManager::instance.reset();
                                 GameManager::weaponBcount = GameManager::kDefaultWeapon;
                                 GameManager::skinBcount = 0;
                                 GameManager::colrofPlayer = {};
                                 GameManager::colrofEnemy = {};
                                 GameManager::countkills = 0;
                               }),
                               true);
}  // namespace

void GameManager::awake() {
  (void)kResetRegistered;
  LeftUser = true;
  Settings& stored = engine().settings();
  // The default 1 means that only bit 0 is set. A set of exactly 1 with a best score above 5
  // becomes the grant; a score of 5 does not.
  SkinNumber = stored.getInt("skin", 1);
  if (SkinNumber == 1) {
    ScoreSurvival = stored.getFloat("HighScore", 0);
    // Not written back: the next unlock stores it along with its own bit.
    if (ScoreSurvival > 5) SkinNumber = kSurvivorSkinGrant;
  }
  bindCamera();
  if (home) home->setActive(false);

  // The first copy keeps its whole tree through loads and alone takes the quick start; a later
  // copy destroys only its own object.
  if (!instance) {
    instance = this;
    engine().markPersistent(*object().root());
    applyQuickStart(*this);
  } else if (instance.get() != this) {
    engine().destroy(&object());
  }
}

void GameManager::fixedUpdate() {
  // The load comes when the timer reads 2, and one more step takes it from 1 to 0. Set to 2, it
  // loads on the next step, and StartHomeTransition is refused until it is back at 0.
  if (TransitionTimerHome > 0) {
    if (TransitionTimerHome-- == 2) engine().loadScene(kMenuScene);
  }
  if (TransitionTimerFight > 0) {
    if (TransitionTimerFight-- == 2) {
      engine().loadScene(kFightScene);
      nombreParty = 0;
      GaucheVictory = 0;
      DroiteVictory = 0;
    }
  }
  const std::string& scene = engine().activeSceneName();
  // A fight scene is searched only until a camera is found, the menu on every step.
  if (((scene == "game" || scene == "duel") && !CameNewScene) || scene == "Menu") bindCamera();
}

bool GameManager::StartHomeTransition() {
  if (TransitionTimerHome > 0 || TransitionTimerFight > 0) {
    logInfo("Full BUG home");
    return false;
  }
  TransitionTimerHome = 2;
  if (home) home->setActive(false);
  // The current rules pick the next mode, so they are read before setMode replaces them.
  setMode(rules().modeAfterHome());
  CharCustomize = false;
  return true;
}

void GameManager::setMode(Mode mode) {
  mode_ = mode;
  rules_ = &rulesFor(mode);
}

void GameManager::update() {
  if (onTouchBegan)
    for (const Touch& t : engine().input().frameTouches())
      if (t.phase == TouchPhase::Began) onTouchBegan(*this, {t.position.x, t.position.y, 0});
  // The fight reads its own presses (its pause panel).
  if (engine().activeSceneIndex() == kMenuScene) routeMenuPresses();
}

void GameManager::routeMenuPresses() {
  for (const DevicePress& press : engine().devices().framePresses()) {
    DeviceCommand c = commandOf(press);
    // Keys and pads go to an ad while it is up: back closes it, nothing under it is pressed.
    if (adOnScreen()) {
      // The ad is checked again for the next press, so a press after this one in the same frame
      // can reach the menu.
      if (c.command == Command::Back) closeAdOnScreen();
      continue;
    }
    switch (c.command) {
      case Command::Navigate:
        if (onNavigate) onNavigate(*this, c.direction);
        break;
      case Command::Activate:
        if (onActivate) onActivate(*this);
        break;
      case Command::Back:
        if (onBack)
          onBack(*this);
        else
          engine().requestStop();
        break;
      default: break;
    }
  }
}

void GameManager::ToastMsg(const std::string& msg) {
  txt = msg;
  if (!totaster) return;
  totaster->visit([&msg](GameObject& o) { setText(o, msg); });
  totaster->setActive(false);
  totaster->setActive(true);
}

void GameManager::addSkinBit(int bit) {
  if (bit < 0 || bit > 30) {
    logWarning("skin bit " + std::to_string(bit) + " is out of range");
    return;
  }
  // Bit 31 would not fit a signed int, hence the limit of 30. The bit is known to be clear by the
  // time of the sum, so adding sets it: 1 with bit 3 gives 9. After the survivor grant the same
  // sum stores the grant too: 8380417 + 8 = 8380425.
  int mask = 1 << bit;
  if (SkinNumber & mask) return;
  Settings& stored = engine().settings();
  stored.setInt("skin", SkinNumber + mask);
  SkinNumber = stored.getInt("skin", 1);
}

void GameManager::bindCamera() {
  GameObject* cameraObject = engine().find(Camera::kMainName);
  CameNewScene = cameraObject ? cameraObject->get<Camera>() : nullptr;
  if (screen) screen->camera = CameNewScene;
}

void goHome(Engine& engine) {
  GameObject* gmObject = engine.find("GameManager");
  GameManager* gm = gmObject ? gmObject->get<GameManager>() : nullptr;
  if (!gm) {
    engine.loadScene(GameManager::kMenuScene);
    return;
  }
  gm->ResetMenuScreen = true;
  engine.setTimeScale(1);  // the timer runs in physics steps
  gm->StartHomeTransition();
}

}  // namespace qv
