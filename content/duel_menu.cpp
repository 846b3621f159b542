#include "content/duel_menu.h"

#include "core/menu_markers.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text_label.h"

namespace qv {

namespace {

constexpr float kRow = -2.7f;
constexpr Vec2 kButton{2.8f, 0.9f};
constexpr Color kWhite{1, 1, 1, 1};

GameObject& caption(Engine& engine, GameObject& parent, const char* name, Vec2 at, const char* text, float height) {
  GameObject& o = engine.create(name, &parent);
  o.setLocalPosition({at, -0.02f});
  o.add<TextLabel>(text, height, kWhite).style = TextStyle::Bold;
  return o;
}

// A touch target: the dispatch finds it by its collider and acts by its name or tag.
GameObject& choice(Engine& engine, GameObject& parent, const char* name, const char* tag, Vec2 at, const char* text,
                   Color color) {
  GameObject& o = engine.create(name, &parent);
  o.setTag(tag);
  o.setLocalPosition({at, 0});
  o.add<BoxCollider2D>(kButton).setTrigger(true);
  Shape panel = Shape::of(ShapeKind::RoundedRectangle);
  panel.cornerRadius = 0.2f;
  auto& sprite = o.add<SpriteRenderer>(panel, kButton, color);
  sprite.outline = {true, {0, 0, 0, 1}, 0.05f};
  caption(engine, o, "Label", {0, 0.12f}, text, 0.3f);
  return o;
}

// A switch state drawn inside its button: shown when the choice holds.
void state(Engine& engine, GameObject& button, const char* name, const char* text, Color color, bool shown) {
  GameObject& o = caption(engine, button, name, {0, -0.22f}, text, 0.24f);
  o.get<TextLabel>()->setColor(color);
  o.setActive(shown);
}

}  // namespace

void addDuelChoices(Engine& engine) {
  GameObject& panel = engine.create("MapSelection");
  panel.add<MenuType>();

  GameObject& level = choice(engine, panel, "AiLevel", "Untagged", {-3.2f, kRow}, "AI LEVEL", {0.55f, 0.2f, 0.6f, 1});
  caption(engine, level, "AiLevel_text", {0, -0.22f}, "", 0.24f);

  GameObject& bars = choice(engine, panel, "Coeur1", "Untagged", {0, kRow}, "LIFE BARS", {0.75f, 0.2f, 0.25f, 1});
  state(engine, bars, "Vie On", "ON", {0.6f, 1, 0.6f, 1}, false);
  state(engine, bars, "Vie Off", "OFF", {0.85f, 0.85f, 0.85f, 1}, true);

  GameObject& hand = choice(engine, panel, "Left Handed Option", "Untagged", {3.2f, kRow}, "HANDED", {0.2f, 0.45f, 0.5f, 1});
  // The game manager starts left-handed.
  state(engine, hand, "Lefty", "LEFT", kWhite, true);
  state(engine, hand, "Righty", "RIGHT", kWhite, false);
  panel.setActive(false);

  GameObject& sound = engine.create("Sound");
  sound.setTag("son");
  sound.setPosition({7.6f, 3.2f, 0.01f});
  sound.add<BoxCollider2D>(Vec2{1.0f, 0.8f}).setTrigger(true);
  auto& icon = sound.add<SpriteRenderer>(Shape::of(ShapeKind::RoundedRectangle), Vec2{1.0f, 0.8f},
                                         Color{0.3f, 0.3f, 0.35f, 1});
  icon.outline = {true, {0, 0, 0, 1}, 0.05f};
  caption(engine, sound, "Label", {}, "SND", 0.26f);
}

}  // namespace qv
