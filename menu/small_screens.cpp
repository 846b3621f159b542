/*
 * Runs the small menu screens around the game manager. Title canvas buttons look the manager up at
 * each press and forward to shared functions, while the volume behaviours read its Volume at every
 * update, so muting needs no message to them. Consent lives in the stored settings and decides
 * whether the privacy panel shows when the title canvas awakes. The item canvas and the quit guard
 * are found by name on each use, not kept.
 */
#include "menu/small_screens.h"

#include "core/camera_fit.h"
#include "core/game_manager.h"
#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/platform/system_info.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/camera.h"
#include "engine/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "menu/menu_buttons.h"
#include "menu/menu_refresh.h"
#include "menu/menu_sounds.h"

namespace qv {

Ref<privacypolicy> privacypolicy::insatnce;
Ref<GameObject> SoundPlayer_::volbtns;
Ref<ToastMessage> ToastMessage::Instance;

namespace {

// The comma expression registers the reset during static initialisation and then yields true. The
// three static references outlive the objects they name, so the reset has to drop them.
const bool kResetRegistered = (Engine::registerStaticReset([] {
                                 privacypolicy::insatnce.reset();
                                 SoundPlayer_::volbtns.reset();
                                 ToastMessage::Instance.reset();
                               }),
                               true);

GameManager* findGameManager(Engine& engine, Ref<GameObject>& manager) {
  // The name search runs only while the reference is empty, so a manager set beforehand is kept.
  if (!manager) manager = engine.find("GameManager");
  return manager ? manager->get<GameManager>() : nullptr;
}

// Null when the manager has no such child, so callers test it. Opening relies on this search
// reaching inactive children.
GameObject* quitGuard(GameManager& gm) { return gm.object().findInChildren("QuitGuard"); }

}  // namespace

MenuPlatform& menuPlatform() {
  // One shared instance handed out by reference: a function replaced in it is used by later page
  // openings and by the online entry's network test.
  static MenuPlatform platform{networkReachable, openWebPage};
  return platform;
}

namespace {
// Where no browser opens, the player is told so and where to look.
void openPage(std::string_view url) {
  if (menuPlatform().openWebPage(url)) return;
  if (GameManager* gm = GameManager::instance.get()) gm->ToastMsg("No browser here: " + std::string(url));
}
}  // namespace

void openPrivacyPolicy() { openPage(kPrivacyPolicyUrl); }
void openMoreGames() { openPage(kMoreGamesUrl); }
void openStorePage() { openPage(kStorePageUrl); }

void acceptPrivacy(Engine& engine) {
  // Consent is stored even when there is no title canvas or panel to close.
  engine.settings().setInt("ppAccept", 1);
  if (privacypolicy::insatnce && privacypolicy::insatnce->pp) privacypolicy::insatnce->pp->setActive(false);
}

// A setting never written reads as 0, so a first start shows the panel.
bool privacyPanelDue(Engine& engine) { return engine.settings().getInt("ppAccept", 0) == 0; }

void showSoundState(GameManager& gm) {
  bool muted = gm.Volume == 0;
  if (gm.SoundStop) gm.SoundStop->setActive(muted);
  // The caption says it too: a thin cross alone is easy to miss.
  if (gm.soundbtn)
    if (auto* caption = gm.soundbtn->getInChildren<Text>()) caption->text = muted ? "MUTE" : "SND";
  if (SoundPlayer_::volbtns)
    if (GameObject* cross = SoundPlayer_::volbtns->findInChildren("SoundOff")) cross->setActive(muted);
}

void openItemCanvas(GameManager& gm) {
  click(gm.engine());
  for (GameObject* canvas : gm.engine().findAll("ItemCanvas")) canvas->setActive(true);
}

void closeItemCanvas(GameManager& gm) {
  click(gm.engine());
  for (GameObject* canvas : gm.engine().findAll("ItemCanvas")) canvas->setActive(false);
  // The redraw mark is set before the refresh call, so that the refresh already finds it.
  gm.ResetMenuScreen = true;
  forfixedUpdate(gm);
}

void privacypolicy::awake() {
  (void)kResetRegistered;
  if (canvasRez) fitCanvasToScreen(*canvasRez);
  insatnce = this;
  // The count is static and would otherwise carry over from the last run into the next.
  GameManager::countkills = 0;
  if (pp) pp->setActive(privacyPanelDue(engine()));
}

void privacypolicy::update() {
  if (canvasRez) fitCanvasToScreen(*canvasRez);
}

namespace {
// Read at each press, so a button does nothing while no manager exists.
GameManager* manager() { return GameManager::instance.get(); }
}  // namespace

void privacypolicy::playbtn() {
  if (GameManager* gm = manager()) {
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // argument.
    qv::playbtn(*gm);
    forfixedUpdate(*gm);
  }
}
void privacypolicy::gobtn() {
  if (GameManager* gm = manager()) qv::gobtn(*gm);
}
void privacypolicy::homebtn() {
  if (GameManager* gm = manager()) homebtnfun(*gm);
}
void privacypolicy::voloffon() {
  if (GameManager* gm = manager()) volumeonoff(*gm);
}
void privacypolicy::ppbtn() { openPrivacyPolicy(); }
void privacypolicy::moreGame() { openMoreGames(); }
void privacypolicy::rateus() { openStorePage(); }
void privacypolicy::changeJoystick() {
  if (GameManager* gm = manager()) changejoystick(*gm);
}
// The campaign entries: the mode carries the kill-count flag, so clearing it is setting the mode.
void privacypolicy::mulitpalyer(bool ischeckmulti) {
  if (GameManager* gm = manager()) multiplayerfun(*gm, ischeckmulti);
}
void privacypolicy::suvivalbtn() {
  if (GameManager* gm = manager()) qv::suvivalbtn(*gm);
}

void SoundMusic::start() {
  GameManager* gm = findGameManager(engine(), Manager);
  gManag = gm;
  if (!source) source = object().get<AudioSource>();
  if (source) source->play();  // the scene's music starts with it
}

void SoundMusic::update() {
  // A divisor of zero or less leaves the source's volume as it was. With the default 4, a master
  // volume of 1 plays at 0.25.
  if (!source || !gManag || VolumexD <= 0) return;
  source->setVolume(gManag->Volume / VolumexD);
}

void SoundPlayer_::start() {
  // A player without a button of its own leaves the shared one in place for showSoundState.
  if (volbtn) volbtns = volbtn;
  gManag = findGameManager(engine(), Manager);
  if (!source) source = object().get<AudioSource>();
}

void SoundPlayer_::update() {
  if (source && gManag) source->setVolume(gManag->Volume);
  if (bg)
    if (Camera* camera = Camera::main(engine())) {
      // The scale follows the camera's zoom: an orthographic size of 6 gives 4.
      float s = 2 * camera->orthographicSize() / 3;
      bg->setLocalScale({s, s, 1});
    }
}

void ToastMessage::ShowToastMessage(const std::string& message) {
  toastString = message;
  if (!platformIsPhone()) return;
}

void removeQuitButton::update() {
  // Hiding a parent of the watched object counts too. An unset reference hides nothing, and
  // nothing here shows the button again.
  if (IndiCQuit && !IndiCQuit->activeInHierarchy()) object().setActive(false);
}

Deactive::Deactive() { bind("DA", [this] { DA(); }); }
void Deactive::onEnable() {
  // Drops a pending hide so the delay restarts: shown at 0 and again at 1, the panel goes at 2.5,
  // not 1.5.
  cancelInvoke("DA");
  invoke("DA", 1.5);
}
void Deactive::DA() { object().setActive(false); }

void openQuitGuard(GameManager& gm) {
  // A guard already open is left alone, so repeated calls don't click again.
  if (GameObject* guard = quitGuard(gm); guard && !guard->activeSelf()) {
    click(gm.engine());
    guard->setActive(true);
  }
}

void closeQuitGuard(GameManager& gm) {
  if (GameObject* guard = quitGuard(gm)) guard->setActive(false);
}

bool quitGuardOpen(GameManager& gm) {
  GameObject* guard = quitGuard(gm);
  return guard && guard->activeSelf();
}

}  // namespace qv
