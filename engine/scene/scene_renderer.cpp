/*
 * Turns the scene into draw list calls. The world pass gathers the shown drawables, sorts them and
 * draws each through the main camera; the UI pass follows even when there is no camera. Poses
 * recorded before a step are stamped with the step count, and the world pass uses them only when
 * that stamp is exactly one step old. While it lives, the renderer also lends the physics world a
 * ranking function built on the same layer, order and depth.
 */
#include "engine/scene/scene_renderer.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/render/draw_list.h"
#include "engine/scene/camera.h"
#include "engine/scene/drawable.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_order.h"

namespace qv {

namespace {
Affine2 worldPose(const GameObject& o) {
  Vec3 s = o.lossyScale();
  return Affine2::trs(o.position().xy(), o.rotation(), s.xy());
}

Affine2 cameraTransform(const Camera& cam) {
  // The product applies right to left: move the camera to the origin, undo its turn, scale to
  // pixels, then shift to the screen's centre. With the camera at (2, 0), unturned, 100 pixels per
  // unit and an 800 x 600 screen, world point (3, 0) becomes (1, 0), (100, 0) and then (500, 300).
  Vec2 centre{cam.screenWidth() * 0.5f, cam.screenHeight() * 0.5f};
  return Affine2::translation(centre) * Affine2::scaling(cam.pixelsPerUnit()) *
         Affine2::rotation(-cam.object().rotation()) * Affine2::translation(-cam.object().position().xy());
}

struct Drawn {
  const Drawable* drawable = nullptr;
  const GameObject* object = nullptr;
};

// The first shown drawable of an active object, depth first, the object itself first.
Drawn firstDrawn(const GameObject& o) {
  if (!o.activeInHierarchy()) return {};
  for (auto& c : o.components())
    if (auto* d = dynamic_cast<const Drawable*>(c.get()); d && d->shown) return {d, &o};
  for (const GameObject* child : o.children())
    if (Drawn found = firstDrawn(*child); found.drawable) return found;
  return {};
}

int64_t rankOf(int layer, int order, float depth) {
  // Packs three keys into one integer: depth in the low 22 bits, order in the next 20, layer above
  // them. Clamping and then adding the half range makes each key non-negative and keeps it from
  // spilling into its neighbour. Depth counts in thousandths and is negated so nearer ranks
  // higher: z 2 gives 2095152, z 1 gives 2096152.
  constexpr int64_t kOrderRange = int64_t{1} << 19, kDepthRange = int64_t{1} << 21;
  int64_t o = std::clamp<int64_t>(order, -kOrderRange, kOrderRange - 1) + kOrderRange;
  int64_t d = std::clamp<int64_t>(static_cast<int64_t>(-depth * 1000.0f), -kDepthRange, kDepthRange - 1) + kDepthRange;
  return (int64_t{layer} << 42) | (o << 22) | d;
}
}  // namespace

SceneRenderer::SceneRenderer(Engine& engine) : engine_(engine) { engine_.physics().drawRank = drawRank; }

SceneRenderer::~SceneRenderer() { engine_.physics().drawRank = nullptr; }

// The drawable on the object itself, else the first one below it; an object that draws nothing
// ranks by its depth in the default layer.
int64_t SceneRenderer::drawRank(const GameObject& object) {
  Drawn drawn = firstDrawn(object);
  if (!drawn.drawable) return rankOf(kDefaultSortingLayer, 0, object.position().z);
  const Drawable& d = *drawn.drawable;
  return rankOf(d.sortingLayerIndex(), d.orderInLayer(), drawn.object->position().z);
}

void SceneRenderer::recordPoses() {
  poses_.clear();
  engine_.forEachObject([&](GameObject& o) {
    if (o.body() && o.activeInHierarchy()) poses_.push_back({Ref<GameObject>(&o), o.position().xy(), o.rotation()});
  });
  // Poses stamped 7 are used only while the count reads 8. After any further step without a
  // recording, previousPose returns null and bodies are drawn at their current pose.
  posesStep_ = engine_.stepCount();
  posesValid_ = true;
}

const SceneRenderer::Pose* SceneRenderer::previousPose(const GameObject& body) const {
  // Only poses taken just before the latest step are the previous ones.
  if (!posesValid_ || posesStep_ + 1 != engine_.stepCount()) return nullptr;
  for (const Pose& p : poses_)
    if (p.object.get() == &body) return &p;
  return nullptr;
}

Affine2 SceneRenderer::displayedPose(GameObject& object, float stepFraction) const {
  Affine2 pose = worldPose(object);
  if (stepFraction >= 1) return pose;
  // The nearest object with a body, starting from this one and climbing its parents, decides the
  // blend; without one the current pose stands.
  GameObject* body = &object;
  while (body && !body->body()) body = body->parent();
  const Pose* before = body ? previousPose(*body) : nullptr;
  if (!before) return pose;
  // Move the whole subtree rigidly from where the body is to where it is shown.
  float t = clampValue(stepFraction, 0.0f, 1.0f);
  Vec2 now = body->position().xy();
  float turn = body->rotation();
  // With the body at x 1 before the step and x 3 now, a fraction of 0.25 shows it at 1.5. The
  // correction carries the current position to the origin, turns by the difference and moves on to
  // the shown position, so children keep their offsets from the body.
  Vec2 shownAt = before->position + (now - before->position) * t;
  float shownTurn = before->rotation + wrapAngle(turn - before->rotation) * t;
  Affine2 correction = Affine2::translation(shownAt) * Affine2::rotation(shownTurn - turn) * Affine2::translation(-now);
  return correction * pose;
}

Color SceneRenderer::clearColor() const {
  Camera* cam = Camera::main(engine_);
  return cam ? cam->background() : Color{0, 0, 0, 1};
}

void SceneRenderer::render(DrawList& list, float stepFraction) {
  if (Camera* cam = Camera::main(engine_)) {
    warnedNoCamera_ = false;
    renderWorld(list, *cam, stepFraction);
  } else if (!warnedNoCamera_) {
    // One warning for each stretch without a camera; finding one again rearms it.
    warnedNoCamera_ = true;
    logWarning(std::string("no object named ") + Camera::kMainName + " with a Camera: the world is not drawn");
  }
  renderUi(list);
}

void SceneRenderer::renderWorld(DrawList& list, Camera& camera, float stepFraction) {
  items_.clear();
  engine_.forEachObject([&](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    for (auto& c : o.components()) {
      auto* d = dynamic_cast<const Drawable*>(c.get());
      if (d && d->shown) items_.push_back({d, &o, d->sortingLayerIndex(), d->orderInLayer(), o.position().z});
    }
  });
  // The sort is stable, so drawables equal in all three keys keep the order in which they were
  // gathered, and do not swap places between frames for lack of a tie-break.
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.depth > b.depth;
  });
  Affine2 view = cameraTransform(camera);
  float ppu = camera.pixelsPerUnit();
  for (const Item& item : items_) {
    DrawContext context{list, view * displayedPose(*item.object, stepFraction), view, ppu};
    item.drawable->draw(context);
  }
}

void SceneRenderer::renderUi(DrawList& list) {
  std::vector<CanvasDraw> canvases;
  collectUi(engine_, canvases);
  for (const CanvasDraw& canvas : canvases)
    for (const Graphic* g : canvas.graphics) {
      RectTransform* rect = g->rect();
      if (!rect) {
        if (warnedNoRect_.insert(g->serial()).second)
          logWarning(g->object().path() + ": UI graphic without a RectTransform is not drawn");
        continue;
      }
      Affine2 frame = rect->screenFrame();
      g->draw({list, frame, rect->localRect(), frame.uniformScale()});
    }
}

}  // namespace qv
