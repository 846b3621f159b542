/*
 * Builds canvas elements out of engine components, the larger builders on top of the smaller:
 * labels and buttons start from `uiObject`, and a button's caption fills it through `stretch`. The
 * objects come back by reference, so callers can go on adjusting them.
 */
#include "content/ui_parts.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/ads.h"
#include "services/tween_helpers.h"

namespace qv {

GameObject& uiObject(Engine& engine, const char* name, GameObject* parent, Vec2 anchor, Vec2 pivot, Vec2 at, Vec2 size) {
  GameObject& o = engine.create(name, parent);
  o.add<RectTransform>(anchor, pivot, at, size);
  return o;
}

// Adds the RectTransform itself, so it is meant for a bare object and not for one made by
// `uiObject`, which already has its own.
RectTransform& stretch(GameObject& o, float margin) {
  auto& rect = o.add<RectTransform>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  // With the anchors on the parent's corners the size is relative to the parent: a margin of 10
  // gives -20, which is 10 off each side.
  rect.sizeDelta = {-2 * margin, -2 * margin};
  return rect;
}

Shape rounded(float radius) {
  Shape s = Shape::of(ShapeKind::RoundedRectangle);
  s.cornerRadius = radius;
  return s;
}

GameObject& uiLabel(Engine& engine, const char* name, GameObject* parent, Vec2 anchor, Vec2 at, Vec2 size,
                    const std::string& text, float fontSize) {
  GameObject& o = uiObject(engine, name, parent, anchor, {0.5f, 0.5f}, at, size);
  o.add<Text>(text, fontSize, Color{1, 1, 1, 1}).style = TextStyle::Bold;
  return o;
}

GameObject& uiButton(Engine& engine, const char* name, GameObject& parent, Vec2 at, Vec2 size, const char* caption,
                     Color color, std::function<void()> action, float fontSize) {
  GameObject& o = uiObject(engine, name, &parent, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
  // The radius follows the shorter side, so a 300 by 100 button gets corners of 22 and wide
  // buttons keep the same look.
  auto& image = o.add<Image>(color, rounded(std::min(size.x, size.y) * 0.22f));
  image.outline = {true, {0, 0, 0, 1}, 4};
  o.add<Button>(std::move(action));
  GameObject& text = engine.create("Text", &o);
  stretch(text);
  text.add<Text>(caption, fontSize, Color{1, 1, 1, 1}).style = TextStyle::Bold;
  return o;
}

void popsIn(GameObject& box, float seconds) {
  // Added while switched off, so the helper's first tween is this one and not its defaults'.
  bool shown = box.activeSelf();
  box.setActive(false);
  auto& pop = box.add<TweenScaleHelper>();
  pop.EaseType = Ease::BackOut;
  pop.time = seconds;
  // Overwrites any scale the box had. It is set before the box is shown again, so the box never
  // appears at full size ahead of its pop.
  box.setLocalScale({0.1f, 0.1f, 1});
  // Restores the earlier state, so a box that was hidden stays hidden and pops when it is first
  // shown.
  box.setActive(shown);
}

GameObject& adCard(Engine& engine, GameObject& panel) {
  GameObject& card = engine.create("AdCard", &panel);
  card.add<AdCaller>();
  card.setActive(false);
  return card;
}

}  // namespace qv
