// Locked and free accessories. Each accessory carries an unlock number; the game manager's skin set
// (stored under "skin") says which numbers are open. A locked accessory on the selection screen shows
// its side's lock icon; a finished rewarded video opens the one shown on the side touched last, and a
// lucky draw can open a random number with the "new skin" banner.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class GameManager;
class GameObject;
class SkinBleu;
class SkinRouge;

// Opens the unlock number of the accessory shown on the side of `BlueVerrou` (number 1 when none is).
void RewardUnlockSkin(GameManager& gm);
// One chance in ten to open a random number 1..26, with the banner and a sound.
void AddSkinRandom(GameManager& gm);
// Hides the banner again in terrain survival.
void desactivateSkin(GameManager& gm);

// Marks the menu's accessories open from the skin set and keeps the two lock icons in step with the
// accessory each side shows.
class SkinManager : public Behaviour {
 public:
  SkinManager();
  const char* typeName() const override { return "SkinManager"; }
  void start() override;

  void DataSkin();
  void activeSkin();

  std::vector<Ref<SkinBleu>> skinB;
  std::vector<Ref<SkinRouge>> skinR;
  Ref<GameManager> Gmanaj;
  int SkinMaskNumber = 0;
  int limitNumber = 1;
  int SkinAssetNumber = 0;
  Ref<GameObject> VerrouBleu;
  Ref<GameObject> VerrouRouge;
};

// The lock overlay of an item button on the item canvas, keyed "Items" + item + key in the settings.
class UnlockCharacterItems : public Behaviour {
 public:
  // "unlock" by message too: a rewarded video's reward opens it.
  UnlockCharacterItems() { bind("unlock", [this] { unlock(); }); }
  const char* typeName() const override { return "UnlockCharacterItems"; }
  void onEnable() override;
  // The lock state again, without the no-advertising rule.
  void forcheck();
  // Stores the item as open and redraws the overlay.
  void unlock();

  std::string storedKey() const { return "Items" + item + getKey; }
  bool locked() const { return locked_; }

  std::string item;
  std::string getKey;

 private:
  void apply(bool locked);
  bool locked_ = true;
};

}  // namespace qv
