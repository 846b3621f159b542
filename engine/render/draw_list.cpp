#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// How far a fringe reaches past the solid edge, in pixels.
constexpr float kFringe = 1.0f;
// A miter longer than this many half widths becomes a bevel.
constexpr float kMiterLimit = 4.0f;
// Points closer than this on screen are one point.
constexpr float kSamePoint = 1e-3f;

Vec2 perpLeft(Vec2 d) { return {-d.y, d.x}; }

Vec2 rotateRadians(Vec2 v, float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

Color lerpColor(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float signedArea(std::span<const Vec2> p) {
  float sum = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) sum += cross(p[i], p[(i + 1) % n]);
  return sum * 0.5f;
}

bool isConvex(std::span<const Vec2> p, float orientation) {
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    Vec2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
    if (cross(b - a, c - b) * orientation < 0) return false;
  }
  return true;
}

// Inside or on the edge of the triangle abc of the given winding.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c, float orientation) {
  return cross(b - a, p - a) * orientation >= 0 && cross(c - b, p - b) * orientation >= 0 &&
         cross(a - c, p - c) * orientation >= 0;
}

}  // namespace

int circleSegments(float screenRadius) {
  if (!(screenRadius > 0)) return 0;
  // The chord may fall this many pixels inside the true circle.
  constexpr float kError = 0.25f;
  if (screenRadius <= 2 * kError) return 8;
  float halfStep = std::acos(1 - kError / screenRadius);
  return clampValue(static_cast<int>(std::ceil(kPi / halfStep)), 8, 256);
}

void DrawList::clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

int DrawList::beginBatch(TextureRef texture) {
  if (batches_.empty() || batches_.back().texture != texture) {
    DrawBatch batch;
    batch.texture = texture;
    batch.firstVertex = static_cast<int>(vertices_.size());
    batch.firstIndex = static_cast<int>(indices_.size());
    batches_.push_back(batch);
  }
  return batches_.back().vertexCount;
}

void DrawList::addVertex(Vec2 position, Color color, Vec2 uv) {
  vertices_.push_back({position, color, uv});
  ++batches_.back().vertexCount;
}

void DrawList::addTriangle(int a, int b, int c) {
  // Strokes meet in slivers of zero area. They draw nothing, and the software rasteriser
  // mistakes such a sliver and its neighbour for a rectangle, so they are left out.
  const DrawVertex* base = vertices_.data() + batches_.back().firstVertex;
  Vec2 pa = base[a].position, pb = base[b].position, pc = base[c].position;
  if (std::fabs(cross(pb - pa, pc - pa)) < 1e-6f) return;
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
  batches_.back().indexCount += 3;
}

// ---------------------------------------------------------------------------------------------
// Filled shapes

// A long slanted edge makes triangles with large bounding boxes (its fringe, and the slices or ears
// along it), all of whose pixels a software rasteriser visits. Cut into pieces whose boxes stay small,
// it costs a few more triangles instead.
void DrawList::splitSlantedEdges(std::span<const Vec2> points, std::span<const Color> colors) {
  constexpr float kMaxBox = 512;  // pixels, about what a triangle costs to set up
  bool perPoint = colors.size() == points.size() && colors.size() > 1;
  split_.clear();
  splitColors_.clear();
  for (size_t i = 0, n = points.size(); i < n; ++i) {
    Vec2 a = points[i], b = points[(i + 1) % n];
    Color ca = perPoint ? colors[i] : colors[0], cb = perPoint ? colors[(i + 1) % n] : colors[0];
    float box = std::fabs((b.x - a.x) * (b.y - a.y));
    int pieces = box > kMaxBox ? static_cast<int>(std::ceil(std::sqrt(box / kMaxBox))) : 1;
    for (int k = 0; k < pieces; ++k) {
      float t = static_cast<float>(k) / static_cast<float>(pieces);
      split_.push_back(a + (b - a) * t);
      if (perPoint) splitColors_.push_back(lerpColor(ca, cb, t));
    }
  }
  if (!perPoint) splitColors_.assign(colors.begin(), colors.begin() + 1);
}

