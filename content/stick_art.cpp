/*
 * Builds a figure as a small object tree: a root that holds place, size and facing, with nine
 * capsule limbs and a round head as its children. `limb` lays one capsule between two points in
 * the root's own units, so `drawStickFigure` is mostly a list of joints, and moving the returned
 * root moves the whole figure.
 */
#include "content/stick_art.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene/sprite.h"

namespace qv {

namespace {

void limb(Engine& engine, GameObject& figure, Vec2 from, Vec2 to, float width, Color color) {
  GameObject& part = engine.create("Limb", &figure);
  Vec2 d = to - from;
  part.setLocalPosition({(from + to) * 0.5f, 0});
  // The capsule is long along y, hence the 90 off: hips to neck points at 90 degrees and gets
  // rotation 0.
  part.setLocalRotation(atan2Deg(d.y, d.x) - 90);
  // The added `width` centres the round ends on the two points, so limbs that share a joint
  // overlap: hips to neck is 1.6 long, which at 0.44 wide gives 2.04.
  auto& sprite = part.add<SpriteRenderer>(Shape::of(ShapeKind::Capsule), Vec2{width, d.length() + width}, color);
  sprite.outline = {true, {0, 0, 0, 1}, 0.06f};
}

}  // namespace

GameObject& drawStickFigure(Engine& engine, GameObject* parent, const char* name, Vec2 feet, float scale, Color color,
                            bool mirrored) {
  GameObject& figure = engine.create(name, parent);
  figure.setLocalPosition({feet, 0});
  figure.setLocalScale({mirrored ? -scale : scale, scale, 1});
  const Vec2 hips{0, 1.5f}, neck{0, 3.1f}, shoulder{0, 3.0f};
  limb(engine, figure, {-0.45f, 0.1f}, {-0.1f, 0.8f}, 0.24f, color);
  limb(engine, figure, {-0.1f, 0.8f}, hips, 0.26f, color);
  limb(engine, figure, {0.55f, 0.1f}, {0.25f, 0.8f}, 0.24f, color);
  limb(engine, figure, {0.25f, 0.8f}, hips, 0.26f, color);
  limb(engine, figure, hips, neck, 0.44f, color);
  limb(engine, figure, shoulder, {-0.4f, 2.4f}, 0.2f, color);
  limb(engine, figure, {-0.4f, 2.4f}, {-0.55f, 1.8f}, 0.18f, color);
  limb(engine, figure, shoulder, {0.6f, 3.4f}, 0.2f, color);
  limb(engine, figure, {0.6f, 3.4f}, {1.1f, 3.9f}, 0.18f, color);
  GameObject& head = engine.create("Head", &figure);
  head.setLocalPosition({0, 3.58f, 0});
  auto& sprite = head.add<SpriteRenderer>(Shape::of(ShapeKind::Circle), Vec2{0.72f, 0.72f}, color);
  sprite.outline = {true, {0, 0, 0, 1}, 0.06f};
  return figure;
}

}  // namespace qv
