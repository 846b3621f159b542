/*
 * Reaches an object's colour, visibility and text by walking its components and testing what each
 * one is. Setters write to every match, while getters stop at the first in component order, so a
 * value read back speaks for that one component only. An object without a match is left unchanged
 * by setters and gives getters their default.
 */
#include "core/visual_state.h"

#include "engine/object.h"
#include "engine/scene/drawable.h"
#include "engine/scene/text_label.h"
#include "engine/scene/tinted.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace qv {

Tinted* tintOf(const GameObject& object) {
  for (auto& c : object.components())
    if (auto* t = c->tinted()) return t;
  return nullptr;
}

void setTint(GameObject& object, Color color) {
  for (auto& c : object.components())
    if (auto* t = c->tinted()) t->setColor(color);
}

void setTintAlpha(GameObject& object, float alpha) {
  for (auto& c : object.components())
    if (auto* t = c->tinted()) t->setAlpha(alpha);
}

Color tintColor(const GameObject& object) {
  Tinted* t = tintOf(object);
  return t ? t->color() : Color{};
}

void setDrawn(GameObject& object, bool shown) {
  for (auto& c : object.components()) {
    if (auto* d = dynamic_cast<Drawable*>(c.get())) d->shown = shown;
    if (auto* g = dynamic_cast<Graphic*>(c.get())) g->shown = shown;
  }
}

bool isDrawn(const GameObject& object) {
  for (auto& c : object.components()) {
    // The first match decides even when it is hidden and a later one is shown.
    if (auto* d = dynamic_cast<Drawable*>(c.get())) return d->shown;
    if (auto* g = dynamic_cast<Graphic*>(c.get())) return g->shown;
  }
  return false;
}

void setText(GameObject& object, const std::string& text) {
  for (auto& c : object.components()) {
    if (auto* label = dynamic_cast<TextLabel*>(c.get())) label->text = text;
    if (auto* ui = dynamic_cast<Text*>(c.get())) ui->text = text;
  }
}

std::string textOf(const GameObject& object) {
  for (auto& c : object.components()) {
    if (auto* label = dynamic_cast<TextLabel*>(c.get())) return label->text;
    if (auto* ui = dynamic_cast<Text*>(c.get())) return ui->text;
  }
  // The same result as for an empty label, so callers cannot tell the two apart.
  return {};
}

}  // namespace qv
