// The loadout of a copied fighter (a campaign enemy, the co-operative partner): switches on one weapon
// of its own Red-column objects and destroys the loose parts of the others.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class GameObject;

class WeaponsChangeScript : public Behaviour {
 public:
  const char* typeName() const override { return "WeaponsChangeScript"; }
  void onEnable() override;

  // Activates weapon number index + 1; an index above 30 activates nothing and destroys every loose part.
  void changeWeapons(int index);

  // Scene data: this fighter's own Red-column weapon objects ("Sword2", ...) and loose-part arrays
  // ("FlecheRouge", ...).
  std::map<std::string, Ref<GameObject>, std::less<>> weaponObjects;
  std::map<std::string, std::vector<Ref<GameObject>>, std::less<>> looseParts;
};

}  // namespace qv