void DrawList::fillOutline(std::span<const Vec2> rawPoints, std::span<const Color> rawColors, bool convex) {
  if (rawPoints.size() < 3 || rawColors.empty()) return;
  splitSlantedEdges(rawPoints, rawColors);
  std::span<const Vec2> points = split_;
  std::span<const Color> colors = splitColors_;
  size_t n = points.size();
  float area = signedArea(points);
  if (!(std::fabs(area) > 1e-6f)) return;  // also drops NaN outlines
  float orientation = area > 0 ? 1.0f : -1.0f;
  if (!convex) convex = isConvex(points, orientation);
  auto colorAt = [&](size_t i) { return colors.size() == 1 ? colors[0] : colors[i]; };

  int base = beginBatch({});
  if (!feather_) {
    for (size_t i = 0; i < n; ++i) addVertex(points[i], colorAt(i));
  } else {
    // Each point moves half the fringe in and half out along its miter, like an outline of
    // width one pixel centred on the edge.
    normals_.resize(n);
    for (size_t i = 0; i < n; ++i) {
      Vec2 e0 = (points[i] - points[(i + n - 1) % n]).normalized();
      Vec2 e1 = (points[(i + 1) % n] - points[i]).normalized();
      Vec2 outward = (Vec2{e0.y, -e0.x} + Vec2{e1.y, -e1.x}) * (0.5f * orientation);
      float len2 = outward.sqrLength();
      // 1 / cos of the half angle, so the offset edge stays parallel; capped for spikes.
      if (len2 > 1e-6f) outward *= std::fmin(1.0f / len2, 4.0f);
      normals_[i] = outward * (0.5f * kFringe);
    }
    for (size_t i = 0; i < n; ++i) addVertex(points[i] - normals_[i], colorAt(i));
    for (size_t i = 0; i < n; ++i) addVertex(points[i] + normals_[i], colorAt(i).withAlpha(0));
    for (size_t i = 0; i < n; ++i) {
      int j = static_cast<int>((i + 1) % n), k = static_cast<int>(i), m = static_cast<int>(n);
      addTriangle(base + k, base + j, base + m + j);
      addTriangle(base + k, base + m + j, base + m + k);
    }
  }

  if (convex) {
    sweepConvex(points, base);
  } else {
    triangulateConcave(points, orientation, base);
  }
}

// A fan from one corner makes triangles as large as the shape, and a software rasteriser visits every
// pixel of each one's bounding box. Sweeping from the leftmost point to the rightmost along both sides
// at once cuts the shape into narrow upright slices instead.
void DrawList::sweepConvex(std::span<const Vec2> points, int base) {
  size_t n = points.size();
  size_t start = 0;
  for (size_t i = 1; i < n; ++i)
    if (points[i].x < points[start].x) start = i;
  // The ends of the slices so far, along and against the outline, from the first slice at the start.
  size_t ahead = (start + 1) % n, behind = (start + n - 1) % n;
  addTriangle(base + static_cast<int>(behind), base + static_cast<int>(start), base + static_cast<int>(ahead));
  for (size_t k = 1; k + 2 < n; ++k) {
    size_t next = (ahead + 1) % n, previous = (behind + n - 1) % n;
    if (points[next].x <= points[previous].x) {
      addTriangle(base + static_cast<int>(behind), base + static_cast<int>(ahead), base + static_cast<int>(next));
      ahead = next;
    } else {
      addTriangle(base + static_cast<int>(previous), base + static_cast<int>(behind), base + static_cast<int>(ahead));
      behind = previous;
    }
  }
}

// Ear clipping: cuts off corners that hold no other point until one triangle is left.
void DrawList::triangulateConcave(std::span<const Vec2> points, float orientation, int base) {
  int n = static_cast<int>(points.size());
  remaining_.resize(points.size());
  for (int i = 0; i < n; ++i) remaining_[static_cast<size_t>(i)] = i;

  while (remaining_.size() > 3) {
    size_t m = remaining_.size();
    size_t ear = m;
    float flattest = INFINITY;
    size_t flattestAt = 0;
    for (size_t k = 0; k < m && ear == m; ++k) {
      int ia = remaining_[(k + m - 1) % m], ib = remaining_[k], ic = remaining_[(k + 1) % m];
      Vec2 a = points[static_cast<size_t>(ia)], b = points[static_cast<size_t>(ib)], c = points[static_cast<size_t>(ic)];
      float turn = cross(b - a, c - b) * orientation;
      if (std::fabs(turn) < flattest) {
        flattest = std::fabs(turn);
        flattestAt = k;
      }
      if (turn <= 0) continue;
      bool empty = true;
      for (size_t q = 0; q < m && empty; ++q) {
        Vec2 p = points[static_cast<size_t>(remaining_[q])];
        if (p == a || p == b || p == c) continue;
        if (inTriangle(p, a, b, c, orientation)) empty = false;
      }
      if (empty) ear = k;
    }
    // No ear: the outline crosses itself. Cut the flattest corner so the loop still ends.
    if (ear == m) ear = flattestAt;
    addTriangle(base + remaining_[(ear + m - 1) % m], base + remaining_[ear], base + remaining_[(ear + 1) % m]);
    remaining_.erase(remaining_.begin() + static_cast<std::ptrdiff_t>(ear));
  }
  addTriangle(base + remaining_[0], base + remaining_[1], base + remaining_[2]);
}

