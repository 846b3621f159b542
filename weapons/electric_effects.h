// What the electric shock and the electrified zone share: the bodies of a fighter they may stiffen,
// which are all of them but those carrying a TelepoterManager (the electric axe's own parts).
#pragma once

#include <vector>

namespace qv {

class GameObject;
class Rigidbody2D;

namespace electric {
std::vector<Rigidbody2D*> stiffenable(GameObject& owner);
}  // namespace electric

}  // namespace qv
