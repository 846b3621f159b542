// The match state that lives for the whole run: choices made in the menu, the skin unlock set, the
// master volume and the two scene-transition timers. Created in the menu; the first one survives every
// load and later copies remove themselves.
#pragma once

#include <string>

#include "core/game_mode.h"
#include "core/mode_rules.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace qv {

class Camera;
class Canvas;
class Engine;
class GameObject;

class GameManager : public Behaviour {
 public:
  static constexpr int kMenuScene = 1;
  static constexpr int kFightScene = 2;
  // Skin bits 0 and 13 to 22: given to players who already have a survival best score.
  static constexpr int kSurvivorSkinGrant = 8380417;

  // The one game manager of the run (null before the menu made it).
  static Ref<GameManager> instance;
  // A fresh install fights with random weapons (drawn among the weapons that are built).
  static constexpr int kDefaultWeapon = 0;
  static int weaponBcount;
  static int skinBcount;
  static Color colrofPlayer;
  static Color colrofEnemy;
  static int countkills;

  const char* typeName() const override { return "GameManager"; }
  void awake() override;
  void fixedUpdate() override;
  // Every touch that begins goes to `onTouchBegan` (the menu's touch dispatch), in every scene. In the
  // menu, key and pad presses go to `onNavigate`, `onActivate` and `onBack`; a back press with no
  // `onBack` set ends the game.
  void update() override;

  // Starts the trip back to the menu, only from idle. Returns whether it started.
  bool StartHomeTransition();
  // Starts the trip to the fight: the fight scene loads 39 steps later, after the fade.
  void StartFightTransition() { TransitionTimerFight = 40; }
  // Shows the toast panel with `msg`; showing it again restarts its time.
  void ToastMsg(const std::string& msg);
  void ActivatePrivacyButton() {}
  // Adds skin bit `bit` to the stored set (only ever adds) and reads the set back.
  void addSkinBit(int bit);

  // The match's mode and its rules (core/mode_rules.h), chosen together when a mode is entered. Every
  // decision that depends on the mode asks the rules; the trace shows `OnePlayer` and `Survival` from them.
  Mode mode() const { return mode_; }
  const ModeRules& rules() const { return rules_ ? *rules_ : rulesFor(mode_); }
  void setMode(Mode mode);

  // Mirrored fields: change them through these so the statics follow.
  void setWeaponB(int weapon) { weaponB = weapon, weaponBcount = weapon; }
  void setAccesorieB(int accessory) { AccesorieB = accessory, skinBcount = accessory; }

  // Set by the menu scene; screen pixels, y up.
  void (*onTouchBegan)(GameManager& gm, Vec3 position) = nullptr;
  // Set by the menu scene: arrows move the focus (direction y up), Enter takes it, Escape goes back.
  void (*onNavigate)(GameManager& gm, Vec2 direction) = nullptr;
  void (*onActivate)(GameManager& gm) = nullptr;
  void (*onBack)(GameManager& gm) = nullptr;
  int nombreParty = 0;
  int GaucheVictory = 0;
  int DroiteVictory = 0;
  bool Outline1 = false;
  bool Outline2 = false;
  Ref<GameObject> home;
  Ref<GameObject> SoundStop;
  Ref<Canvas> screen;
  float Volume = 1;
  float VolumeMax = 1;
  Ref<Camera> CameNewScene;
  // Colours and their indices in the menu's colour table (white and yellow); change them together
  // (setBlueColour, setRedColour).
  Color skinColor{1, 1, 1, 1};
  Color skinColor2{1, 1, 0, 1};
  int player1Skin = 0;
  int player2Skin = 7;
  Ref<GameObject> Skin1;
  Ref<GameObject> Skin2;
  int weaponB = kDefaultWeapon;
  int weaponR = kDefaultWeapon;
  int AccesorieB = 0;
  int AccesorieR = 0;
  int TransitionTimerHome = 0;
  int TransitionTimerFight = 0;
  bool HealthBar = false;
  bool CharCustomize = false;
  std::string player2Te;
  int map = 21;
  bool LeftUser = true;
  int AiLevel = 0;
  // The online opponent's level, drawn when the online duel is entered (1..9); the menu's own
  // computer level stays as the player left it.
  int onlineLevel = 0;
  int SkinNumber = 1;
  float ScoreSurvival = 0;
  Ref<GameObject> SkinWinAffiche;
  bool RandomSameWeapon = false;
  Ref<GameObject> PrivacyButton;
  Ref<GameObject> soundbtn;
  Ref<GameObject> homebtn;
  bool ResetMenuScreen = true;
  bool BlueVerrou = false;
  Ref<GameObject> totaster;
  std::string txt;
  // The weapon captions of the selection screen: the chosen weapon's name.
  Ref<GameObject> WeaponBlueText;
  Ref<GameObject> WeaponRedText;

 private:
  void bindCamera();
  void routeMenuPresses();

  Mode mode_ = Mode::TwoPlayerDuel;
  const ModeRules* rules_ = nullptr;  // null until a mode is entered: the two-player duel's
};

// The one way home, for every HOME button: through the game manager's home transition, which hides
// the menu's "<" and closes the selection screens. Without a game manager (a bare fight scene) the
// menu is loaded directly.
void goHome(Engine& engine);

}  // namespace qv
