// A filled shape that fills its rect: panels, buttons, joystick rings and knobs.
#pragma once

#include "engine/scene/shape.h"
#include "engine/ui/graphic.h"

namespace qv {

class Image final : public Graphic {
 public:
  explicit Image(Color color = {}, Shape form = {}) : Graphic(color), shape(std::move(form)) {}

  Shape shape;
  Outline outline;

  void draw(const UiDrawContext& context) const override;
};

}  // namespace qv