namespace {

// Drops repeated points (and a last point equal to the first), keeping colours in step when
// there is one per point.
void compact(std::vector<Vec2>& points, std::vector<Color>& colors) {
  bool perPoint = colors.size() == points.size() && colors.size() > 1;
  size_t out = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    if (out > 0 && (points[i] - points[out - 1]).sqrLength() < kSamePoint * kSamePoint) continue;
    points[out] = points[i];
    if (perPoint) colors[out] = colors[i];
    ++out;
  }
  while (out > 1 && (points[out - 1] - points[0]).sqrLength() < kSamePoint * kSamePoint) --out;
  points.resize(out);
  if (perPoint) colors.resize(out);
}

}  // namespace

void DrawList::appendArc(const Affine2& xf, Vec2 center, Vec2 radii, float fromDeg, float toDeg, int segments) {
  for (int s = 0; s <= segments; ++s) {
    float r = (fromDeg + (toDeg - fromDeg) * static_cast<float>(s) / static_cast<float>(segments)) / kDegPerRad;
    outline_.push_back(xf.apply(center + Vec2{radii.x * std::cos(r), radii.y * std::sin(r)}));
  }
}

void DrawList::rect(const Affine2& xf, Vec2 center, Vec2 size, Color color) {
  Vec2 h = size * 0.5f;
  outline_.clear();
  outline_.push_back(xf.apply(center + Vec2{-h.x, -h.y}));
  outline_.push_back(xf.apply(center + Vec2{h.x, -h.y}));
  outline_.push_back(xf.apply(center + Vec2{h.x, h.y}));
  outline_.push_back(xf.apply(center + Vec2{-h.x, h.y}));
  outlineColors_.assign(1, color);
  compact(outline_, outlineColors_);
  fillOutline(outline_, outlineColors_, true);
}

void DrawList::roundedRect(const Affine2& xf, Vec2 center, Vec2 size, float radius, Color color) {
  Vec2 h = size * 0.5f;
  float r = clampValue(radius, 0.0f, std::fmin(std::fabs(h.x), std::fabs(h.y)));
  float screenRadius = r * xf.maxScale();
  if (!(screenRadius >= 0.5f)) {
    rect(xf, center, size, color);
    return;
  }
  int segments = std::max(2, circleSegments(screenRadius) / 4);
  Vec2 in{std::fabs(h.x) - r, std::fabs(h.y) - r};
  outline_.clear();
  appendArc(xf, center + Vec2{in.x, -in.y}, {r, r}, -90, 0, segments);
  appendArc(xf, center + Vec2{in.x, in.y}, {r, r}, 0, 90, segments);
  appendArc(xf, center + Vec2{-in.x, in.y}, {r, r}, 90, 180, segments);
  appendArc(xf, center + Vec2{-in.x, -in.y}, {r, r}, 180, 270, segments);
  outlineColors_.assign(1, color);
  compact(outline_, outlineColors_);
  fillOutline(outline_, outlineColors_, true);
}

void DrawList::circle(const Affine2& xf, Vec2 center, float radius, Color color) {
  ellipse(xf, center, {radius, radius}, color);
}

void DrawList::ellipse(const Affine2& xf, Vec2 center, Vec2 radii, Color color) {
  int segments = circleSegments(std::fmax(std::fabs(radii.x), std::fabs(radii.y)) * xf.maxScale());
  if (segments == 0) return;
  outline_.clear();
  appendArc(xf, center, radii, 0, 360, segments);
  outlineColors_.assign(1, color);
  compact(outline_, outlineColors_);
  fillOutline(outline_, outlineColors_, true);
}

