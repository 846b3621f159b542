// The item canvas: three tabs (weapons, colours, accessories), each a grid of buttons that set the
// Blue side's choice and move the highlight. The choice is the pressed button's place in its grid.
#pragma once

#include <vector>

#include "core/loadout.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace qv {

class GameObject;

class CharacterItemSelScript : public Behaviour {
 public:
  // Highlights cleared on each grid: every button of the 34 weapons (the extras too), 15 colours and 30
  // accessories.
  static constexpr int kWeaponButtons = kAllWeaponCount;
  static constexpr int kColourButtons = 15;
  static constexpr int kAccessoryButtons = 30;

  const char* typeName() const override { return "CharacterItemSelScript"; }
  void onEnable() override;

  void panelselitems(int num);
  // The argument is not read: the pressed (selected) button's place says what was chosen.
  void colrSel(int num);
  void weapSel(int num);
  void skinSel(int num);

  Ref<GameObject> weaponbtns, clrBtns, skinBtns;
  std::vector<Ref<GameObject>> onselectesbtns;
  Ref<GameObject> ItemPane;

 private:
  int pressedIndex() const;
  void highlight(GameObject* grid, int count, int index);
};

// The weapon grid scrolls in half a second after it is shown.
class WeaponScroller : public Behaviour {
 public:
  WeaponScroller();
  const char* typeName() const override { return "WeaponScroller"; }
  void onEnable() override;
  // The scroll-in's last frame calls it.
  void stopAnima();

 private:
  Routine startLater();
};

}  // namespace qv
