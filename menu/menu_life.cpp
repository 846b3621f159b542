#include "menu/menu_life.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "core/menu_markers.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/text.h"
#include "menu/menu_focus.h"
#include "menu/menu_memory.h"
#include "menu/menu_refresh.h"
#include "menu/small_screens.h"

namespace qv {

namespace {

bool choicesLoaded = false;
// A run that began with a quick start plays the choices it was given, not the player's: it leaves the
// remembered ones as they were.
bool keepChoices = true;
const bool kResetRegistered = (Engine::registerStaticReset([] {
                                 choicesLoaded = false;
                                 keepChoices = true;
                               }),
                               true);

// Which title button stands for which mode.
struct ModeButton {
  const char* key;
  bool byTag;
  Mode mode;
  Mode alsoMode;
};
constexpr ModeButton kModeButtons[] = {
    {"Player1", true, Mode::Duel, Mode::Duel},
    {"Player2", true, Mode::TwoPlayerDuel, Mode::TwoPlayerDuel},
    {"OnlineMode", true, Mode::OnlineDuel, Mode::OnlineDuel},
    {"Fight", false, Mode::TerrainSurvival, Mode::TwoPlayerTerrainSurvival},
};
static_assert(std::size(kModeButtons) == MenuLife::kModeButtonCount);

}  // namespace

void MenuLife::start() {
  (void)kResetRegistered;
  GameManager* gm = GameManager::instance.get();
  if (!gm) return;
  if (!choicesLoaded) {
    choicesLoaded = true;
    // A quick start has already chosen the fight it is on its way to: the remembered choices would
    // undo it.
    keepChoices = gm->TransitionTimerFight <= 0;
    if (keepChoices) loadMenuChoices(*gm);
  }
  // The game manager outlives the menu: it takes this menu's captions and privacy button.
  auto first = [this](const char* name) -> GameObject* {
    auto all = engine().findAll(name);
    return all.empty() ? nullptr : all.front();
  };
  gm->WeaponBlueText = first("WeaponBlueText");
  gm->WeaponRedText = first("WeaponRedText");
  gm->PrivacyButton = first("PrivacyButton");
  // The online duel hides the sound button for its fight; the menu always has it.
  if (gm->soundbtn) gm->soundbtn->setActive(true);
  showSoundState(*gm);
  gm->ResetMenuScreen = true;
}

void MenuLife::fixedUpdate() {
  GameManager* gm = GameManager::instance.get();
  if (!gm) return;
  forfixedUpdate(*gm);
  if (keepChoices) saveMenuChoices(*gm);
  highlightMode();
  showHandedness(*gm);
  slidePanels();
  breathe();
  refreshMenuFocus(*gm);
}

// The title's hand switch names the hand it is set for.
void MenuLife::showHandedness(GameManager& gm) {
  for (GameObject* button : engine().findAll("LEFTY"))
    if (auto* caption = button->getInChildren<Text>()) caption->text = gm.LeftUser ? "LEFTY" : "RIGHTY";
}

// One walk over the scene finds every mode button (a walk a button cost more than the rest of a
// menu step); the rings are then set button by button, in the order the walk met them.
void MenuLife::highlightMode() {
  GameManager& gm = *GameManager::instance;
  for (auto& found : modeButtons_) found.clear();
  engine().forEachObject([&](GameObject& o) {
    for (size_t i = 0; i < std::size(kModeButtons); ++i) {
      const ModeButton& b = kModeButtons[i];
      if (b.byTag ? o.compareTag(b.key) : o.name() == b.key) modeButtons_[i].push_back(&o);
    }
  });
  for (size_t i = 0; i < std::size(kModeButtons); ++i) {
    const ModeButton& b = kModeButtons[i];
    bool chosen = gm.mode() == b.mode || gm.mode() == b.alsoMode;
    for (GameObject* o : modeButtons_[i])
      if (GameObject* ring = o->findInChildren("Chosen")) ring->setActive(chosen);
  }
}

// A panel that was closed and is now open comes in from the left, easing out.
void MenuLife::slidePanels() {
  std::vector<std::string> nowShown;
  for (MenuType* panel : engine().findBehaviours<MenuType>(true)) {
    GameObject& o = panel->object();
    if (!o.activeInHierarchy()) continue;
    nowShown.push_back(o.name());
    bool wasShown = std::find(shown_.begin(), shown_.end(), o.name()) != shown_.end();
    bool sliding = std::any_of(slides_.begin(), slides_.end(), [&](const Slide& s) { return s.panel.get() == &o; });
    if (!wasShown && !sliding && engine().stepCount() > 1) slides_.push_back({&o, o.localPosition(), engine().time()});
  }
  shown_ = std::move(nowShown);
  for (Slide& s : slides_) {
    if (!s.panel) continue;
    float t = static_cast<float>(std::clamp((engine().time() - s.startTime) / kSlideSeconds, 0.0, 1.0));
    float eased = 1 - (1 - t) * (1 - t) * (1 - t);
    s.panel->setLocalPosition({s.home.x + kSlideFrom * (1 - eased), s.home.y, s.home.z});
  }
  std::erase_if(slides_, [&](const Slide& s) {
    return !s.panel || engine().time() - s.startTime >= kSlideSeconds;
  });
}

// The title's two fighters breathe: a slow rise and fall of a few hundredths of their height.
void MenuLife::breathe() {
  float phase = static_cast<float>(engine().time()) * 2.2f;
  int side = 0;
  for (const char* name : {"Player Gauche IMAGE", "Player Droite IMAGE"}) {
    for (GameObject* panel : engine().findAll(name)) {
      if (!panel->activeInHierarchy() || panel->childCount() == 0) continue;
      GameObject& figure = *panel->child(0);
      float s = 1 + 0.025f * std::sin(phase + static_cast<float>(side) * 1.3f);
      Vec3 scale = figure.localScale();
      figure.setLocalScale({scale.x, std::fabs(scale.x) * s, 1});
    }
    ++side;
  }
}

}  // namespace qv
