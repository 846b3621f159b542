/*
 * Opens accessories by adding bits to the game manager's skin set and carries that set over to the
 * Accessible flags of the scene's items. SkinManager copies the set into the flags shortly after
 * it starts, then repeatedly matches each side's lock icon to the accessory drawn there. Rewards
 * and lucky draws add bits later. The item canvas locks are separate: they live in the settings
 * under their own keys.
 */
#include "menu/skin_unlocks.h"

#include "core/game_manager.h"
#include "core/loadout_markers.h"
#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/scene/animator.h"
#include "engine/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menu/menu_refresh.h"
#include "menu/menu_sounds.h"

namespace qv {

namespace {

// Bit 31 is left out because it is the sign bit of an int.
bool hasBit(int set, int bit) { return bit >= 0 && bit < 31 && (set & (1 << bit)) != 0; }

template <class Item>
void markOpen(Engine& engine, int bit) {
  for (Item* item : engine.findBehaviours<Item>())
    if (item->UnlockNum == bit) item->Accessible = true;
}

// Whether the item's bit is in the set, found by taking powers of two off the set from the highest.
bool bitInSet(int set, int limit, int unlockNum) {
  // Works only if limit is the highest power of two within the set. For set 5 and limit 4, 4 comes
  // off and leaves 1, 2 does not fit, then 1 comes off: numbers 2 and 0 are found, number 1 is
  // not.
  int remainder = set;
  for (int p = limit; p >= 1; p /= 2) {
    if (remainder - p < 0) continue;
    if (unlockNum >= 0 && unlockNum < 31 && (1 << unlockNum) == p) return true;
    remainder -= p;
  }
  return false;
}

}  // namespace

// The selection screen draws only the chosen accessory of each side, so the drawn item gives the
// number; if several are drawn, the last one met counts. The flags are set on both sides at once,
// since Blue and Red share the numbers.
void RewardUnlockSkin(GameManager& gm) {
  Engine& engine = gm.engine();
  int n = 1;
  if (gm.BlueVerrou) {
    for (SkinBleu* item : engine.findBehaviours<SkinBleu>())
      if (isDrawn(item->object())) n = item->UnlockNum;
  } else {
    for (SkinRouge* item : engine.findBehaviours<SkinRouge>())
      if (isDrawn(item->object())) n = item->UnlockNum;
  }
  if (hasBit(gm.SkinNumber, n)) {
    logInfo("SKIN déja possédé");
    return;
  }
  gm.addSkinBit(n);
  markOpen<SkinBleu>(engine, n);
  markOpen<SkinRouge>(engine, n);
  success(engine);
}

void AddSkinRandom(GameManager& gm) {
  // The upper bound is exclusive. A win can still land on a number that is already open, and then
  // it ends without banner or sound.
  if (gameRandom().range(0, 10) != 1) return;
  int n = gameRandom().range(1, 27);
  if (hasBit(gm.SkinNumber, n)) return;
  gm.addSkinBit(n);
  Engine& engine = gm.engine();
  auto banners = engine.findAll("SkinSuccess");
  GameObject* banner = banners.empty() ? nullptr : banners.front();
  if (banner) {
    banner->setActive(true);
    setDrawnTree(*banner, true);
    if (auto* animator = banner->get<Animator>()) animator->play("new skin");
    gm.SkinWinAffiche = banner;
  }
  success(engine);
  if (gm.rules().onSurvivalTerrain() && banner) {
    Vec3 at = banner->localPosition();
    banner->setLocalPosition({-150.24f, -116.44f, at.z});
    // Bound once under this name, so later wins reuse the binding.
    if (!gm.hasMethod("desactivateSkin")) gm.bind("desactivateSkin", [&gm] { desactivateSkin(gm); });
    gm.invoke("desactivateSkin", 2);
  }
}

void desactivateSkin(GameManager& gm) {
  // This runs after a delay, when the mode or scene may have changed, so both are checked again
  // before a banner is hidden.
  if (!gm.rules().onSurvivalTerrain() || gm.engine().activeSceneName() != "duel") return;
  for (GameObject* banner : gm.engine().findAll("SkinSuccess")) banner->setActive(false);
}

SkinManager::SkinManager() {
  bind("DataSkin", [this] { DataSkin(); });
  bind("activeSkin", [this] { activeSkin(); });
}

void SkinManager::start() {
  GameObject* gmObject = engine().find("GameManager");
  Gmanaj = gmObject ? gmObject->get<GameManager>() : nullptr;
  // The lists must be filled before the first lock check, hence 0.1 before 0.2.
  invoke("DataSkin", 0.1);
  invokeRepeating("activeSkin", 0.2, 0.2);
}

void SkinManager::DataSkin() {
  if (!Gmanaj) return;
  SkinMaskNumber = Gmanaj->SkinNumber;
  skinB.clear();
  skinR.clear();
  for (SkinBleu* item : engine().findBehaviours<SkinBleu>(true)) skinB.emplace_back(item);
  for (SkinRouge* item : engine().findBehaviours<SkinRouge>(true)) skinR.emplace_back(item);
  if (skinB.size() != skinR.size())
    logWarning("SkinManager: " + std::to_string(skinB.size()) + " Blue accessories but " +
               std::to_string(skinR.size()) + " Red ones; only pairs are checked");
  // Finds the highest power of two within the set: 5 gives 4, while 0 leaves 1, which bitInSet
  // then finds too large. Halving the set rather than doubling the limit in the test avoids
  // overflow.
  limitNumber = 1;
  while (limitNumber <= SkinMaskNumber / 2) limitNumber *= 2;
  size_t pairs = std::min(skinB.size(), skinR.size());
  for (size_t i = 0; i < skinB.size(); ++i) {
    SkinAssetNumber = static_cast<int>(i);
    if (skinB[i] && bitInSet(SkinMaskNumber, limitNumber, skinB[i]->UnlockNum)) skinB[i]->Accessible = true;
    if (i < pairs && skinR[i] && bitInSet(SkinMaskNumber, limitNumber, skinR[i]->UnlockNum))
      skinR[i]->Accessible = true;
  }
}

// Also marks the selection screen dirty on each run, so it is redrawn regularly even when no
// choice changed. A side with no drawn accessory keeps its lock icon as it was.
void SkinManager::activeSkin() {
  if (!Gmanaj) return;
  Gmanaj->ResetMenuScreen = true;
  if (!Gmanaj->CharCustomize) return;
  size_t pairs = std::min(skinB.size(), skinR.size());
  for (size_t i = 0; i < pairs; ++i) {
    if (skinB[i] && skinB[i]->object().activeInHierarchy() && isDrawn(skinB[i]->object()) && VerrouBleu)
      VerrouBleu->setActive(!skinB[i]->Accessible);
    if (skinR[i] && skinR[i]->object().activeInHierarchy() && isDrawn(skinR[i]->object()) && VerrouRouge)
      VerrouRouge->setActive(!skinR[i]->Accessible);
  }
}

void UnlockCharacterItems::onEnable() {
  Settings& stored = engine().settings();
  // Either stored value, the item's own key or "StopAds", is enough to open the item here.
  apply(stored.getInt(storedKey(), 0) != 1 && stored.getInt("StopAds", 0) != 1);
}

void UnlockCharacterItems::forcheck() { apply(engine().settings().getInt(storedKey(), 0) != 1); }

void UnlockCharacterItems::unlock() {
  // Stored first, because forcheck reads the setting back to decide the state.
  engine().settings().setInt(storedKey(), 1);
  forcheck();
}

// The overlay and the item button beneath it take turns: while locked the overlay's button is
// enabled and the parent's is not interactable, and once open it is the reverse.
void UnlockCharacterItems::apply(bool locked) {
  locked_ = locked;
  if (auto* image = object().get<Image>()) image->shown = locked;
  if (auto* button = object().get<Button>()) button->setEnabled(locked);
  // The overlay's own words ("LOCKED") go with it.
  for (GameObject* child : object().children()) child->setActive(locked);
  if (GameObject* parent = object().parent())
    if (auto* button = parent->get<Button>()) button->interactable = !locked;
}

}  // namespace qv