void DrawList::capsule(const Affine2& xf, Vec2 a, Vec2 b, float radius, Color color) {
  Vec2 d = b - a;
  if (d.sqrLength() < 1e-12f) {
    circle(xf, a, radius, color);
    return;
  }
  int segments = std::max(2, circleSegments(std::fabs(radius) * xf.maxScale()) / 2);
  if (segments == 2 && !(std::fabs(radius) > 0)) return;
  float angle = atan2Deg(d.y, d.x);
  outline_.clear();
  appendArc(xf, b, {radius, radius}, angle - 90, angle + 90, segments);
  appendArc(xf, a, {radius, radius}, angle + 90, angle + 270, segments);
  outlineColors_.assign(1, color);
  compact(outline_, outlineColors_);
  fillOutline(outline_, outlineColors_, true);
}

void DrawList::polygon(const Affine2& xf, std::span<const Vec2> points, Color color) {
  outline_.clear();
  for (Vec2 p : points) outline_.push_back(xf.apply(p));
  outlineColors_.assign(1, color);
  compact(outline_, outlineColors_);
  fillOutline(outline_, outlineColors_, false);
}

void DrawList::ridgeOutline(const Affine2& xf, std::span<const Vec2> top, float bottom, Color color) {
  outline_.clear();
  outline_.push_back(xf.apply({top.back().x, bottom}));
  outline_.push_back(xf.apply({top.front().x, bottom}));
  for (Vec2 p : top) outline_.push_back(xf.apply(p));
  outlineColors_.assign(1, color);
  compact(outline_, outlineColors_);
  fillOutline(outline_, outlineColors_, false);
}

void DrawList::ridge(const Affine2& xf, std::span<const Vec2> top, float bottom, Color color) {
  if (top.size() < 2) return;
  bool upright = xf.b == 0 && xf.c == 0 && xf.a > 0 && xf.d > 0;
  if (!upright) return ridgeOutline(xf, top, bottom, color);
  outline_.clear();
  for (Vec2 p : top)
    if (outline_.empty() || (xf.apply(p) - outline_.back()).sqrLength() >= kSamePoint * kSamePoint) outline_.push_back(xf.apply(p));
  size_t n = outline_.size();
  float base = xf.apply({0, bottom}).y;
  // The fringe straddles the top line, as round a polygon: the fill's top runs half a pixel inside.
  normals_.assign(n, Vec2{});
  if (feather_) {
    for (size_t i = 0; i < n; ++i) {
      Vec2 before = i > 0 ? perpLeft((outline_[i] - outline_[i - 1]).normalized()) : Vec2{};
      Vec2 after = i + 1 < n ? perpLeft((outline_[i + 1] - outline_[i]).normalized()) : Vec2{};
      Vec2 up = i > 0 && i + 1 < n ? (before + after) * 0.5f : before + after;
      float len2 = up.sqrLength();
      if (len2 > 1e-6f) up *= std::fmin(1.0f / len2, 4.0f);
      normals_[i] = up * (0.5f * kFringe);
    }
  }
  for (size_t i = 0; i < n; ++i) {
    Vec2 inner = outline_[i] - normals_[i];
    bool rises = i == 0 || inner.x > outline_[i - 1].x - normals_[i - 1].x;
    if (!rises || !(inner.y > base)) return ridgeOutline(xf, top, bottom, color);  // folds over or hangs down
  }

  // The columns' shared edges lie on whole pixels, where SDL's rasteriser moves corners to (left and
  // up), so a rectangle filled as such meets the triangles beside and above it without a seam. The
  // fringe starts from the same points.
  auto columnTop = [&](size_t i) {
    Vec2 p = outline_[i] - normals_[i];
    return Vec2{std::floor(p.x), p.y};
  };
  int first = beginBatch({});
  if (feather_) {
    for (size_t i = 0; i < n; ++i) {
      addVertex(columnTop(i), color);
      addVertex(columnTop(i) + normals_[i] * 2, color.withAlpha(0));
    }
    for (int i = 0; i + 1 < static_cast<int>(n); ++i) {
      int k = first + 2 * i;
      addTriangle(k, k + 2, k + 3);
      addTriangle(k, k + 3, k + 1);
    }
  }
  // Each column: an upright rectangle up to its lower corner, and the triangle above it.
  for (size_t i = 0; i + 1 < n; ++i) {
    Vec2 a = columnTop(i), b = columnTop(i + 1);
    if (a.x == b.x) continue;
    float low = std::ceil(std::fmin(a.y, b.y));
    int k = beginBatch({});
    addVertex({a.x, base}, color);
    addVertex({b.x, base}, color);
    addVertex({b.x, low}, color);
    addVertex({a.x, low}, color);
    addTriangle(k, k + 1, k + 2);
    addTriangle(k, k + 2, k + 3);
    addVertex(a, color);
    addVertex(b, color);
    addTriangle(k + 3, k + 2, a.y > b.y ? k + 4 : k + 5);
  }
}

