/*
 * Carries out the menu buttons' actions on the game manager. Mode entries through playbtn and
 * nextbtn call enterMode, then change the panels, then call finishModeEntry. The fight launch and
 * the way home both ask transitionsIdle first, so a second press cannot start another transition
 * over a running one.
 */
#include "menu/menu_buttons.h"

#include "core/arena_table.h"
#include "core/game_manager.h"
#include "core/life_bar.h"
#include "core/screen_fades.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/random.h"
#include "menu/fighter_colours.h"
#include "menu/menu_panels.h"
#include "menu/menu_refresh.h"
#include "menu/menu_sounds.h"
#include "menu/skin_unlocks.h"
#include "menu/small_screens.h"
#include "menu/touch_dispatch.h"

namespace qv {

namespace {

void closeAllPanels(Engine& engine) {
  for (const char* name : kMenuPanels) setPanel(engine, name, false);
}

}  // namespace

void forsetclr(GameManager& gm) {
  gm.ResetMenuScreen = true;
  click(gm.engine());
  gm.skinColor = kFighterColours[0];
  GameManager::colrofPlayer = gm.skinColor;
}

void randomColr(GameManager& gm) {
  gm.ResetMenuScreen = true;
  click(gm.engine());
  // Any colour but magenta and the player's own, so the two fighters never look alike.
  constexpr int kDrawn = kFighterColourCount - 1;
  bool blueInDraw = gm.player1Skin >= 0 && gm.player1Skin < kDrawn;
  // Draws one number fewer and steps over Blue's index. With Blue at 3 the draw is 0 to 12: 2
  // stays 2, 3 becomes 4 and 12 becomes 13. When Blue is magenta or outside the table there is
  // nothing to skip, and all 14 count.
  int red = gameRandom().range(0, blueInDraw ? kDrawn - 1 : kDrawn);
  if (blueInDraw && red >= gm.player1Skin) ++red;
  setRedColour(gm, red);
}

void clrChange(GameManager& gm, int num) {
  gm.ResetMenuScreen = true;
  click(gm.engine());
  int index = num < 0 ? kFighterColourCount - 1 : num;
  if (index < kFighterColourCount) {
    setBlueColour(gm, index);
    // Painted after setBlueColour, since it reads the skinColor set there.
    if (gm.Skin1) paintFigure(*gm.Skin1, gm.skinColor);
  } else {
    gm.player1Skin = index;  // kept as asked; the colour stays
  }
}

void volumeonoff(GameManager& gm) {
  // A partial volume also goes up to VolumeMax; only full volume is turned to 0.
  bool turningOn = gm.Volume != gm.VolumeMax;
  gm.Volume = turningOn ? gm.VolumeMax : 0;
  showSoundState(gm);
}

void changejoystick(GameManager& gm) {
  gm.LeftUser = !gm.LeftUser;
  gm.ResetMenuScreen = true;
  click(gm.engine());
}

void playbtn(GameManager& gm) {
  Engine& engine = gm.engine();
  enterMode(gm, Mode::Duel, "bEGINNER");
  // Closing comes first, so it cannot undo the panel opened next.
  closeAllPanels(engine);
  setPanel(engine, "Player Gauche", true);
  finishModeEntry(gm);
}

void nextbtn(GameManager& gm) {
  enterMode(gm, Mode::Duel, "bEGINNER");
  closeAllPanels(gm.engine());
  finishModeEntry(gm);
}

bool gobtn(GameManager& gm) {
  // Tested before anything is touched, so a refused launch leaves the settings as they were.
  if (!transitionsIdle(gm)) return false;
  Engine& engine = gm.engine();
  press(engine);
  gm.StartFightTransition();
  gm.CharCustomize = false;
  // Only ever switches the bars on; the player's own setting stands on other maps.
  if (lifeBarsForced(gm.map)) gm.HealthBar = true;
  for (TransitionScene* fade : engine.findBehaviours<TransitionScene>(true)) fade->object().setActive(true);
  return true;
}

void homebtnfun(GameManager& gm) {
  gm.ResetMenuScreen = true;
  if (transitionsIdle(gm)) gm.StartHomeTransition();
}

void multiplayerfun(GameManager& gm, bool isMultiplayer) {
  // The campaign's fights have their way out too.
  if (gm.home) gm.home->setActive(true);
  gm.setMode(isMultiplayer ? Mode::Campaign : Mode::CoopCampaign);
  gm.player2Te = isMultiplayer ? "bEGINNER" : "Player 2";
}

void suvivalbtn(GameManager& gm) {
  // Called for the home button and player2Te. It also sets the Campaign mode, so the survival mode
  // has to be set after it.
  multiplayerfun(gm, true);
  gm.setMode(Mode::KillCountSurvival);
}

void weaponChange(GameManager& gm, int num) { gm.setWeaponB(num); }
void skinChange(GameManager& gm, int num) { gm.setAccesorieB(num); }

void VideoWatches(GameManager& gm) {
  Engine& engine = gm.engine();
  if (engine.activeSceneName() == "Menu") {
    RewardUnlockSkin(gm);
    return;
  }
  for (LifeBar* bar : engine.findBehaviours<LifeBar>(true)) bar->RewardDisplay = true;
}

}  // namespace qv
