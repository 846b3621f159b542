// What a frame draws: triangles with a colour per vertex, in screen pixels (origin bottom left, y
// up), in the order they were added. Runs of triangles with the same texture share a batch.
//
// Shapes are given in their own local space with the transform that places them on screen, so a
// world-space shape drawn through the camera comes out right. Widths and radii are local too.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/render/affine.h"
#include "engine/render/text.h"

namespace qv {

struct DrawVertex {
  Vec2 position;
  Color color;
  Vec2 uv;  // texture coordinates, v down the texture; unused without a texture
};

struct DrawBatch {
  TextureRef texture;  // none: plain coloured triangles
  int firstVertex = 0, vertexCount = 0;
  int firstIndex = 0, indexCount = 0;  // indices count from firstVertex
};

enum class LineJoin { Miter, Round };  // miter ends are square, round ends are round

// A line strip's width and colour run from the start values at the first point to the end values
// at the last, by length along the strip.
struct LineStyle {
  float startWidth = 1, endWidth = 1;
  Color startColor, endColor;
  LineJoin join = LineJoin::Miter;
  bool closed = false;
};

// A gradient quad's corner colours, counter-clockwise from the bottom left.
struct QuadColors {
  Color bottomLeft, bottomRight, topRight, topLeft;
};

class DrawList {
 public:
  // Forgets the frame's triangles, keeping the memory.
  void clear();

  // A one-pixel fringe of transparent vertices round filled shapes and lines. On by default.
  void setFeather(bool on) { feather_ = on; }
  bool feather() const { return feather_; }

  // Where text() gets its textures; without one text draws nothing.
  void setTextCache(TextCache* cache) { textCache_ = cache; }
  TextCache* textCache() const { return textCache_; }

  void rect(const Affine2& xf, Vec2 center, Vec2 size, Color color);
  void roundedRect(const Affine2& xf, Vec2 center, Vec2 size, float radius, Color color);
  void circle(const Affine2& xf, Vec2 center, float radius, Color color);
  void ellipse(const Affine2& xf, Vec2 center, Vec2 radii, Color color);
  // An outline of the circle: the band is `thickness` wide, centred on the radius.
  void ring(const Affine2& xf, Vec2 center, float radius, float thickness, Color color);
  // A stadium: every point within `radius` of the segment a-b.
  void capsule(const Affine2& xf, Vec2 a, Vec2 b, float radius, Color color);
  // Any simple polygon, convex or not, in either winding.
  void polygon(const Affine2& xf, std::span<const Vec2> points, Color color);
  // Everything between a line `top` (points left to right) and a flat bottom at height `bottom`. Upright
  // on screen it is drawn as columns, which cost a software rasteriser no more than the area they fill.
  // Only the top line is feathered: the foot and sides of hills lie off screen.
  void ridge(const Affine2& xf, std::span<const Vec2> top, float bottom, Color color);
  // `points` tips, the first straight up from the centre before `rotation` degrees.
  void star(const Affine2& xf, Vec2 center, int points, float outerRadius, float innerRadius, Color color,
            float rotation = 0);
  void gradientQuad(const Affine2& xf, Vec2 center, Vec2 size, const QuadColors& colors);
  void lineStrip(const Affine2& xf, std::span<const Vec2> points, const LineStyle& style);
  void line(const Affine2& xf, Vec2 a, Vec2 b, float width, Color color);

  // Text at a screen position, `pixelHeight` the font size, turned `rotation` degrees about the position.
  void text(std::string_view text, Vec2 position, float pixelHeight, Color color, TextAlign align = {},
            float rotation = 0, TextStyle style = TextStyle::Regular);
  // The same in a shape's local space: the transform moves, turns and scales it.
  void text(const Affine2& xf, std::string_view text, Vec2 position, float pixelHeight, Color color,
            TextAlign align = {}, float rotation = 0, TextStyle style = TextStyle::Regular);

  // Raw triangles in screen pixels; indices count from the first of `vertices`.
  void triangles(std::span<const DrawVertex> vertices, std::span<const int> indices, TextureRef texture = {});

  std::span<const DrawVertex> vertices() const { return vertices_; }
  std::span<const int> indices() const { return indices_; }
  std::span<const DrawBatch> batches() const { return batches_; }
  int triangleCount() const { return static_cast<int>(indices_.size() / 3); }

 private:
  // One cross-section of a stroke: the centre, and where its left and right edges sit for a
  // half width of 1 (miters reach further). Consecutive sections are joined by quads.
  struct Section {
    Vec2 center, left, right;
    float halfWidth = 0;
    Color color;
  };

  // Starts or continues the batch for `texture`; returns the batch-relative index of the next vertex.
  int beginBatch(TextureRef texture);
  void addVertex(Vec2 position, Color color, Vec2 uv = {});
  void addTriangle(int a, int b, int c);

  // Fills a screen-space outline; colors holds one colour, or one per point.
  void fillOutline(std::span<const Vec2> points, std::span<const Color> colors, bool convex);
  // The ridge as an outline, for a transform that turns or mirrors it.
  void ridgeOutline(const Affine2& xf, std::span<const Vec2> top, float bottom, Color color);
  void splitSlantedEdges(std::span<const Vec2> points, std::span<const Color> colors);
  void sweepConvex(std::span<const Vec2> points, int base);
  void triangulateConcave(std::span<const Vec2> points, float orientation, int base);
  void strokeOutline(std::span<const Vec2> points, std::span<const float> halfWidths,
                     std::span<const Color> colors, LineJoin join, bool closed);
  void emitSections(bool closed);

  // Appends the outline of an ellipse arc, in screen space, to outline_.
  void appendArc(const Affine2& xf, Vec2 center, Vec2 radii, float fromDeg, float toDeg, int segments);

  std::vector<DrawVertex> vertices_;
  std::vector<int> indices_;
  std::vector<DrawBatch> batches_;
  TextCache* textCache_ = nullptr;
  bool feather_ = true;

  // Scratch space reused from shape to shape, so a frame allocates nothing once warm.
  std::vector<Vec2> outline_;
  std::vector<Color> outlineColors_;
  std::vector<float> halfWidths_;
  std::vector<Vec2> normals_;
  std::vector<int> remaining_;
  std::vector<Section> sections_;
  std::vector<Vec2> split_;
  std::vector<Color> splitColors_;
};

// How many segments a circle of this radius on screen needs to look round.
int circleSegments(float screenRadius);

}  // namespace qv
