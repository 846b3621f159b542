// A filled shape that fills its rect: panels, buttons, joystick rings and knobs.
#pragma once

#include "engine/scene/shape.h"
#include "engine/ui/graphic.h"

// Declared in its own namespace so that it never shares a linker name with the picture type that
// engine/render/image.h reads back from disk; game code still writes qv::Image.
namespace qv::ui {

class Image final : public Graphic {
 public:
  explicit Image(Color color = {}, Shape form = {}) : Graphic(color), shape(std::move(form)) {}

  Shape shape;
  Outline outline;

  void draw(const UiDrawContext& context) const override;
};

}  // namespace qv::ui

namespace qv {
using ui::Image;
}  // namespace qv
