/*
 * Builds arenas where a flat ground carries blocks that throw fighters back and a jump pad near
 * each drop. bounceArena copies its arguments into the returned Template, which can therefore run
 * after the caller's own values are gone.
 */
#include "content/arenas/arenas.h"

#include "core/layers.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "modes/blockrepul.h"

namespace qv {

namespace {
constexpr float kBlock = 1.6f;
}  // namespace

void bounceBlock(Engine& engine, GameObject& arena, float x, float top) {
  GameObject& block = engine.create("Bounce Block", &arena);
  block.setTag("rebond");
  block.setLayer(layer::kGround);
  // A block 1.6 high is centred 0.8 above `top`, so it rests on the surface.
  block.setLocalPosition({x, top + kBlock / 2, 0.4f});
  block.add<BoxCollider2D>(Vec2{kBlock, kBlock});
  block.add<SpriteRenderer>(Shape::of(ShapeKind::RoundedRectangle), Vec2{kBlock, kBlock}, Color{0, 0.1f, 0, 1});
  block.add<blockrepul>();
}

Template bounceArena(ArenaStyle style, float width, std::vector<float> blocks) {
  return [style, width, blocks](Engine& engine, GameObject* parent) -> GameObject& {
    GameObject& arena = arenaRoot(engine, parent, style.name, style.look);
    groundBlock(engine, arena, "Ground", -width / 2, width / 2, 0, style.look);
    for (float x : blocks) bounceBlock(engine, arena, x, 0);
    // Pads near the drops throw fighters out.
    jumpPad(engine, &arena, -width / 2 + 2, 0);
    // On ground 40 wide the pads stand at -18 and 18; each is 2 wide, which leaves 1 of ground
    // outside it.
    jumpPad(engine, &arena, width / 2 - 2, 0);
    addParallax(engine, arena, style.look, style.seed);
    addAbyss(engine, arena, style.look, style.killZoneTop);
    return arena;
  };
}

}  // namespace qv