void DrawList::star(const Affine2& xf, Vec2 center, int points, float outerRadius, float innerRadius, Color color,
                    float rotation) {
  if (points < 2) return;
  outline_.clear();
  for (int k = 0; k < 2 * points; ++k) {
    float r = k % 2 == 0 ? outerRadius : innerRadius;
    float a = (90 + rotation + 180.0f * static_cast<float>(k) / static_cast<float>(points)) / kDegPerRad;
    outline_.push_back(xf.apply(center + Vec2{r * std::cos(a), r * std::sin(a)}));
  }
  outlineColors_.assign(1, color);
  compact(outline_, outlineColors_);
  fillOutline(outline_, outlineColors_, false);
}

void DrawList::gradientQuad(const Affine2& xf, Vec2 center, Vec2 size, const QuadColors& colors) {
  Vec2 h = size * 0.5f;
  outline_.clear();
  outline_.push_back(xf.apply(center + Vec2{-h.x, -h.y}));
  outline_.push_back(xf.apply(center + Vec2{h.x, -h.y}));
  outline_.push_back(xf.apply(center + Vec2{h.x, h.y}));
  outline_.push_back(xf.apply(center + Vec2{-h.x, h.y}));
  outlineColors_.assign({colors.bottomLeft, colors.bottomRight, colors.topRight, colors.topLeft});
  compact(outline_, outlineColors_);
  if (outline_.size() != outlineColors_.size()) return;  // collapsed to a line
  fillOutline(outline_, outlineColors_, true);
}

// ---------------------------------------------------------------------------------------------
// Strokes

void DrawList::ring(const Affine2& xf, Vec2 center, float radius, float thickness, Color color) {
  int segments = circleSegments((std::fabs(radius) + std::fabs(thickness) * 0.5f) * xf.maxScale());
  if (segments == 0 || !(thickness > 0)) return;
  outline_.clear();
  appendArc(xf, center, {radius, radius}, 0, 360, segments);
  outlineColors_.assign(1, color);
  compact(outline_, outlineColors_);
  size_t n = outline_.size();
  if (n < 3) return;
  halfWidths_.assign(n, thickness * 0.5f * xf.uniformScale());
  outlineColors_.assign(n, color);
  strokeOutline(outline_, halfWidths_, outlineColors_, LineJoin::Miter, true);
}

void DrawList::line(const Affine2& xf, Vec2 a, Vec2 b, float width, Color color) {
  Vec2 points[2] = {a, b};
  LineStyle style;
  style.startWidth = style.endWidth = width;
  style.startColor = style.endColor = color;
  lineStrip(xf, points, style);
}

void DrawList::lineStrip(const Affine2& xf, std::span<const Vec2> points, const LineStyle& style) {
  outline_.clear();
  for (Vec2 p : points) {
    Vec2 q = xf.apply(p);
    if (!isFinite(q)) return;
    if (!outline_.empty() && (q - outline_.back()).sqrLength() < kSamePoint * kSamePoint) continue;
    outline_.push_back(q);
  }
  if (style.closed) {
    while (outline_.size() > 1 && (outline_.back() - outline_.front()).sqrLength() < kSamePoint * kSamePoint)
      outline_.pop_back();
  }
  size_t n = outline_.size();
  if (n < 2) return;
  bool closed = style.closed && n >= 3;

  float total = 0;
  size_t segments = closed ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) total += distance(outline_[i], outline_[(i + 1) % n]);

  float scale = xf.uniformScale();
  halfWidths_.resize(n);
  outlineColors_.resize(n);
  float along = 0;
  for (size_t i = 0; i < n; ++i) {
    float t = total > 0 ? along / total : 0;
    float width = style.startWidth + (style.endWidth - style.startWidth) * t;
    halfWidths_[i] = std::fmax(width, 0.0f) * scale * 0.5f;
    outlineColors_[i] = lerpColor(style.startColor, style.endColor, t);
    if (i + 1 < n) along += distance(outline_[i], outline_[i + 1]);
  }
  strokeOutline(outline_, halfWidths_, outlineColors_, style.join, closed);
}

