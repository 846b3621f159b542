/*
 * Walks up the parent chain to the nearest ToGetAllJoints, which bounds the first name search; the
 * engine-wide search runs only when that fails.
 */
#include "fighter/fighter_lookup.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "fighter/to_get_all_joints.h"

namespace qv {

GameObject* fighterRoot(GameObject& part) {
  for (GameObject* o = &part; o; o = o->parent())
    if (o->get<ToGetAllJoints>()) return o;
  return part.root();
}

GameObject* findFromFighter(GameObject& from, std::string_view name) {
  GameObject* own = fighterRoot(from)->findInChildren(name, false);
  return own ? own : from.engine().find(name);
}

}  // namespace qv
