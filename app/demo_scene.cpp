/*
 * Builds a small physics scene from coloured boxes and registers its builder under the name
 * "demo". build() sets gravity and the camera, then makes the ground, a stack of crates and a
 * chain in which each link is hinged to the one before. The chain's last body is handed to a
 * behaviour that moves it towards a touch on fixed steps, and a trace probe finds the same link by
 * name to report its position.
 */
#include "app/demo_scene.h"

#include "engine/engine.h"
#include "engine/host/trace.h"
#include "engine/input/touch_input.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/camera.h"
#include "engine/scene/sprite.h"

namespace qv {

namespace {

enum class Kind { Fixed, Moving, Held };

GameObject& box(Engine& e, const char* name, Vec2 at, Vec2 size, Kind kind, Color color) {
  GameObject& o = e.create(name);
  o.setPosition({at.x, at.y, 0});
  if (kind != Kind::Fixed) {
    Rigidbody2D::Settings s;
    // The mass is the area, so boxes share one density: a 1 x 1 crate weighs 1, a 0.2 x 0.8 link
    // 0.16.
    s.mass = size.x * size.y;
    if (kind == Kind::Held) s.type = BodyType::Kinematic;
    o.add<Rigidbody2D>(s);
  }
  o.add<BoxCollider2D>(size);
  auto& sprite = o.add<SpriteRenderer>(Shape::of(ShapeKind::RoundedRectangle), size, color);
  sprite.shape.cornerRadius = std::min(size.x, size.y) * 0.2f;
  return o;
}

// A finger anywhere drags the end of the chain towards it.
class ChainDriver : public Behaviour {
 public:
  Ref<Rigidbody2D> end;
  void fixedUpdate() override {
    Camera* camera = Camera::main(engine());
    if (!end || !camera) return;
    for (const Touch& t : engine().input().stepTouches()) {
      if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
      Vec2 target = camera->screenToWorld(t.position);
      Vec2 from = end->position();
      Vec2 step = target - from;
      // With a fixed step of 0.02 s the end moves at most 0.24 per step, however far away the
      // touch is.
      float reach = 12.0f * engine().fixedDeltaTime();  // 12 m/s at most
      if (step.length() > reach) step = step.normalized() * reach;
      end->movePosition(from + step);
      return;
    }
  }
};

void build(Engine& e) {
  e.physics().setGravity({0, -9.81f});
  GameObject& cameraObject = e.create(Camera::kMainName);
  cameraObject.setPosition({0, 5, -10});
  cameraObject.add<Camera>(7.0f, Color{0.55f, 0.75f, 0.95f, 1});

  box(e, "Ground", {0, -0.5f}, {40, 1}, Kind::Fixed, {0.35f, 0.6f, 0.3f, 1}).setTag("sol");
  for (int i = 0; i < 6; ++i) box(e, "Crate", {-6, 0.5f + i * 1.0f}, {1, 1}, Kind::Moving, {0.8f, 0.55f, 0.3f, 1});

  // A chain hanging from a fixed anchor; each link carries the hinge to the link above it.
  GameObject& anchor = box(e, "Anchor", {4, 9}, {0.4f, 0.4f}, Kind::Held, {0.2f, 0.2f, 0.25f, 1});
  Rigidbody2D* above = anchor.body();
  for (int i = 0; i < 8; ++i) {
    GameObject& link =
        box(e, i == 7 ? "ChainEnd" : "Link", {4, 8.5f - i * 0.8f}, {0.2f, 0.8f}, Kind::Moving, {0.9f, 0.9f, 0.95f, 1});
    // The hinge sits at the link's top edge, half its height of 0.8 above its centre. Centres are
    // 0.8 apart, so the second link's top (7.7 + 0.4) meets the first one's bottom (8.5 - 0.4) at
    // 8.1.
    link.add<HingeJoint2D>(above, Vec2{0, 0.4f});
    above = link.body();
  }
  e.create("Driver").add<ChainDriver>().end = above;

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
