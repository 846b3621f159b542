/*
 * Turns a shape description and a box size into draw list calls. Fill and outline share one
 * routine: the fill passes a growth of 0, while the outline passes its width and draws an enlarged
 * shape, or a band along the edge for polygons. The outline therefore has to be drawn before the
 * fill that covers its inner part.
 */
#include "engine/scene/shape.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"

namespace qv {

namespace {
void capsuleIn(DrawList& list, const Affine2& xf, Vec2 size, Color color) {
  // The radius is half the shorter side and the segment takes what is left of the longer one. A 4
  // x 2 box gives radius 1 and a segment from x -1 to 1, so the caps end at -2 and 2.
  float radius = std::min(size.x, size.y) * 0.5f;
  Vec2 half = size.x >= size.y ? Vec2{size.x * 0.5f - radius, 0} : Vec2{0, size.y * 0.5f - radius};
  list.capsule(xf, -half, half, radius, color);
}

void icon(DrawList& list, const Affine2& xf, const Shape& shape, Vec2 size, Color color, float grow) {
  Vec2 h = size * 0.5f;
  // A stroke grows on both sides: thickness 0.1 with growth 0.05 gives 0.2.
  float w = shape.thickness + 2 * grow;
  switch (shape.kind) {
    case ShapeKind::Cross:
      list.line(xf, {-h.x, -h.y}, {h.x, h.y}, w, color);
      list.line(xf, {-h.x, h.y}, {h.x, -h.y}, w, color);
      break;
    case ShapeKind::Plus:
      list.line(xf, {-h.x, 0}, {h.x, 0}, w, color);
      list.line(xf, {0, -h.y}, {0, h.y}, w, color);
      break;
    case ShapeKind::Arrow: {
      // A solid head: two thick strokes meeting at the tip leave notches where their square ends cross.
      float back = h.x - h.y - w * 0.5f;
      // For a 1 x 0.5 box and stroke 0.1, the tip is at x 0.55, the back at 0.2 and the back
      // corners at y 0.3 and -0.3.
      const Vec2 head[] = {{h.x + w * 0.5f, 0}, {back, h.y + w * 0.5f}, {back, -h.y - w * 0.5f}};
      list.line(xf, {-h.x, 0}, {back, 0}, w, color);
      list.polygon(xf, head, color);
      break;
    }
    default:
      break;
  }
}

// The shape grown by `grow` on every side (0 for the fill itself).
void fill(DrawList& list, const Affine2& xf, const Shape& shape, Vec2 size, Color color, float grow) {
  Vec2 s = size + Vec2{grow, grow} * 2;
  switch (shape.kind) {
    case ShapeKind::Rectangle:
      list.rect(xf, {}, s, color);
      break;
    case ShapeKind::RoundedRectangle:
      list.roundedRect(xf, {}, s, shape.cornerRadius + grow, color);
      break;
    case ShapeKind::Circle:
      list.ellipse(xf, {}, s * 0.5f, color);
      break;
    case ShapeKind::Capsule:
      capsuleIn(list, xf, s, color);
      break;
    case ShapeKind::Ridge:
      // A ridge gets no outline, since any growth leaves here.
      if (shape.polygon.size() < 2 || grow != 0) break;
      list.ridge(xf * Affine2::scaling(size), shape.polygon, -0.5f, color);
      break;
    case ShapeKind::Polygon: {
      if (shape.polygon.size() < 3) break;
      Affine2 scaled = xf * Affine2::scaling(size);
      if (grow == 0) {
        list.polygon(scaled, shape.polygon, color);
      } else {
        // Scaled points, stroked in local units so the band keeps its width.
        std::vector<Vec2> points(shape.polygon.size());
        for (size_t i = 0; i < points.size(); ++i) points[i] = {shape.polygon[i].x * size.x, shape.polygon[i].y * size.y};
        // The band is twice the growth because it is centred on the edge, leaving half of it
        // outside.
        LineStyle style{grow * 2, grow * 2, color, color, LineJoin::Round, true};
        list.lineStrip(xf, points, style);
      }
      break;
    }
    case ShapeKind::Ring: {
      float outer = std::min(size.x, size.y) * 0.5f;
      // The growth widens the band both ways about the same middle radius. For a 1 x 1 box,
      // thickness 0.2 and growth 0.05, the radius is 0.4 and the band 0.3, covering 0.25 to 0.55
      // around a fill of 0.3 to 0.5.
      list.ring(xf, {}, outer - shape.thickness * 0.5f, shape.thickness + 2 * grow, color);
      break;
    }
    case ShapeKind::Star: {
      float outer = std::min(size.x, size.y) * 0.5f;
      list.star(xf, {}, std::max(shape.points, 2), outer + grow, outer * shape.innerRatio + grow, color);
      break;
    }
    case ShapeKind::Cross:
    case ShapeKind::Plus:
    case ShapeKind::Arrow:
      icon(list, xf, shape, size, color, grow);
      break;
  }
}
}  // namespace

void drawShape(DrawList& list, const Affine2& xf, const Shape& shape, Vec2 size, Color color) {
  if (color.a <= 0) return;
  fill(list, xf, shape, size, color, 0);
}

void drawOutline(DrawList& list, const Affine2& xf, const Shape& shape, Vec2 size, const Outline& outline) {
  if (!outline.on || outline.width <= 0 || outline.color.a <= 0) return;
  fill(list, xf, shape, size, outline.color, outline.width);
}

}  // namespace qv
