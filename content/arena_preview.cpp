#include "content/arena_preview.h"

#include <string>

#include "core/arena_table.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text_label.h"

namespace qv {

// A framed panel with the map's number ("?" for the random map) until the arenas draw their own.
GameObject& buildArenaPreview(Engine& engine, GameObject* parent, int map, Vec2 size) {
  GameObject& preview = engine.create("Arena Preview " + std::to_string(map), parent);
  Shape frame = Shape::of(ShapeKind::RoundedRectangle);
  frame.cornerRadius = 0.15f;
  float shade = 0.3f + 0.02f * static_cast<float>((map + 1) % 12);
  auto& sprite = preview.add<SpriteRenderer>(frame, size, Color{0.2f, shade, 0.35f, 1});
  sprite.outline = {true, {1, 1, 1, 1}, 0.06f};
  GameObject& label = engine.create("Number", &preview);
  label.setLocalPosition({0, 0, -0.01f});
  std::string text = map == maps::kRandom ? "?" : map == maps::kSurvival ? "SURVIVAL" : std::to_string(map);
  float height = map == maps::kSurvival ? size.y * 0.22f : size.y * 0.4f;
  label.add<TextLabel>(text, height, Color{1, 1, 1, 1}).style = TextStyle::Bold;
  return preview;
}

}  // namespace qv
