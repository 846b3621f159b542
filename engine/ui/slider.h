// A bar filled to a value 0..1: health, charge, loading. The graphic's colour is the fill's.
#pragma once

#include "engine/ui/graphic.h"

namespace qv {

enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Graphic {
 public:
  explicit Slider(Color fill = {}, Color background = {0, 0, 0, 0.5f}) : Graphic(fill), backgroundColor(background) {
    raycastTarget = false;
  }

  Color backgroundColor;
  FillDirection direction = FillDirection::LeftToRight;

  float value() const { return value_; }
  // Clamped to 0..1; a non-finite value is refused with a log line.
  void setValue(float value);

  void draw(const UiDrawContext& context) const override;

 private:
  float value_ = 1;
};

}  // namespace qv
