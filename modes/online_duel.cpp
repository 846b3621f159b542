#include "modes/online_duel.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/ui/rect_transform.h"
#include "match/game_begin_manager.h"
#include "modes/player_name.h"

namespace qv {

int OnlineDuel::randNUmer = 0;

namespace {

const bool kResetRegistered = (Engine::registerStaticReset([] { OnlineDuel::randNUmer = 0; }), true);

constexpr float kBannerOpen = 640;
constexpr double kSlideSeconds = 0.5;

size_t identityIndex(const PlayerName& asset) {
  size_t n = asset.size();
  return n == 0 ? 0 : static_cast<size_t>(OnlineDuel::randNUmer) % n;
}

void setLocalX(GameObject* o, float x) {
  if (!o) return;
  if (auto* rect = o->get<RectTransform>()) rect->anchoredPosition.x = x;
}

float localX(GameObject* o) {
  auto* rect = o ? o->get<RectTransform>() : nullptr;
  return rect ? rect->anchoredPosition.x : 0;
}

void showActive(GameObject* o, bool on) {
  if (o) o->setActive(on);
}

// An online fight has no sound or home corner buttons: the pause is its way out. Hidden for this
// fight only: the menu shows the sound button again, the next mode the home one.
void hideCornerButtons() {
  if (GameManager* gm = GameManager::instance.get()) {
    showActive(gm->soundbtn.get(), false);
    showActive(gm->homebtn.get(), false);
  }
}

}  // namespace

bool OnlineDuel::ischeckOnlinemode() { return rulesOf(GameManager::instance.get()).opponentIsOnline(); }

void OnlineDuel::awake() {
  (void)kResetRegistered;
  if (!PlayerName) PlayerName = &playerNameAsset();
  if (ischeckOnlinemode()) {
    showActive(part1.get(), true);
    showActive(part2.get(), false);
    // Taps on the overlay reach the world's buttons under it: none is left there to take them.
    hideCornerButtons();
    // Nobody moves while the overlay is up: the start freeze lasts until it is gone.
    if (GameBeginManager* setup = GameBeginManager::instance.get()) {
      int overlaySteps = static_cast<int>((kSearchSeconds + kRevealSeconds) / engine().fixedDeltaTime() + 0.5);
      setup->count = std::max(setup->count, setup->count + overlaySteps);
    }
    // Only an online fight draws its opponent, so other fights keep the generator's sequence.
    randNUmer = gameRandom().range(0, 21);
    startRoutine(matchmaking());
  } else {
    showActive(part1.get(), false);
    showActive(part2.get(), true);
  }
}

void OnlineDuel::update() {
  if (circle && circle->activeInHierarchy()) circle->setLocalRotation(circle->localRotation() - 270 * engine().deltaTime());
}

Routine OnlineDuel::matchmaking() {
  // The versus banner slides open, easing out.
  float leftFrom = localX(leftImage.get()), rightFrom = localX(riteImage.get());
  int slideSteps = std::max(1, static_cast<int>(kSlideSeconds / engine().fixedDeltaTime()));
  for (int i = 1; i <= slideSteps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(slideSteps);
    float eased = 1 - (1 - t) * (1 - t) * (1 - t);
    setLocalX(leftImage.get(), leftFrom + (-kBannerOpen - leftFrom) * eased);
    setLocalX(riteImage.get(), rightFrom + (kBannerOpen - rightFrom) * eased);
    co_await nextStep();
  }
  co_await waitSeconds(kSearchSeconds - kSlideSeconds);
  reveal();
  co_await waitSeconds(kRevealSeconds);
  showActive(part1.get(), false);
  showActive(part2.get(), true);
}

void OnlineDuel::reveal() {
  const struct PlayerName& asset = *PlayerName;
  if (asset.size() == 0) return;
  size_t i = identityIndex(asset);
  if (flagImage) showFlag(*flagImage, asset._FlagImages[i]);
  if (playerImages) showPortrait(*playerImages, asset._PlayerImages[i]);
  if (playerNameText) setText(*playerNameText, asset._PlayerName[i]);
  showActive(questionMark.get(), false);
  showActive(flagImage.get(), true);
  showActive(playerImages.get(), true);
  showActive(circle.get(), false);
  showActive(findopText.get(), false);
  showActive(enemyPlayer.get(), true);
}

void ScriptForBar::onEnable() {
  if (!PlayerName) PlayerName = &playerNameAsset();
  if (OnlineDuel::ischeckOnlinemode()) {
    const struct PlayerName& asset = *PlayerName;
    if (asset.size() > 0) {
      size_t i = identityIndex(asset);
      if (flag) showFlag(*flag, asset._FlagImages[i]);
      if (player) showPortrait(*player, asset._PlayerImages[i]);
      if (playrName) setText(*playrName, asset._PlayerName[i]);
    }
    hideCornerButtons();
    showActive(homeBtnz.get(), true);
  } else {
    showActive(bar1.get(), false);
    showActive(bar2.get(), false);
    showActive(homeBtnz.get(), false);
  }
}

void ScriptForBar::homeBtn() { goHome(engine()); }

}  // namespace qv
