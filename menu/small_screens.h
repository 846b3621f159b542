// The title canvas's buttons (`privacypolicy`), the privacy panel, the behaviours that apply the
// master volume, the toast, the outside pages and the quit guard.
#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class AudioSource;
class Canvas;
class GameManager;
class GameObject;

// The outside pages; only http and https addresses are opened.
inline constexpr const char* kPrivacyPolicyUrl = "https://quorvane.example/privacy";
inline constexpr const char* kMoreGamesUrl = "https://quorvane.example/games";
inline constexpr const char* kStorePageUrl = "https://quorvane.example/rate";
// What the menu asks of the platform; tests put their own in.
struct MenuPlatform {
  bool (*networkReachable)();
  bool (*openWebPage)(std::string_view url);
};
MenuPlatform& menuPlatform();
void openPrivacyPolicy();
void openMoreGames();
void openStorePage();

// Stores the privacy consent and closes the privacy panel.
void acceptPrivacy(class Engine& engine);
// Whether the privacy panel should show at start: until the player accepts.
bool privacyPanelDue(class Engine& engine);

// The sound buttons show the current volume: the crosses on while muted.
void showSoundState(GameManager& gm);

// The item canvas (weapons, colours, accessories of the Blue side) opens over the selection screen.
void openItemCanvas(GameManager& gm);
void closeItemCanvas(GameManager& gm);

// The title canvas: every button forwards to the game manager.
class privacypolicy : public Behaviour {
 public:
  static Ref<privacypolicy> insatnce;
  const char* typeName() const override { return "privacypolicy"; }
  void awake() override;
  // The fit follows the window's size when it changes.
  void update() override;

  void playbtn();
  void gobtn();
  void homebtn();
  void voloffon();
  void ppbtn();
  void moreGame();
  void rateus();
  void changeJoystick();
  void mulitpalyer(bool ischeckmulti);
  void suvivalbtn();

  Ref<Canvas> canvasRez;
  Ref<GameObject> pp;
};

// Music at the master volume divided by `VolumexD`.
class SoundMusic : public Behaviour {
 public:
  const char* typeName() const override { return "SoundMusic"; }
  void start() override;
  void update() override;

  Ref<AudioSource> source;
  Ref<GameManager> gManag;
  Ref<GameObject> Manager;
  float VolumexD = 4;
};

// Effects at the master volume; the optional background keeps covering the camera's view.
class SoundPlayer_ : public Behaviour {
 public:
  static Ref<GameObject> volbtns;
  const char* typeName() const override { return "SoundPlayer_"; }
  void start() override;
  void update() override;

  Ref<AudioSource> source;
  Ref<GameManager> gManag;
  Ref<GameObject> Manager;
  Ref<GameObject> bg;
  Ref<GameObject> volbtn;
};

// The phone's own short toast; this platform has none, the game manager's toast panel stands for it.
class ToastMessage : public Behaviour {
 public:
  static Ref<ToastMessage> Instance;
  const char* typeName() const override { return "ToastMessage"; }
  void start() override { Instance = this; }
  void ShowToastMessage(const std::string& message);
  std::string toastString;
};

// Hides its object once `IndiCQuit` is gone.
class removeQuitButton : public Behaviour {
 public:
  const char* typeName() const override { return "removeQuitButton"; }
  void update() override;
  Ref<GameObject> IndiCQuit;
};

// Hides its panel a moment after it is shown (the toast).
class Deactive : public Behaviour {
 public:
  Deactive();
  const char* typeName() const override { return "Deactive"; }
  void onEnable() override;
  void DA();
};

// The back key's guard: a panel that asks before the game quits ("Yes" quits, "No" closes it).
void openQuitGuard(GameManager& gm);
void closeQuitGuard(GameManager& gm);
bool quitGuardOpen(GameManager& gm);

}  // namespace qv