void DrawList::strokeOutline(std::span<const Vec2> points, std::span<const float> halfWidths,
                             std::span<const Color> colors, LineJoin join, bool closed) {
  size_t n = points.size();
  sections_.clear();
  auto add = [&](size_t i, Vec2 left, Vec2 right) {
    sections_.push_back({points[i], left, right, halfWidths[i], colors[i]});
  };
  auto segment = [&](size_t i) { return points[(i + 1) % n] - points[i]; };

  // A square end, or a half circle from the tip round to the sides.
  auto addCap = [&](size_t i, Vec2 d, bool start) {
    Vec2 side = perpLeft(d);
    if (join == LineJoin::Miter) {
      add(i, side, -side);
      return;
    }
    int steps = std::max(2, circleSegments(halfWidths[i]) / 4);
    Vec2 outward = start ? -d : d;
    for (int s = 0; s <= steps; ++s) {
      float f = static_cast<float>(s) / static_cast<float>(steps);
      float phi = 0.5f * kPi * (start ? 1 - f : f);
      float c = std::cos(phi), sn = std::sin(phi);
      add(i, side * c + outward * sn, -side * c + outward * sn);
    }
  };

  auto addJoin = [&](size_t i, Vec2 in, Vec2 out) {
    float len0 = in.length(), len1 = out.length();
    Vec2 d0 = in / len0, d1 = out / len1;
    Vec2 n0 = perpLeft(d0), n1 = perpLeft(d1);
    float turn = cross(d0, d1), along = dot(d0, d1);
    if (std::fabs(turn) < 1e-4f && along > 0) {
      add(i, n1, -n1);
      return;
    }
    bool leftTurn = turn >= 0;
    Vec2 mid = n0 + n1;
    float midLen = mid.length();
    Vec2 bisector = midLen > 1e-4f ? mid / midLen : -d0;
    float cosHalf = dot(bisector, n1);
    float miter = cosHalf > 1e-4f ? 1 / cosHalf : 1e4f;
    // The inside edges meet at the miter point, but never past the far end of either segment.
    float hw = std::fmax(halfWidths[i], 1e-3f);
    float shorter = std::fmin(len0, len1) / hw;
    float innerLength = std::fmin(miter, std::sqrt(1 + shorter * shorter));
    Vec2 inner = (leftTurn ? bisector : -bisector) * innerLength;

    if (join == LineJoin::Miter && miter <= kMiterLimit) {
      Vec2 outer = (leftTurn ? -bisector : bisector) * miter;
      if (leftTurn) add(i, inner, outer);
      else add(i, outer, inner);
      return;
    }
    // Round joins fan the outside edge round the point from one segment's side to the next; a
    // miter too sharp to draw is cut off the same way in one step. The fan's inside edge sits on
    // the point itself (a zero offset), so the whole wedge is covered however sharp the turn.
    float angle = std::atan2(turn, along);
    if (leftTurn && angle < 0) angle = -angle;  // a full reversal counts as a left turn
    int steps = 1;
    if (join == LineJoin::Round) {
      float fraction = std::fabs(angle) / (2 * kPi);
      steps = std::max(1, static_cast<int>(std::ceil(fraction * static_cast<float>(circleSegments(halfWidths[i])))));
    }
    const Vec2 centre{};
    if (leftTurn) add(i, inner, -n0);
    else add(i, n0, inner);
    for (int s = 0; s <= steps; ++s) {
      Vec2 side = rotateRadians(n0, angle * static_cast<float>(s) / static_cast<float>(steps));
      if (leftTurn) add(i, centre, -side);
      else add(i, side, centre);
    }
    if (leftTurn) add(i, inner, -n1);
    else add(i, n1, inner);
  };

  if (closed) {
    for (size_t i = 0; i < n; ++i) addJoin(i, segment((i + n - 1) % n), segment(i));
  } else {
    addCap(0, segment(0).normalized(), true);
    for (size_t i = 1; i + 1 < n; ++i) addJoin(i, segment(i - 1), segment(i));
    addCap(n - 1, segment(n - 2).normalized(), false);
  }
  emitSections(closed);
}

