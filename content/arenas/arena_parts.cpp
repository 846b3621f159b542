/*
 * Turns palettes and sizes into engine objects: arenaRoot makes the parent, and the arena builders
 * hang the other pieces under it. Ground, pads, anchors and pickups get colliders, while decor,
 * hills and the abyss are only drawn. Hills and abyss share the Background sorting layer, where
 * orders 1, 2 and 3 put the far hills behind the near ones and the abyss over both. Positions are
 * local to the parent, and a smaller z is nearer the viewer.
 */
#include "content/arenas/arena_parts.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/arena.h"
#include "content/tuning.h"
#include "core/layers.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/line_renderer.h"
#include "engine/scene/sprite.h"
#include "fighter/colide_reset_jump.h"
#include "modes/arena_sky.h"
#include "modes/parralax.h"

namespace qv {

namespace {

constexpr float kHillsWidth = 260;

// A range of hills across a box of 1 x 1 centred on the origin: flat bottom, bumpy top.
Shape hills(int seed, int bumps, float roughness) {
  Shape shape = Shape::of(ShapeKind::Ridge);
  constexpr int kPoints = 240;
  for (int i = 0; i <= kPoints; ++i) {
    float t = static_cast<float>(i) / kPoints;
    float wave = std::sin(t * bumps * 6.2832f + seed * 1.7f) * 0.5f + std::sin(t * bumps * 2.3f * 6.2832f + seed) * roughness;
    // With the roughness of 0.25 that hillLayer passes, the wave stays within 0.75 either way, so
    // the top runs between -0.075 and 0.375, inside the unit box.
    shape.polygon.push_back({t - 0.5f, 0.15f + 0.3f * wave});
  }
  return shape;
}

GameObject& hillLayer(Engine& engine, GameObject& arena, const char* name, Color color, float speed, int seed, float base,
                      float height, float z, int order) {
  GameObject& layer = engine.create(name, &arena);
  // Half the height is added because the shape is centred on its object: base -8 and height 22 put
  // the centre at 3 and the box from -8 to 14.
  layer.setLocalPosition({0, base + height / 2, z});
  auto& sprite = layer.add<SpriteRenderer>(hills(seed, speed < 0.5f ? 5 : 8, 0.25f), Vec2{kHillsWidth, height}, color);
  sprite.setSortingLayer("Background");
  sprite.setOrderInLayer(order);
  // The strip whose start colour the layer takes; it has no points, so it draws nothing.
  GameObject& strip = engine.create("Background", &layer);
  auto& line = strip.add<LineRenderer>();
  line.startColor = color;
  line.endColor = color;
  auto& drift = layer.add<Parralax>();
  drift.Speed = speed;
  drift.Background = &line;
  drift.AdaptColor = true;
  return layer;
}

}  // namespace

GameObject& arenaRoot(Engine& engine, GameObject* parent, const char* name, const ArenaLook& look) {
  GameObject& arena = engine.create(name, parent);
  arena.add<ArenaSky>().sky = look.sky;
  return arena;
}

GameObject& groundBlock(Engine& engine, GameObject& arena, const char* name, float x0, float x1, float top,
                        const ArenaLook& look, float depth) {
  float width = x1 - x0;
  GameObject& ground = engine.create(name, &arena);
  ground.setTag("sol");
  ground.setLayer(layer::kGround);
  // A block from -10 to 10 with top 0 and depth 6 is centred at (0, -3). x1 must exceed x0, or the
  // width is not positive.
  ground.setLocalPosition({(x0 + x1) / 2, top - depth / 2, 0.5f});
  ground.add<BoxCollider2D>(Vec2{width, depth}).setFriction(WorldTuning{}.groundFriction);
  ground.add<SpriteRenderer>(Shape::of(ShapeKind::Rectangle), Vec2{width, depth}, look.ground)
      .setOrderInLayer(kGroundFaceOrder);
  // The strip is 0.3 high and centred 0.15 below the top edge, so it ends flush with it. Its
  // higher order draws it over the face.
  decor(engine, ground, "Top", {0, depth / 2 - 0.15f}, {width, 0.3f}, look.top, -0.01f)
      .get<SpriteRenderer>()
      ->setOrderInLayer(kGroundFaceOrder + 1);
  return ground;
}

GameObject& decor(Engine& engine, GameObject& parent, const char* name, Vec2 at, Vec2 size, Color color, float z) {
  GameObject& piece = engine.create(name, &parent);
  piece.setLocalPosition({at, z});
  piece.add<SpriteRenderer>(Shape::of(ShapeKind::Rectangle), size, color);
  return piece;
}

void addParallax(Engine& engine, GameObject& arena, const ArenaLook& look, int seed) {
  hillLayer(engine, arena, "Far Hills", look.farHills, 0.3f, seed, -8, 22, 15, 1);
  hillLayer(engine, arena, "Near Hills", look.nearHills, 0.6f, seed + 3, -10, 16, 10, 2);
}

void addAbyss(Engine& engine, GameObject& arena, const ArenaLook& look, float killZoneTop) {
  constexpr float kWidth = 400, kBandHeight = 40;
  GameObject& abyss = engine.create("Abyss", &arena);
  abyss.setLocalPosition({0, 0, 5});
  // Darker the deeper: three bands of the abyss colour laid over each other down to the kill zone and
  // below, each 40 high. They are drawn as the strips between their edges, each once with the opacity
  // of the bands over it, which looks the same and blends every pixel only once.
  float tops[3], alphas[3];
  for (int band = 0; band < 3; ++band) {
    // For a kill zone at -30 the tops are -4, -14 and -24, the bottoms -44, -54 and -64, and the
    // opacities 0.35, 0.65 and 0.95.
    tops[band] = killZoneTop * (band + 1) / 3.0f + 6;
    alphas[band] = 0.35f + 0.3f * band;
  }
  std::vector<float> edges;
  for (float top : tops) edges.insert(edges.end(), {top, top - kBandHeight});
  std::sort(edges.begin(), edges.end());
  // Bands may share an edge; dropping the copies avoids strips of no height.
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  for (size_t i = 0; i + 1 < edges.size(); ++i) {
    float bottom = edges[i], top = edges[i + 1], clear = 1;
    // Every band edge is a cut, so a band covers a strip whole or not at all. With the kill zone
    // at -30, the strip from -24 to -14 lies in the first two bands: 0.65 * 0.35 leaves 0.2275
    // clear, an opacity of 0.7725.
    for (int band = 0; band < 3; ++band)
      if (tops[band] >= top && tops[band] - kBandHeight <= bottom) clear *= 1 - alphas[band];
    // Tops more than 40 apart leave bare gaps between the bands, which need no sprite.
    if (clear == 1) continue;
    Color c = look.abyss;
    c.a = 1 - clear;
    auto* sprite = decor(engine, abyss, "Band", {0, (top + bottom) / 2}, {kWidth, top - bottom}, c, 0).get<SpriteRenderer>();
    sprite->setSortingLayer("Background");
    sprite->setOrderInLayer(3);
  }
}

GameObject& anchorRing(Engine& engine, GameObject& arena, Vec2 at) {
  GameObject& ring = engine.create("Anchor", &arena);
  ring.setLayer(layer::kAnchors);
  ring.setLocalPosition({at, 0.4f});
  ring.add<CircleCollider2D>(0.4f);
  Shape shape = Shape::of(ShapeKind::Ring);
  shape.thickness = 0.12f;
  ring.add<SpriteRenderer>(shape, Vec2{0.8f, 0.8f}, Color{0.85f, 0.75f, 0.3f, 1});
  return ring;
}

GameObject& jumpPad(Engine& engine, GameObject* parent, float x, float top) {
  GameObject& pad = engine.create("Propulseur", parent);
  pad.setTag("rebond");
  pad.setLayer(layer::kGround);
  pad.setLocalPosition({x, top + 0.2f, 0.4f});
  pad.add<BoxCollider2D>(Vec2{2, 0.4f});
  pad.add<SpriteRenderer>(Shape::of(ShapeKind::RoundedRectangle), Vec2{2, 0.4f}, Color{0.95f, 0.55f, 0.1f, 1});
  // The push: a trigger above the pad.
  GameObject& lift = engine.create("Lift", &pad);
  // The 2 x 2 area starts at the pad's middle and ends 2.2 above the ground, so a fighter standing
  // on the pad is already inside it.
  lift.setLocalPosition({0, 1, 0});
  lift.add<BoxCollider2D>(Vec2{2, 2}).setTrigger(true);
  auto& push = lift.add<AreaEffector2D>();
  push.forceAngle = 90;
  push.forceMagnitude = 300;
  push.colliderMask = layer::bit(layer::kBlueBody) | layer::bit(layer::kRedBody);
  return pad;
}

GameObject& pickup(Engine& engine, GameObject& parent, Vec2 at) {
  constexpr float kSize = 1.1f;
  GameObject& p = engine.create("Pickup", &parent);
  p.setLocalPosition({at, -0.3f});  // in front of the ground that holds it
  p.add<CircleCollider2D>(kSize / 2).setTrigger(true);
  Shape star = Shape::of(ShapeKind::Star);
  auto& look = p.add<SpriteRenderer>(star, Vec2{kSize, kSize}, Color{1, 0.85f, 0.15f, 1});
  look.outline = {true, {0.55f, 0.3f, 0.05f, 1}, 0.06f};
  p.add<ColideResetJump>();
  return p;
}

}  // namespace qv
