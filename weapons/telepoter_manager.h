// The marker of bodies and objects that travel through portals on their own. It has no logic: portals
// carry an object whose marker is enabled, fighter transfers leave such a body to travel by itself,
// and the electric shock and zone never stiffen a marked body. The electric axe switches its markers.
#pragma once

#include "engine/component.h"

namespace qv {

class GameObject;

class TelepoterManager : public Behaviour {
 public:
  const char* typeName() const override { return "TelepoterManager"; }
};

// Whether the object carries a marker at all, and whether it carries an enabled one.
bool hasTelepoter(const GameObject& object);
bool travelsAlone(const GameObject& object);

}  // namespace qv
