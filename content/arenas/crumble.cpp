/*
 * Builds a solid middle with a run of crumbling blocks on either side. crumblingBlock makes one
 * block and leaves its crumbling to chutebloc, and crumbleArena lays the blocks outward from the
 * ground's ends in mirrored pairs.
 */
#include "content/arenas/arenas.h"

#include "core/layers.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "modes/chutebloc.h"

namespace qv {

namespace {

// A block is a unit square authored at the crumbling scale, so the first touch changes nothing
// until it starts to shrink.
constexpr float kScale = chutebloc::kAuthoredScale;
constexpr float kSide = kCrumblingBlockSide;

}  // namespace

void crumblingBlock(Engine& engine, GameObject& arena, float x, const ArenaLook& look) {
  GameObject& block = engine.create("Crumbling Block", &arena);
  block.setTag("sol");
  block.setLayer(layer::kGround);
  block.setLocalPosition({x, -kSide / 2, 0.4f});
  block.setLocalScale({kScale, kScale, kScale});
  // Sizes are divided by the object's scale so that the block still measures 1.8 in the arena.
  float unit = kSide / kScale;
  block.add<BoxCollider2D>(Vec2{unit, unit}).setFriction(0.65f);
  Color stone{(look.ground.r + look.top.r) / 2, (look.ground.g + look.top.g) / 2, (look.ground.b + look.top.b) / 2, 1};
  // Drawn at nine tenths of its collider, so neighbours show a gap of 0.18 while their colliders
  // touch and the floor stays unbroken.
  auto& sprite = block.add<SpriteRenderer>(Shape::of(ShapeKind::RoundedRectangle), Vec2{unit * 0.9f, unit * 0.9f}, stone);
  sprite.shape.cornerRadius = unit * 0.12f;
  sprite.outline = {true, {0.1f, 0.08f, 0.08f, 1}, unit * 0.04f};
  block.add<chutebloc>();
}

Template crumbleArena(ArenaStyle style, float width, int blocks) {
  return [style, width, blocks](Engine& engine, GameObject* parent) -> GameObject& {
    GameObject& arena = arenaRoot(engine, parent, style.name, style.look);
    groundBlock(engine, arena, "Ground", -width / 2, width / 2, 0, style.look, 3);
    for (int i = 0; i < blocks; ++i) {
      // For width 20 the first centres are 10.9 and 12.7, which sets the first block right against
      // the ground's edge at 10.
      float x = width / 2 + kSide / 2 + i * kSide;
      crumblingBlock(engine, arena, -x, style.look);
      crumblingBlock(engine, arena, x, style.look);
    }
    addParallax(engine, arena, style.look, style.seed);
    addAbyss(engine, arena, style.look, style.killZoneTop);
    return arena;
  };
}

}  // namespace qv
