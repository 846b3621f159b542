#include "app/demo_scene.h"

#include "engine/engine.h"
#include "engine/host/trace.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

namespace qv {

namespace {

enum class Kind { Fixed, Moving, Held };

GameObject& box(Engine& e, const char* name, Vec2 at, Vec2 size, Kind kind) {
  GameObject& o = e.create(name);
  o.setPosition({at.x, at.y, 0});
  if (kind != Kind::Fixed) {
    Rigidbody2D::Settings s;
    s.mass = size.x * size.y;
    if (kind == Kind::Held) s.type = BodyType::Kinematic;
    o.add<Rigidbody2D>(s);
  }
  o.add<BoxCollider2D>(size);
  return o;
}

void build(Engine& e) {
  e.physics().setGravity({0, -9.81f});
  box(e, "Ground", {0, -0.5f}, {40, 1}, Kind::Fixed).setTag("sol");
  for (int i = 0; i < 6; ++i) box(e, "Crate", {-6, 0.5f + i * 1.0f}, {1, 1}, Kind::Moving);

  // A chain hanging from a fixed anchor; each link carries the hinge to the link above it.
  GameObject& anchor = box(e, "Anchor", {4, 9}, {0.4f, 0.4f}, Kind::Held);
  Rigidbody2D* above = anchor.body();
  for (int i = 0; i < 8; ++i) {
    GameObject& link = box(e, i == 7 ? "ChainEnd" : "Link", {4, 8.5f - i * 0.8f}, {0.2f, 0.8f}, Kind::Moving);
    link.add<HingeJoint2D>(above, Vec2{0, 0.4f});
    above = link.body();
  }

  traceProbes().add("chainEnd", [&e]() -> nlohmann::ordered_json {
    GameObject* end = e.find("ChainEnd");
    if (!end) return nullptr;
    Vec3 p = end->position();
    return {{"x", p.x}, {"y", p.y}};
  });
}

}  // namespace

void addDemoScene(Engine& engine) { engine.addScene("demo", build); }

}  // namespace qv
