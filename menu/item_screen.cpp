/*
 * Runs the item canvas and the delayed start of the weapon grid's animation. Showing the canvas
 * opens the first tab and marks the stored choices; a press then goes from the button's place in
 * its grid to the game manager, and from there to the highlight and forfixedUpdate. Places count
 * from 0, while stored weapons and accessories count from 1, so the handlers add one and onEnable
 * takes it off again.
 */
#include "menu/item_screen.h"

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene/animator.h"
#include "engine/ui/selection.h"
#include "menu/menu_buttons.h"
#include "menu/menu_refresh.h"
#include "services/analytics_events.h"

namespace qv {

namespace {

void setChildActive(GameObject* parent, int index, bool on) {
  if (!parent || index < 0 || index >= parent->childCount()) return;
  parent->child(index)->setActive(on);
}

}  // namespace

void CharacterItemSelScript::onEnable() {
  reportFirstTime(engine(), "CharacterItems", "Character_Item_Scene");
  panelselitems(0);
  // The frames start on what is chosen now.
  if (GameManager* gm = GameManager::instance.get()) {
    highlight(weaponbtns.get(), kWeaponButtons, gm->weaponB - 1);
    highlight(clrBtns.get(), kColourButtons, gm->player1Skin);
    // The reverse of skinSel: accessory 5 marks button 4, and 0 (none) marks the last button, 29.
    highlight(skinBtns.get(), kAccessoryButtons, gm->AccesorieB == 0 ? kAccessoryButtons - 1 : gm->AccesorieB - 1);
  }
}

// Tab i pairs entry i of onselectesbtns with child i of ItemPane. Every pair is turned off before
// the one for num is turned on, so the previous tab never stays open beside it.
void CharacterItemSelScript::panelselitems(int num) {
  if (ItemPane) ItemPane->setActive(false);
  for (size_t i = 0; i < onselectesbtns.size(); ++i) {
    if (onselectesbtns[i]) onselectesbtns[i]->setActive(false);
    setChildActive(ItemPane.get(), static_cast<int>(i), false);
  }
  if (num >= 0 && num < static_cast<int>(onselectesbtns.size()) && onselectesbtns[static_cast<size_t>(num)])
    onselectesbtns[static_cast<size_t>(num)]->setActive(true);
  if (ItemPane) ItemPane->setActive(true);
  setChildActive(ItemPane.get(), num, true);
}

int CharacterItemSelScript::pressedIndex() const {
  GameObject* pressed = selectedObject();
  // With nothing selected, the first button counts as pressed.
  return pressed ? pressed->siblingIndex() : 0;
}

// The mark is child 0 of each button. Clearing stops at count, so a mark on a button past it would
// stay lit; an index outside the grid only clears.
void CharacterItemSelScript::highlight(GameObject* grid, int count, int index) {
  if (!grid) return;
  for (int i = 0; i < count && i < grid->childCount(); ++i) setChildActive(grid->child(i), 0, false);
  if (index >= 0 && index < grid->childCount()) setChildActive(grid->child(index), 0, true);
}

void CharacterItemSelScript::colrSel(int) {
  GameManager* gm = GameManager::instance.get();
  if (!gm) return;
  int i = pressedIndex();
  clrChange(*gm, i);
  highlight(clrBtns.get(), kColourButtons, i);
  forfixedUpdate(*gm);
}

void CharacterItemSelScript::weapSel(int) {
  GameManager* gm = GameManager::instance.get();
  if (!gm) return;
  int i = pressedIndex();
  weaponChange(*gm, i + 1);
  highlight(weaponbtns.get(), kWeaponButtons, i);
  gm->ResetMenuScreen = true;
  forfixedUpdate(*gm);
}

void CharacterItemSelScript::skinSel(int) {
  GameManager* gm = GameManager::instance.get();
  if (!gm) return;
  int i = pressedIndex();
  // The last button stands for no accessory at all.
  skinChange(*gm, i + 1 >= kAccessoryButtons ? 0 : i + 1);
  highlight(skinBtns.get(), kAccessoryButtons, i);
  gm->ResetMenuScreen = true;
  forfixedUpdate(*gm);
}

WeaponScroller::WeaponScroller() { bind("stopAnima", [this] { stopAnima(); }); }

void WeaponScroller::onEnable() {
  // Switched off before the wait, so the animation does not run until startLater enables it.
  if (auto* animator = object().get<Animator>()) animator->setEnabled(false);
  startRoutine(startLater());
}

Routine WeaponScroller::startLater() {
  co_await waitSeconds(0.5);
  // Enabling restarts its scroll-in.
  if (auto* animator = object().get<Animator>()) animator->setEnabled(true);
}

void WeaponScroller::stopAnima() {
  if (auto* animator = object().get<Animator>()) animator->setEnabled(false);
}

}  // namespace qv
