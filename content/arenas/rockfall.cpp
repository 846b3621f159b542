/*
 * Builds flat ground under a spawner of falling rocks. rockfallArena makes no block itself: it
 * hands Createrrain a Template from fallingBlock, along with the range, heights and timing to use.
 */
#include "content/arenas/arenas.h"

#include "core/layers.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/destroyer_manager.h"
#include "modes/createrrain.h"

namespace qv {

namespace {
constexpr float kBlock = 2;
}  // namespace

Template fallingBlock(Color color) {
  return [color](Engine& engine, GameObject* parent) -> GameObject& {
    // No position is set here, so placing the block is left to whoever runs the Template.
    GameObject& block = engine.create("bloc", parent);
    block.setTag("sol");
    block.setLayer(layer::kGround);
    // A body under gravity, unlike the fixed ground blocks that share its tag and layer.
    block.add<Rigidbody2D>().setGravityScale(1);
    block.add<BoxCollider2D>(Vec2{kBlock, kBlock}).setDensity(1.5f);
    auto& sprite = block.add<SpriteRenderer>(Shape::of(ShapeKind::RoundedRectangle), Vec2{kBlock, kBlock}, color);
    sprite.outline = {true, {0.1f, 0.08f, 0.08f, 1}, 0.08f};
    block.add<DestroyerManager>().timeToDesactive = 600;
    return block;
  };
}

Template rockfallArena(ArenaStyle style, float width, float fireTime) {
  return [style, width, fireTime](Engine& engine, GameObject* parent) -> GameObject& {
    GameObject& arena = arenaRoot(engine, parent, style.name, style.look);
    groundBlock(engine, arena, "Ground", -width / 2, width / 2, 0, style.look);
    GameObject& spawner = engine.create("Rockfall", &arena);
    auto& drops = spawner.add<Createrrain>();
    // Brighter than the ground, so the rocks stand out from it: a red of 0.2 becomes 0.28. A
    // ground red above about 0.71 would go past 1.
    drops.bloc = fallingBlock({style.look.ground.r * 1.4f, style.look.ground.g * 1.3f, style.look.ground.b * 1.3f, 1});
    drops.MinPosition = -width / 2;
    drops.MaxPosition = width / 2;
    drops.hauteurObjectmin = 25;
    drops.hauteurObjectmax = 35;
    drops.pooledAmount = 3;
    drops.TimeDepartBloc = 5;
    drops.fireTime = fireTime;
    addParallax(engine, arena, style.look, style.seed);
    addAbyss(engine, arena, style.look, style.killZoneTop);
    return arena;
  };
}

}  // namespace qv
