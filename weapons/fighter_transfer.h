// Moving a whole fighter at once, shared by the portals, the wand's teleport and the knife's slice.
// Every body of the fighter moves by one offset in one step, so its joints keep their lengths; the
// landing is checked against solid ground and walls first: a fighter that would land inside them is
// lifted clear (at most kMaxLift), and when lifting does not clear it the transfer is refused. A landing
// beyond the arena's walls or below its kill zone's top is refused too.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace qv {

class GameObject;
class Rigidbody2D;

namespace transfer {

inline constexpr float kMaxLift = 4;  // about a fighter's height
inline constexpr float kClearance = 0.05f;  // gap left above the ground after a lift

// Which bodies under the fighter's root travel with it.
using BodyFilter = std::function<bool(const GameObject&)>;
bool everyBody(const GameObject&);

// The owner of a part that touched something: the parent of the outermost object of its chain on the
// part's own layer (a fighter's root for a body part, a foot's collider or a weapon), or the part itself
// when it has no parent.
GameObject* ownerOf(GameObject& part);

// The bodies under `root` the filter keeps, parents before children.
std::vector<Rigidbody2D*> bodiesOf(GameObject& root, const BodyFilter& keep = everyBody);

// Every collider under `root` on or off, but those of objects named `keep` and those on objects the
// filter refuses.
void setColliders(GameObject& root, bool enabled, std::string_view keep = {}, const BodyFilter& filter = everyBody);

// The offset that lands `bodies` clear of every static solid collider outside `root`: `offset` itself,
// or lifted, or nothing when no lift up to kMaxLift clears them. Colliders on or off, it reads the shapes.
std::optional<Vec2> clearLanding(GameObject& root, const std::vector<Rigidbody2D*>& bodies, Vec2 offset);

// Moves `bodies` by `offset` at once (their speed kept). Returns the offset used, lifted if the
// ground was in the way, or nothing when the transfer was refused and nothing moved.
std::optional<Vec2> moveWhole(GameObject& root, const std::vector<Rigidbody2D*>& bodies, Vec2 offset);

}  // namespace transfer
}  // namespace qv