void DrawList::emitSections(bool closed) {
  size_t m = sections_.size();
  if (m < 2) return;
  int base = beginBatch({});
  int per = feather_ ? 4 : 2;
  for (const Section& s : sections_) {
    if (!feather_) {
      addVertex(s.center + s.left * s.halfWidth, s.color);
      addVertex(s.center + s.right * s.halfWidth, s.color);
      continue;
    }
    // The solid core stops half a pixel short of the edge and the fringe fades out a pixel
    // further. Lines thinner than a pixel keep the pixel and fade instead.
    float core = std::fmax(s.halfWidth - 0.5f * kFringe, 0.0f);
    float outer = core + kFringe;
    Color solid = s.color;
    if (s.halfWidth < 0.5f * kFringe) solid.a *= s.halfWidth * 2 / kFringe;
    Color clear = s.color.withAlpha(0);
    addVertex(s.center + s.left * outer, clear);
    addVertex(s.center + s.left * core, solid);
    addVertex(s.center + s.right * core, solid);
    addVertex(s.center + s.right * outer, clear);
  }
  size_t quads = closed ? m : m - 1;
  for (size_t k = 0; k < quads; ++k) {
    int a = base + static_cast<int>(k) * per, b = base + static_cast<int>((k + 1) % m) * per;
    for (int lane = 0; lane + 1 < per; ++lane) {
      addTriangle(a + lane, a + lane + 1, b + lane + 1);
      addTriangle(a + lane, b + lane + 1, b + lane);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Text and raw triangles

void DrawList::text(std::string_view str, Vec2 position, float pixelHeight, Color color, TextAlign align,
                    float rotation, TextStyle style) {
  if (!textCache_ || str.empty() || !(pixelHeight > 0) || !isFinite(position)) return;
  TextImage image = textCache_->image(str, pixelHeight, style);
  if (!image.texture) return;
  Vec2 size = image.size;
  Vec2 corner{align.horizontal == HAlign::Left ? 0 : align.horizontal == HAlign::Center ? -size.x * 0.5f : -size.x,
              align.vertical == VAlign::Bottom ? 0 : align.vertical == VAlign::Middle ? -size.y * 0.5f : -size.y};
  Affine2 place = Affine2::translation(position) * Affine2::rotation(rotation);
  if (rotation == 0) {
    // Unturned text lands on whole pixels so the glyphs stay sharp.
    Vec2 at = position + corner;
    place = Affine2::translation(Vec2{std::round(at.x), std::round(at.y)} - corner);
  }
  // Large text goes out as a grid of tiles: SDL's software rasteriser overflows on a textured triangle
  // of large area (a title at 4K crashed it), and small tiles cost nothing elsewhere.
  constexpr float kTile = 128;
  int columns = std::max(1, static_cast<int>(std::ceil(size.x / kTile)));
  int rows = std::max(1, static_cast<int>(std::ceil(size.y / kTile)));
  int base = beginBatch(image.texture);
  for (int j = 0; j <= rows; ++j)
    for (int i = 0; i <= columns; ++i) {
      Vec2 local{std::min(static_cast<float>(i) * kTile, size.x), std::min(static_cast<float>(j) * kTile, size.y)};
      addVertex(place.apply(corner + local), color, {local.x / size.x, 1 - local.y / size.y});
    }
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i) {
      int a = base + j * (columns + 1) + i;
      int b = a + columns + 1;
      addTriangle(a, a + 1, b + 1);
      addTriangle(a, b + 1, b);
    }
}

void DrawList::text(const Affine2& xf, std::string_view str, Vec2 position, float pixelHeight, Color color,
                    TextAlign align, float rotation, TextStyle style) {
  float turn = atan2Deg(xf.b, xf.a);
  text(str, xf.apply(position), pixelHeight * xf.uniformScale(), color, align, rotation + turn, style);
}

void DrawList::triangles(std::span<const DrawVertex> vertices, std::span<const int> indices, TextureRef texture) {
  if (vertices.empty() || indices.size() < 3) return;
  int base = beginBatch(texture);
  for (const DrawVertex& v : vertices) {
    vertices_.push_back(v);
    ++batches_.back().vertexCount;
  }
  int count = static_cast<int>(vertices.size());
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (indices[i] < 0 || indices[i] >= count || indices[i + 1] < 0 || indices[i + 1] >= count ||
        indices[i + 2] < 0 || indices[i + 2] >= count)
      continue;  // a bad index would read past the list
    addTriangle(base + indices[i], base + indices[i + 1], base + indices[i + 2]);
  }
}

}  // namespace qv
