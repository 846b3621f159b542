#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <cmath>

#include <map>
#include <vector>

namespace qv {
namespace {

// Total area of the list's triangles, each counted positive.
float coveredArea(const DrawList& list) {
  float area = 0;
  auto vertices = list.vertices();
  auto indices = list.indices();
  for (const DrawBatch& batch : list.batches()) {
    for (int i = 0; i < batch.indexCount; i += 3) {
      const int* tri = &indices[static_cast<size_t>(batch.firstIndex + i)];
      Vec2 a = vertices[static_cast<size_t>(batch.firstVertex + tri[0])].position;
      Vec2 b = vertices[static_cast<size_t>(batch.firstVertex + tri[1])].position;
      Vec2 c = vertices[static_cast<size_t>(batch.firstVertex + tri[2])].position;
      area += std::fabs(cross(b - a, c - a)) * 0.5f;
    }
  }
  return area;
}

constexpr Vec2 kRidgeTop[] = {{0, 10}, {10, 20}, {20, 5}, {30, 15}};

DrawList hardEdged() {
  DrawList list;
  list.setFeather(false);
  return list;
}

TEST(Affine2Test, ComposesAppliesAndInverts) {
  Affine2 place = Affine2::trs({10, 20}, 90, {2, 3});
  Vec2 p = place.apply({1, 1});  // scaled to (2, 3), turned to (-3, 2), moved
  EXPECT_NEAR(p.x, 7, 1e-4f);
  EXPECT_NEAR(p.y, 22, 1e-4f);
  Vec2 back = place.inverse().apply(p);
  EXPECT_NEAR(back.x, 1, 1e-4f);
  EXPECT_NEAR(back.y, 1, 1e-4f);
  Affine2 camera = Affine2::scaling(0.5f) * Affine2::translation({-10, 0});
  Vec2 q = (camera * place).apply({1, 1});
  EXPECT_NEAR(q.x, -1.5f, 1e-4f);
  EXPECT_NEAR(q.y, 11, 1e-4f);
  EXPECT_TRUE(Affine2::scaling({-1, 1}).flips());
}

// Ear clipping must tile every simple polygon exactly, concave or not, in either winding.
TEST(DrawListTest, PolygonsAreTiledExactly) {
  struct Case {
    const char* name;
    std::vector<Vec2> points;
    float area;
  };
  std::vector<Case> cases = {
      {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 100},
      {"L shape", {{0, 0}, {20, 0}, {20, 5}, {5, 5}, {5, 20}, {0, 20}}, 175},
      {"comb", {{0, 0}, {30, 0}, {30, 10}, {25, 10}, {25, 3}, {20, 3}, {20, 10}, {10, 10}, {10, 3}, {5, 3}, {5, 10}, {0, 10}},
       300 - 2 * 35},
      {"arrow", {{0, 4}, {12, 4}, {12, 0}, {20, 6}, {12, 12}, {12, 8}, {0, 8}}, 48 + 48},
      {"with a collinear point", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, 100},
  };
  for (const Case& c : cases) {
    for (bool reversed : {false, true}) {
      std::vector<Vec2> points = c.points;
      if (reversed) std::reverse(points.begin(), points.end());
      DrawList list = hardEdged();
      list.polygon(Affine2::identity(), points, Color{});
      EXPECT_NEAR(coveredArea(list), c.area, 1e-3f) << c.name << (reversed ? " reversed" : "");
      EXPECT_LE(list.triangleCount(), static_cast<int>(points.size()) - 2) << c.name;
    }
  }
}

TEST(DrawListTest, ShapesCoverTheirArea) {
  struct Case {
    const char* name;
    void (*draw)(DrawList&);
    float area, tolerance;
  };
  Case cases[] = {
      {"rect through a scale", [](DrawList& l) { l.rect(Affine2::scaling(2), {0, 0}, {10, 5}, {}); }, 200, 1e-3f},
      {"circle", [](DrawList& l) { l.circle(Affine2::identity(), {5, 5}, 50, {}); }, kPi * 2500, 80},
      {"ellipse", [](DrawList& l) { l.ellipse(Affine2::identity(), {0, 0}, {40, 10}, {}); }, kPi * 400, 15},
      {"rounded rect", [](DrawList& l) { l.roundedRect(Affine2::identity(), {0, 0}, {100, 40}, 10, {}); },
       100 * 40 - (4 - kPi) * 100, 20},
      {"capsule", [](DrawList& l) { l.capsule(Affine2::identity(), {0, 0}, {100, 0}, 10, {}); }, 2000 + kPi * 100, 15},
      {"ring", [](DrawList& l) { l.ring(Affine2::identity(), {0, 0}, 50, 10, {}); }, kPi * (55 * 55 - 45 * 45), 30},
      {"star", [](DrawList& l) { l.star(Affine2::identity(), {0, 0}, 4, 10, 10, {}); }, 8 * 0.5f * 100 * std::sin(kPi / 4), 1e-2f},
      // Butt ends: a straight strip from width 2 to width 10 is a trapezoid.
      {"tapered line", [](DrawList& l) {
         Vec2 pts[] = {{0, 0}, {50, 0}, {100, 0}};
         l.lineStrip(Affine2::identity(), pts, LineStyle{2, 10, {}, {}, LineJoin::Miter, false});
       }, 600, 1e-2f},
      // A square outline with mitred corners: outer square less inner square.
      {"closed mitred square", [](DrawList& l) {
         Vec2 pts[] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
         l.lineStrip(Affine2::identity(), pts, LineStyle{4, 4, {}, {}, LineJoin::Miter, true});
       }, 44 * 44 - 36 * 36, 1e-1f},
      // Three trapezoids under the top line, however the ridge is placed.
      {"ridge", [](DrawList& l) { l.ridge(Affine2::identity(), kRidgeTop, 0, {}); }, 375, 1e-2f},
      {"turned ridge", [](DrawList& l) { l.ridge(Affine2::rotation(30), kRidgeTop, 0, {}); }, 375, 1e-2f},
      {"mirrored ridge", [](DrawList& l) { l.ridge(Affine2::scaling({-1, 1}), kRidgeTop, 0, {}); }, 375, 1e-2f},
      // Round ends add a half disc at each end.
      {"round capped line", [](DrawList& l) { 
         Vec2 pts[] = {{0, 0}, {100, 0}};
         l.lineStrip(Affine2::identity(), pts, LineStyle{20, 20, {}, {}, LineJoin::Round, false});
       }, 2000 + kPi * 100, 20},
  };
  for (const Case& c : cases) {
    DrawList list = hardEdged();
    c.draw(list);
    EXPECT_NEAR(coveredArea(list), c.area, c.tolerance) << c.name;
  }
}

TEST(DrawListTest, BendsAreFilledOutsideAndNotCountedTwiceInside) {
  // An L of two 50-long strokes, 10 wide, against one straight 100-long stroke. A mitre fills the
  // outer 5x5 corner exactly; a round join puts a quarter disc there instead.
  Vec2 bend[] = {{0, 0}, {50, 0}, {50, 50}};
  Vec2 straight[] = {{0, 0}, {100, 0}};
  auto area = [](std::span<const Vec2> pts, LineJoin join) {
    DrawList list = hardEdged();
    list.lineStrip(Affine2::identity(), pts, LineStyle{10, 10, {}, {}, join, false});
    return coveredArea(list);
  };
  EXPECT_NEAR(area(bend, LineJoin::Miter), 1000, 0.1f);
  EXPECT_NEAR(area(bend, LineJoin::Round) - area(straight, LineJoin::Round), kPi * 25 / 4 - 25, 1.0f);
}

TEST(DrawListTest, SharpRoundCornersLeaveNoGapAndNoOverlap) {
  // The outline of an equilateral triangle, 20 wide: the outer edge is the triangle grown by 10
  // with round corners, the inner edge the triangle shrunk by 10 towards its centre.
  float side = 200, hw = 10;
  float h = side * std::sqrt(3.0f) / 2, inradius = side / (2 * std::sqrt(3.0f));
  float area = side * h / 2;
  Vec2 triangle[] = {{0, 0}, {side, 0}, {side / 2, h}};
  float expected = area + 3 * side * hw + kPi * hw * hw - area * std::pow(1 - hw / inradius, 2.0f);
  for (bool reversed : {false, true}) {
    if (reversed) std::swap(triangle[0], triangle[2]);
    DrawList list = hardEdged();
    list.lineStrip(Affine2::identity(), triangle, LineStyle{2 * hw, 2 * hw, {}, {}, LineJoin::Round, true});
    EXPECT_NEAR(coveredArea(list), expected, 12) << (reversed ? "clockwise" : "counter-clockwise");
  }
}

TEST(DrawListTest, FeatherAddsAFadingFringe) {
  DrawList list;
  list.rect(Affine2::identity(), {0, 0}, {10, 10}, Color{1, 0, 0, 1});
  // The solid part shrinks half a pixel each side and a transparent ring sits half a pixel out.
  bool sawClear = false;
  for (const DrawVertex& v : list.vertices()) {
    float reach = std::fmax(std::fabs(v.position.x), std::fabs(v.position.y));
    if (v.color.a == 0) {
      sawClear = true;
      EXPECT_NEAR(reach, 5.5f, 1e-4f);
    } else {
      EXPECT_NEAR(reach, 4.5f, 1e-4f);
    }
  }
  EXPECT_TRUE(sawClear);
  EXPECT_NEAR(coveredArea(list), 11 * 11, 1e-3f);
}

TEST(DrawListTest, DegenerateShapesDrawNothing) {
  DrawList list;
  Vec2 line[] = {{0, 0}, {5, 5}, {10, 10}};
  Vec2 one[] = {{3, 3}};
  Vec2 nan[] = {{0, 0}, {NAN, 1}, {4, 4}};
  list.polygon(Affine2::identity(), line, {});
  list.lineStrip(Affine2::identity(), one, {});
  list.lineStrip(Affine2::identity(), nan, {});
  list.circle(Affine2::identity(), {0, 0}, 0, {});
  list.rect(Affine2::scaling(0), {0, 0}, {10, 10}, {});
  EXPECT_EQ(list.triangleCount(), 0);
}

TEST(DrawListTest, CircleSegmentsFollowTheRadiusOnScreen) {
  EXPECT_LT(circleSegments(3), circleSegments(30));
  EXPECT_LT(circleSegments(30), circleSegments(300));
  DrawList small = hardEdged(), zoomed = hardEdged();
  small.circle(Affine2::identity(), {0, 0}, 5, {});
  zoomed.circle(Affine2::scaling(40), {0, 0}, 5, {});
  EXPECT_GT(zoomed.triangleCount(), 2 * small.triangleCount());
}

// Hands out ids and remembers which are live, standing in for a renderer.
class FakeRasterizer : public TextRasterizer {
 public:
  TextureRef rasterize(std::string_view text, int size, TextStyle, int& width, int& height) override {
    width = static_cast<int>(text.size()) * size / 2;
    height = size;
    TextureRef ref{next++};
    live[ref.id] = std::string(text);
    return ref;
  }
  void release(TextureRef texture) override { live.erase(texture.id); }
  uint32_t next = 1;
  std::map<uint32_t, std::string> live;
};

TEST(TextCacheTest, ReusesEntriesAndEvictsTheLeastRecentlyUsedPastTheBudget) {
  FakeRasterizer raster;
  // Room for three "abcd" at 20 pixels (40x20 each) and a little more.
  TextCache cache(raster, 3 * 40 * 20 + 100);
  TextureRef a = cache.image("abcd", 20).texture;
  EXPECT_EQ(cache.image("abcd", 20).texture, a);
  cache.endFrame();
  EXPECT_NE(cache.image("abcd", 20, TextStyle::Bold).texture, a);
  EXPECT_NE(cache.image("abcd", 21).texture, a);
  cache.endFrame();
  EXPECT_EQ(raster.live.size(), 3u);

  cache.image("abcd", 21);
  cache.image("wxyz", 20);
  cache.endFrame();
  // Four entries over the budget: the least recently used goes, and only it.
  EXPECT_EQ(cache.entryCount(), 3);
  EXPECT_EQ(raster.live.count(a.id), 0u);
  EXPECT_EQ(raster.live.size(), 3u);

  // Entries used this frame survive even far over the budget.
  cache.setBudget(0);
  TextImage kept = cache.image("wxyz", 20);
  cache.endFrame();
  EXPECT_EQ(cache.entryCount(), 1);
  EXPECT_EQ(raster.live.count(kept.texture.id), 1u);
}

TEST(TextCacheTest, OddSizesRenderNearbyAndScaleToTheAskedHeight) {
  FakeRasterizer raster;
  TextCache cache(raster);
  TextImage exact = cache.image("go", 30);
  EXPECT_EQ(exact.size, (Vec2{30, 30}));
  TextImage zooming = cache.image("go", 61.37f);
  EXPECT_NEAR(zooming.size.y, 61.37f, 1e-3f);
  cache.image("go", 61.52f);
  cache.image("go", 61.9f);
  EXPECT_EQ(cache.entryCount(), 2);

  // A renderer that scales slowly gets every size at its nearest whole pixel, unscaled.
  TextCache whole(raster);
  whole.setWholeSizes(true);
  EXPECT_EQ(whole.image("go", 61.37f).size, (Vec2{61, 61}));
  EXPECT_EQ(whole.image("go", 61.52f).size, (Vec2{62, 62}));
  EXPECT_EQ(whole.image("go", 61.9f).size, (Vec2{62, 62}));
  EXPECT_EQ(whole.image("go", 0.2f).size, (Vec2{1, 1}));
  EXPECT_EQ(whole.entryCount(), 3);
}

TEST(DrawListTest, TextIsATexturedQuadInItsOwnBatch) {
  FakeRasterizer raster;
  TextCache cache(raster);
  DrawList list = hardEdged();
  list.setTextCache(&cache);
  list.rect(Affine2::identity(), {0, 0}, {4, 4}, {});
  list.text("ab", {100, 50}, 20, Color{}, {HAlign::Right, VAlign::Top});
  list.text("ab", {100, 20}, 20, Color{});
  list.rect(Affine2::identity(), {0, 0}, {4, 4}, {});
  ASSERT_EQ(list.batches().size(), 3u);  // shapes, both texts, shapes again
  EXPECT_FALSE(list.batches()[0].texture);
  EXPECT_TRUE(list.batches()[1].texture);
  EXPECT_EQ(list.batches()[1].indexCount, 12);
  // Right and top aligned: the box ends at the position.
  const DrawBatch& text = list.batches()[1];
  const DrawVertex* topRight = nullptr;
  for (int i = 0; i < text.vertexCount && !topRight; ++i)  // the first text's
    if (list.vertices()[static_cast<size_t>(text.firstVertex + i)].uv == Vec2{1, 0})
      topRight = &list.vertices()[static_cast<size_t>(text.firstVertex + i)];
  ASSERT_NE(topRight, nullptr);
  EXPECT_EQ(topRight->position, (Vec2{100, 50}));
}

// Large text is cut into tiles (the software rasteriser overflows on big textured triangles) that
// cover the box exactly, each with the matching part of the texture.
TEST(DrawListTest, LargeTextIsTiledOverItsWholeBox) {
  FakeRasterizer raster;
  TextCache cache(raster);
  DrawList list = hardEdged();
  list.setTextCache(&cache);
  list.text("QUORVANE", {0, 0}, 300, Color{});  // 1200 x 300 pixels
  ASSERT_EQ(list.batches().size(), 1u);
  const DrawBatch& text = list.batches()[0];
  EXPECT_GT(text.indexCount, 6);
  float area = 0;
  for (int t = 0; t < text.indexCount; t += 3) {
    Vec2 p[3];
    for (int k = 0; k < 3; ++k) {
      const DrawVertex& v = list.vertices()[static_cast<size_t>(list.indices()[static_cast<size_t>(text.firstIndex + t + k)])];
      p[k] = v.position;
      EXPECT_NEAR(v.uv.x, v.position.x / 1200, 1e-5);
      EXPECT_NEAR(v.uv.y, 1 - v.position.y / 300, 1e-5);
    }
    Vec2 e1 = p[1] - p[0], e2 = p[2] - p[0];
    float twice = std::abs(e1.x * e2.y - e1.y * e2.x);
    EXPECT_LE(twice / 2, 128 * 128 / 2 + 1.0f) << "no triangle larger than half a tile";
    area += twice / 2;
  }
  EXPECT_NEAR(area, 1200 * 300, 1);
}

}  // namespace
}  // namespace qv
