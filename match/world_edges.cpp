/*
 * Turns the kill zone's box into the world's floor and sides, and measures a fighter's parts
 * against them. A WorldEdges has to be filled by edgesOf before leftTheWorld can judge with it;
 * bodyPartOf needs no edges.
 */
#include "match/world_edges.h"

#include <algorithm>
#include <limits>

#include "core/layers.h"
#include "engine/object.h"
#include "engine/physics/physics.h"

namespace qv {

bool edgesOf(const GameObject& killZone, WorldEdges& edges) {
  const auto* box = killZone.get<BoxCollider2D>();
  if (!box) return false;
  Vec3 at = killZone.position();
  Vec3 scale = killZone.lossyScale();
  // The absolute scale keeps the half extents positive for a mirrored zone: a width of 20 at scale
  // -3 gives 30.
  Vec2 half{box->size().x * std::abs(scale.x) / 2, box->size().y * std::abs(scale.y) / 2};
  Vec2 centre = Vec2{at.x, at.y} + box->offset();
  edges = {centre.y + half.y, centre.x - half.x, centre.x + half.x};
  return true;
}

bool leftTheWorld(const GameObject& fighter, const WorldEdges& edges) {
  float top = -std::numeric_limits<float>::infinity();
  float leftmost = std::numeric_limits<float>::infinity(), rightmost = -leftmost;
  bool any = false;
  WorldFrame frame = fighter.frame();  // the parts hang from the fighter: one frame for all of them
  for (const GameObject* part : fighter.children()) {
    if (!part->activeSelf() || !part->body()) continue;
    Vec3 p = frame.place(part->localPosition());
    top = std::max(top, p.y);
    leftmost = std::min(leftmost, p.x);
    rightmost = std::max(rightmost, p.x);
    any = true;
  }
  if (!any) return false;
  // The highest part being under the floor means all are. With sides at -50 and 50, a fighter is
  // out on the left once its rightmost part is below -60.
  return top < edges.floor || rightmost < edges.left - WorldEdges::kSideMargin ||
         leftmost > edges.right + WorldEdges::kSideMargin;
}

GameObject* bodyPartOf(const GameObject& fighter) {
  for (GameObject* part : fighter.children())
    if (part->body() && (part->layer() == layer::kBlueBody || part->layer() == layer::kRedBody) &&
        part->name() != "Slice Teleportation")
      return part;
  return nullptr;
}

}  // namespace qv
