/*
 * Makes a small picture of an arena by building the real one briefly, reading its solid boxes and
 * drawing them again as plain rectangles on a sky-coloured panel. World positions are scaled and
 * shifted into the panel's frame, and what falls outside is cut or dropped. The random map gets a
 * question mark instead.
 */
#include "content/arena_preview.h"

#include <algorithm>
#include <vector>

#include "core/arena_table.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text_label.h"
#include "modes/arena_sky.h"

namespace qv {

namespace {

// The part of the arena the picture shows, in world units round the start places.
constexpr float kViewWidth = 56;
constexpr float kViewBottom = -9;

// A solid box in world units, copied by value so that it outlives the arena it was read from.
struct Piece {
  Vec2 center, size;
  float rotation;
  Color color;
};

// The arena is built under a switched-off holder, so none of its behaviours start, and read back.
std::vector<Piece> solidPieces(Engine& engine, const ArenaDef& arena, Color& sky) {
  std::vector<Piece> pieces;
  GameObject& holder = engine.create("Arena Preview Source");
  holder.setActive(false);
  GameObject& copy = engine.spawn(arena.build, &holder);
  // Without an ArenaSky on the arena's root, the caller's default colour stays.
  if (auto* paint = copy.get<ArenaSky>()) sky = paint->sky;
  copy.visit([&](GameObject& o) {
    auto* box = o.get<BoxCollider2D>();
    auto* sprite = o.get<SpriteRenderer>();
    // Triggers are left out, and so are colliders with no sprite on the same object, since the
    // colour comes from it.
    if (!box || !sprite || box->isTrigger()) return;
    Vec3 scale = o.lossyScale();
    Vec2 size{box->size().x * scale.x, box->size().y * scale.y};
    pieces.push_back({o.position().xy(), size, o.rotation(), sprite->color()});
  });
  engine.destroy(&holder);
  return pieces;
}

}  // namespace

GameObject& buildArenaPreview(Engine& engine, GameObject* parent, int map, Vec2 size) {
  GameObject& preview = engine.create("Arena Preview", parent);
  if (map == maps::kRandom) {
    preview.add<SpriteRenderer>(Shape::of(ShapeKind::RoundedRectangle), size, Color{0.2f, 0.22f, 0.3f, 1});
    GameObject& mark = engine.create("Random", &preview);
    mark.setLocalPosition({0, 0, -0.02f});
    mark.add<TextLabel>("?", size.y * 0.7f, Color{1, 1, 1, 1});
    return preview;
  }
  const ArenaDef& arena = arenaFor(map);
  Color sky{0.6f, 0.82f, 0.97f, 1};
  std::vector<Piece> pieces = solidPieces(engine, arena, sky);
  preview.add<SpriteRenderer>(Shape::of(ShapeKind::Rectangle), size, sky);

  // One scale serves both axes, so nothing is stretched. A panel 5.6 wide gives 0.1: a floor 70
  // wide becomes 7 and is cut to 5.6, and world y = -9 lands on the bottom edge.
  float scale = size.x / kViewWidth;
  Vec2 half = size * 0.5f;
  float z = -0.01f;
  for (const Piece& p : pieces) {
    // Cut each piece to the picture's frame (turned pieces by their centre only).
    Vec2 at{p.center.x * scale, (p.center.y - kViewBottom) * scale - half.y};
    Vec2 extent = p.size * (scale * 0.5f);
    Vec2 lo = at - extent, hi = at + extent;
    if (p.rotation == 0) {
      lo = {std::max(lo.x, -half.x), std::max(lo.y, -half.y)};
      hi = {std::min(hi.x, half.x), std::min(hi.y, half.y)};
      // Nothing of the box is left inside the frame.
      if (lo.x >= hi.x || lo.y >= hi.y) continue;
    } else if (std::abs(at.x) > half.x || std::abs(at.y) > half.y) {
      continue;
    }
    GameObject& piece = engine.create("Piece", &preview);
    // After a cut the centre has moved, so it is taken again from the corners; a turned piece
    // keeps its full size and may overhang the frame.
    piece.setLocalPosition({(lo + hi) * 0.5f, z});
    piece.setLocalRotation(p.rotation);
    piece.add<SpriteRenderer>(Shape::of(ShapeKind::Rectangle), hi - lo, p.color);
    z -= 0.001f;
  }
  return preview;
}

}  // namespace qv
