/*
 * Builds a platform crossed by two trains, one at ground level and one at y 9, with an alarm lamp
 * near each end. The trains are kinematic and driven by their own MovibleObject. GareManager sits
 * on the arena's root and is handed pointers to both trains and both lamps, which hang under the
 * same root.
 */
#include "content/arenas/arenas.h"

#include "core/layers.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "modes/gare_manager.h"
#include "modes/movible_object.h"

namespace qv {

namespace {

constexpr float kTrainLength = 30;
constexpr float kTrainHeight = 3;
constexpr int kRunSteps = 300;
constexpr int kPauseSteps = 1500;  // 30 s: the fight is mostly fought between trains

// A train waits off to one side, crosses to the other and comes back; `fromLeft` picks its side.
GameObject& train(Engine& engine, GameObject& arena, const char* name, float y, float speed, bool fromLeft, Color color) {
  // At speed 20 a crossing covers 20 * 300 * 0.02 = 120, so a train from the left goes from -60 to
  // 60. It waits clear of the platform only while half the platform's width is less than run / 2 -
  // 15, here 45.
  float run = speed * kRunSteps * 0.02f;
  float startX = fromLeft ? -run / 2 : run / 2;
  GameObject& t = engine.create(name, &arena);
  t.setTag("sol");
  t.setLayer(layer::kGround);
  t.setLocalPosition({startX, y + kTrainHeight / 2, 0.2f});
  t.add<Rigidbody2D>().setType(BodyType::Kinematic);
  t.add<BoxCollider2D>(Vec2{kTrainLength, kTrainHeight});
  t.add<SpriteRenderer>(Shape::of(ShapeKind::RoundedRectangle), Vec2{kTrainLength, kTrainHeight}, color);
  // Six windows 5 apart, from -12.5 to 12.5, divide the length of 30 evenly.
  for (int w = 0; w < 6; ++w)
    decor(engine, t, "Window", {-12.5f + w * 5, 0.4f}, {2.5f, 1}, Color{0.85f, 0.92f, 1, 1}, -0.01f);
  auto& moves = t.add<MovibleObject>();
  float sign = fromLeft ? 1 : -1;
  moves.Moove1 = {sign * speed, 0};
  // The way back has the same speed and number of steps, which returns the train to its start.
  moves.Moove2 = {-sign * speed, 0};
  moves.time1Max = kRunSteps;
  moves.time2Max = kRunSteps;
  moves.timePauseMax = kPauseSteps;
  return t;
}

GameObject& alarm(Engine& engine, GameObject& arena, const char* name, Vec2 at) {
  GameObject& a = engine.create(name, &arena);
  a.setLocalPosition({at, 0.6f});
  a.add<SpriteRenderer>(Shape::of(ShapeKind::Circle), Vec2{1.6f, 1.6f}, Color{0, 0.2f, 0, 0.3f});
  // The post reaches from the lamp's middle down to y 0: for a lamp at height 6 it is 6 long and
  // centred 3 below. `at.y` must be above 0 for the post to have a length.
  decor(engine, a, "Post", {0, -at.y / 2}, {0.2f, at.y}, Color{0.25f, 0.25f, 0.28f, 1}, 0.01f);
  return a;
}

}  // namespace

Template stationArena(ArenaStyle style, float width, float trainSpeed) {
  return [style, width, trainSpeed](Engine& engine, GameObject* parent) -> GameObject& {
    GameObject& arena = arenaRoot(engine, parent, style.name, style.look);
    groundBlock(engine, arena, "Platform", -width / 2, width / 2, 0, style.look, 2);
    // The rails run on past the platform's ends over the drop; only the trains stand on them.
    decor(engine, arena, "Rails", {0, -0.1f}, {400, 0.2f}, Color{0.3f, 0.3f, 0.33f, 1}, 0.6f);
    decor(engine, arena, "Upper Rails", {0, 8.9f}, {400, 0.2f}, Color{0.3f, 0.3f, 0.33f, 1}, 0.6f);
    // The 0.05 keeps the train's collider just off the top of the ground.
    GameObject& upper = train(engine, arena, "Train1", 0.05f, trainSpeed, true, {0.8f, 0.15f, 0.15f, 1});
    GameObject& lower = train(engine, arena, "Train2", 9, trainSpeed, false, {0.15f, 0.35f, 0.75f, 1});
    auto& alarms = arena.add<GareManager>();
    alarms.Train1 = &upper;
    alarms.Train2 = &lower;
    alarms.AlarmeHaut = &alarm(engine, arena, "AlarmeHaut", {-width / 2 + 1, 6});
    alarms.AlarmeBas = &alarm(engine, arena, "AlarmeBas", {width / 2 - 1, 6});
    addParallax(engine, arena, style.look, style.seed);
    addAbyss(engine, arena, style.look, style.killZoneTop);
    return arena;
  };
}

}  // namespace qv
