// Markers the loadout and the menu find by type: accessory objects of each side (on the fighters and
// in the menu previews) and the menu's weapon icons. They carry numbers, no logic of their own.
#pragma once

#include "engine/component.h"

namespace qv {

// A Blue accessory: shown when `num` equals the game manager's `AccesorieB`; it may be chosen once
// `Accessible` is set, which enabling it does.
class SkinBleu : public Behaviour {
 public:
  const char* typeName() const override { return "SkinBleu"; }
  void onEnable() override { Accessible = true; }
  int num = 0;
  int UnlockNum = 0;
  bool Accessible = false;
};

// A Red accessory, shown when `num` equals `AccesorieR`; `Accessible` comes from the scene data.
class SkinRouge : public Behaviour {
 public:
  const char* typeName() const override { return "SkinRouge"; }
  int num = 0;
  int UnlockNum = 0;
  bool Accessible = false;
};

// A Blue weapon icon of the menu, shown when `num` equals `weaponB`.
class ArmeBleu : public Behaviour {
 public:
  const char* typeName() const override { return "ArmeBleu"; }
  int num = 0;
};

// A Red weapon icon of the menu, shown when `num` equals `weaponR`.
class ArmeRouge : public Behaviour {
 public:
  const char* typeName() const override { return "ArmeRouge"; }
  int num = 0;
};

}  // namespace qv
