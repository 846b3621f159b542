// The shapes sprites and UI images are made of, each centred on its origin and filling a box of a
// given size. The game has no art files: bodies, weapons and icons are all these.
#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/render/affine.h"

namespace qv {

class DrawList;

enum class ShapeKind {
  Rectangle,
  RoundedRectangle,
  Circle,    // an ellipse when the box is not square
  Capsule,   // along the box's longer side
  Polygon,   // points scaled by the box size, so a box of 1 x 1 takes them as they are
  Ridge,     // hills: `polygon` is the top line, left to right, over a flat bottom at the box's foot
  Ring,      // outer edge on the box's shorter side
  Star,
  // Icons made of several shapes.
  Cross,     // an X, for close buttons
  Plus,
  Arrow,     // pointing +x, for back buttons and joystick hints
};

struct Shape {
  ShapeKind kind = ShapeKind::Rectangle;
  float cornerRadius = 0.1f;  // rounded rectangle, in local units
  float thickness = 0.1f;     // ring band, icon strokes, in local units
  int points = 5;             // star tips
  float innerRatio = 0.5f;    // star inner radius over outer
  std::vector<Vec2> polygon;

  static Shape of(ShapeKind kind) {
    Shape s;
    s.kind = kind;
    return s;
  }
};

// An outline drawn under the fill, `width` local units outside it.
struct Outline {
  bool on = false;
  Color color{0, 0, 0, 1};
  float width = 0.05f;
};

void drawShape(DrawList& list, const Affine2& xf, const Shape& shape, Vec2 size, Color color);
void drawOutline(DrawList& list, const Affine2& xf, const Shape& shape, Vec2 size, const Outline& outline);

}  // namespace qv
