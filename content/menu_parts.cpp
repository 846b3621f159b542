/*
 * Assembles menu pieces as game objects with sprites, text labels and trigger colliders, in world
 * units. The button builder makes the panel and hands its words to the caption builder; the arrow
 * and switch-state builders build on those two. Draw order is shared between them: ring 0, panel
 * 1, caption and arrow 3, with small z offsets that agree. The caption child's name, "Label",
 * links a button to a state line added later, so the button has to be built first.
 */
#include "content/menu_parts.h"

#include "core/layers.h"
#include "core/menu_markers.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text_label.h"

namespace qv {

namespace {
constexpr Color kEdge{0, 0, 0, 1};
// How much of a button its caption may fill, and the height of each of a switch's two lines.
constexpr float kCaptionWidthShare = 0.88f;
constexpr float kCaptionHeightShare = 0.8f;
constexpr float kSwitchLineRoom = 0.36f;
}  // namespace

GameObject& menuButton(Engine& engine, GameObject* parent, const char* name, const char* tag, Vec2 at, Vec2 size,
                       const char* caption, Color color, float captionHeight) {
  GameObject& o = engine.create(name, parent);
  o.setTag(tag);
  o.setLayer(layer::kWorldButton);
  o.setLocalPosition({at, 0});
  o.add<BoxCollider2D>(size).setTrigger(true);
  Shape panel = Shape::of(ShapeKind::RoundedRectangle);
  panel.cornerRadius = std::min(size.x, size.y) * 0.22f;
  auto& sprite = o.add<SpriteRenderer>(panel, size, color);
  sprite.outline = {true, kEdge, 0.06f};
  sprite.setOrderInLayer(1);
  // A null or empty caption leaves the button without a "Label" child; arrowButton passes "" for
  // this reason and puts its arrow there instead.
  if (caption && *caption) {
    GameObject& label = menuCaption(engine, &o, "Label", {0, 0}, caption, captionHeight, {1, 1, 1, 1},
                                    {size.x * kCaptionWidthShare, size.y * kCaptionHeightShare});
    label.get<TextLabel>()->setOrderInLayer(3);
  }
  return o;
}

GameObject& menuCaption(Engine& engine, GameObject* parent, const char* name, Vec2 at, const char* text, float height,
                        Color color, Vec2 room) {
  GameObject& o = engine.create(name, parent);
  o.setLocalPosition({at, -0.02f});
  auto& label = o.add<TextLabel>(text, height, color);
  label.style = TextStyle::Bold;
  label.setOrderInLayer(3);
  label.minPixels = kMenuCaptionPixels;
  label.room = room;
  return o;
}

GameObject& menuState(Engine& engine, GameObject& button, const char* name, const char* text, Color color, bool shown) {
  auto* panel = button.get<SpriteRenderer>();
  // A 3.4 wide panel gives 2.992 of text width; a button without a sprite counts as 1 wide.
  float width = (panel ? panel->size.x : 1) * kCaptionWidthShare;
  // The button's own caption moves up from the centre and gets a lower room, so that the state
  // line fits beneath it.
  if (GameObject* label = button.findInChildren("Label")) {
    label->setLocalPosition({0, 0.13f, -0.02f});
    label->get<TextLabel>()->room = {width, kSwitchLineRoom};
  }
  GameObject& o = menuCaption(engine, &button, name, {0, -0.2f}, text, 0.24f, color, {width, kSwitchLineRoom});
  o.setActive(shown);
  return o;
}

GameObject& menuPanel(Engine& engine, const char* name, Vec2 at, bool active) {
  GameObject& panel = engine.create(name);
  panel.setPosition({at, 0});
  panel.add<MenuType>();
  panel.setActive(active);
  return panel;
}

void addChosenRing(Engine& engine, GameObject& button, Vec2 size) {
  GameObject& ring = engine.create("Chosen", &button);
  ring.setLocalPosition({0, 0, 0.01f});
  Shape frame = Shape::of(ShapeKind::RoundedRectangle);
  frame.cornerRadius = std::min(size.x, size.y) * 0.3f;
  // The ring is a filled shape behind the panel, 0.28 larger each way, so only a 0.14 rim shows
  // around a button of the given size.
  ring.add<SpriteRenderer>(frame, size + Vec2{0.28f, 0.28f}, Color{1, 0.85f, 0.2f, 1}).setOrderInLayer(0);
  ring.setActive(false);
}

GameObject& arrowButton(Engine& engine, GameObject* parent, const char* name, Vec2 at, bool right, float size) {
  GameObject& o = menuButton(engine, parent, name, "Untagged", at, {size, size}, "", Color{0.95f, 0.95f, 0.98f, 1});
  GameObject& arrow = engine.create("Arrow", &o);
  arrow.setLocalPosition({0, 0, -0.02f});
  // The arrow shape points right unrotated, so a half turn makes the left one.
  arrow.setLocalRotation(right ? 0 : 180);
  Shape shape = Shape::of(ShapeKind::Arrow);
  shape.thickness = 0.16f;
  arrow.add<SpriteRenderer>(shape, Vec2{size * 0.6f, size * 0.6f}, Color{0.15f, 0.15f, 0.2f, 1}).setOrderInLayer(3);
  return o;
}

}  // namespace qv
