// Finding a fighter's own parts by name. Several fighters may share part names (the Red duel fighter,
// the co-operative partner and campaign enemies all have a "Corps d"), so a lookup made from inside a
// fighter looks in that fighter first and only then in the whole scene.
#pragma once

#include <string_view>

namespace qv {

class GameObject;

// The root of the fighter `part` belongs to (the nearest object at or above it that carries
// ToGetAllJoints), or its scene root when it is not in a fighter.
GameObject* fighterRoot(GameObject& part);
// An active object named `name` in the fighter of `from`, else the first active one in the scene.
GameObject* findFromFighter(GameObject& from, std::string_view name);

}  // namespace qv
