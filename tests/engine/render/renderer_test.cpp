#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/render/picture.h"
#include "tests/engine/test_support.h"

namespace qv {
namespace {

constexpr Color kBackground{0.1f, 0.1f, 0.2f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

bool near(Color a, Color b, float tolerance = 0.02f) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
         std::fabs(a.b - b.b) <= tolerance && std::fabs(a.a - b.a) <= tolerance;
}

std::string describe(Color c) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.3f %.3f %.3f %.3f)", c.r, c.g, c.b, c.a);
  return text;
}

#define EXPECT_COLOR(actual, expected) \
  EXPECT_TRUE(near(actual, expected)) << describe(actual) << " vs " << describe(expected)

// Draws one list on a fresh 200x150 offscreen frame.
class OffscreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = createOffscreenRenderer({200, 150});
    ASSERT_NE(renderer, nullptr);
    list.setTextCache(renderer->textCache());
  }
  void drawFrame() {
    renderer->beginFrame(kBackground);
    renderer->submit(list);
    renderer->present();
  }
  Color at(int x, int y) { return renderer->readPixel(x, y); }

  std::unique_ptr<Renderer> renderer;
  DrawList list;
};

TEST_F(OffscreenTest, RectanglesFillInsideOnlyAndTurnWithTheirTransform) {
  list.rect(Affine2::identity(), {40, 40}, {40, 20}, kRed);
  // A 60x60 square at (140, 75) turned 45 degrees: a diamond reaching 42 pixels along the axes.
  list.rect(Affine2::trs({140, 75}, 45, {1, 1}), {0, 0}, {60, 60}, kGreen);
  drawFrame();

  EXPECT_COLOR(at(40, 40), kRed);
  EXPECT_COLOR(at(21, 31), kRed);
  EXPECT_COLOR(at(18, 40), kBackground);
  EXPECT_COLOR(at(40, 52), kBackground);

  EXPECT_COLOR(at(140 + 38, 75), kGreen);       // past the unturned square's side, inside the diamond
  EXPECT_COLOR(at(140 + 26, 75 + 26), kBackground);  // the unturned square's corner
  EXPECT_COLOR(at(140, 75 + 38), kGreen);
}

TEST_F(OffscreenTest, CircleCoversItsRadiusAndNoMore) {
  list.circle(Affine2::translation({100, 75}), {0, 0}, 30, kBlue);
  drawFrame();
  EXPECT_COLOR(at(100, 75), kBlue);
  EXPECT_COLOR(at(100 + 28, 75), kBlue);
  EXPECT_COLOR(at(100 + 32, 75), kBackground);
  EXPECT_COLOR(at(100 + 22, 75 + 22), kBackground);  // 31 pixels out along the diagonal
  EXPECT_COLOR(at(100 + 20, 75 + 20), kBlue);
}

TEST_F(OffscreenTest, LineStripRunsFromStartColourToEndColour) {
  Vec2 points[] = {{20, 75}, {100, 75}, {180, 75}};
  LineStyle style;
  style.startWidth = style.endWidth = 12;
  style.startColor = kRed;
  style.endColor = kBlue;
  list.lineStrip(Affine2::identity(), points, style);
  drawFrame();
  EXPECT_COLOR(at(21, 75), kRed);
  EXPECT_COLOR(at(178, 75), kBlue);
  Color middle = at(100, 75);
  EXPECT_NEAR(middle.r, 0.5f, 0.05f);
  EXPECT_NEAR(middle.b, 0.5f, 0.05f);
  EXPECT_COLOR(at(100, 75 + 8), kBackground);
}

TEST_F(OffscreenTest, RoundCornersOfAThickOutlineAreFilledOnScreen) {
  // The software rasteriser reads some pairs of triangles as rectangles; the fans at round
  // corners must still come out whole.
  Vec2 corners[] = {{40, 30}, {180, 45}, {80, 135}};
  Vec2 middle = (corners[0] + corners[1] + corners[2]) / 3;
  LineStyle style{24, 24, kGreen, kGreen, LineJoin::Round, true};
  for (bool feather : {false, true}) {
    list.clear();
    list.setFeather(feather);
    list.lineStrip(Affine2::identity(), corners, style);
    drawFrame();
    for (Vec2 c : corners) {
      Vec2 outside = c + (c - middle).normalized() * 9;  // in the rounded part, off both sides
      EXPECT_COLOR(at(static_cast<int>(outside.x), static_cast<int>(outside.y)), kGreen)
          << c.x << "," << c.y << (feather ? " feathered" : "");
    }
  }
}

TEST_F(OffscreenTest, FeatherBlendsTheEdgePixelAndCanBeSwitchedOff) {
  // The left edge runs through the centre of pixel column 50.
  const Color white{1, 1, 1, 1};
  for (bool feather : {true, false}) {
    list.clear();
    list.setFeather(feather);
    list.rect(Affine2::identity(), {75.5f, 75}, {50, 50}, white);
    drawFrame();
    Color edge = at(50, 75);
    if (feather) {
      EXPECT_GT(edge.r, 0.3f) << describe(edge);
      EXPECT_LT(edge.r, 0.8f) << describe(edge);
    } else {
      EXPECT_TRUE(near(edge, white) || near(edge, kBackground)) << describe(edge);
    }
    EXPECT_COLOR(at(51, 75), white);
    EXPECT_COLOR(at(48, 75), kBackground);
  }
}

TEST_F(OffscreenTest, ScreenshotIsWrittenWithTheOutputSizeAndYUp) {
  list.rect(Affine2::identity(), {100, 3}, {200, 6}, kRed);  // along the bottom edge, y = 0..6
  renderer->beginFrame(kBackground);
  renderer->submit(list);
  std::string path = (std::filesystem::temp_directory_path() / "qv_render_test_shot.png").string();
  ASSERT_TRUE(renderer->saveScreenshot(path));
  renderer->present();

  std::optional<Picture> image = loadPicture(path);
  std::remove(path.c_str());
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 200);
  EXPECT_EQ(image->height, 150);
  EXPECT_COLOR(image->pixelFromTop(100, 148), kRed);  // the file's last rows are the screen's bottom
  EXPECT_COLOR(image->pixelFromTop(100, 0), kBackground);
}

TEST(Picture, APictureWrittenReadsBackPixelForPixel) {
  Picture picture{3, 2, std::vector<uint32_t>(6, 0xff000000)};
  picture.setPixelFromTop(0, 0, {1, 0, 0, 1});
  picture.setPixelFromTop(2, 1, {0, 0.5f, 1, 1});
  picture.setPixelFromTop(5, 5, {1, 1, 1, 1});  // outside: ignored
  std::string path = (std::filesystem::temp_directory_path() / "qv_picture_test.png").string();
  ASSERT_TRUE(savePicture(picture, path));
  std::optional<Picture> back = loadPicture(path);
  std::remove(path.c_str());
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->argb, picture.argb);
  test::LogCapture log;
  EXPECT_FALSE(savePicture(picture, "/nonexistent-folder/x.png"));
  EXPECT_TRUE(log.contains("/nonexistent-folder/x.png"));
}

TEST_F(OffscreenTest, SameListGivesTheSamePixels) {
  Vec2 zigzag[] = {{10, 10}, {60, 120}, {110, 20}, {190, 140}};
  LineStyle style{3, 14, kRed, kGreen, LineJoin::Round, false};
  list.lineStrip(Affine2::identity(), zigzag, style);
  list.star(Affine2::translation({100, 75}), {0, 0}, 5, 40, 16, kBlue.withAlpha(0.5f), 10);
  std::vector<Color> first, second;
  for (std::vector<Color>* pass : {&first, &second}) {
    drawFrame();
    for (int y = 0; y < 150; y += 7)
      for (int x = 0; x < 200; x += 7) pass->push_back(at(x, y));
  }
  EXPECT_EQ(first, second);
}

// The whole frame, read back.
std::vector<Color> pixels(Renderer& renderer) {
  std::vector<Color> out;
  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 200; ++x) out.push_back(renderer.readPixel(x, y));
  return out;
}

int differing(const std::vector<Color>& a, const std::vector<Color>& b, float tolerance) {
  int count = 0;
  for (size_t i = 0; i < a.size(); ++i) count += !near(a[i], b[i], tolerance);
  return count;
}

// Opaque shapes skip blending and opaque rectangles become plain fills: the pixels must be those of
// the blended drawing they replace (the same shapes at an alpha of 254 / 255).
TEST_F(OffscreenTest, OpaqueShapesDrawTheSamePixelsAsBlendedOnes) {
  auto scene = [&](float alpha) {
    list.clear();
    list.circle(Affine2::translation({60, 60}), {0, 0}, 40, kBlue.withAlpha(0.5f));
    list.rect(Affine2::identity(), {70.3f, 50.6f}, {61.7f, 40.2f}, kRed.withAlpha(alpha));        // upright
    list.rect(Affine2::trs({150, 90}, 30, {1, 1}), {0, 0}, {50, 30}, kGreen.withAlpha(alpha));   // turned
    list.setFeather(false);
    list.rect(Affine2::identity(), {-20.5f, 140.2f}, {80.9f, 30}, kGreen.withAlpha(alpha));      // past the edge
    list.setFeather(true);
    drawFrame();
    return pixels(*renderer);
  };
  std::vector<Color> opaque = scene(1), blended = scene(254.0f / 255);
  EXPECT_EQ(differing(opaque, blended, 0.01f), 0);
  EXPECT_COLOR(at(70, 50), kRed);
}

// A large translucent rectangle under a later opaque one is filled only where it shows: beside the
// cover, and over an opaque rectangle drawn before it.
TEST_F(OffscreenTest, ALaterOpaqueRectangleHidesWhatIsUnderItAndNothingElse) {
  list.setFeather(false);
  list.rect(Affine2::identity(), {40, 75}, {60, 120}, kBlue);                    // before: stays under the glass
  list.rect(Affine2::identity(), {100, 75}, {180, 130}, kRed.withAlpha(0.5f));  // the glass
  list.rect(Affine2::identity(), {150, 75}, {80, 140}, kGreen);                  // the cover, after
  list.rect(Affine2::identity(), {150, 75}, {20, 20}, kBlue.withAlpha(0.5f));   // over the cover
  drawFrame();
  auto half = [](Color a, Color b) { return Color{(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2, 1}; };
  EXPECT_COLOR(at(40, 75), half(kBlue, kRed));
  EXPECT_COLOR(at(90, 30), half(kBackground, kRed));
  EXPECT_COLOR(at(130, 30), kGreen);
  EXPECT_COLOR(at(150, 75), half(kGreen, kBlue));
  EXPECT_COLOR(at(195, 75), kBackground);
}

// Hills behind nearer hills, translucent bands and blocks standing on the screen's foot: what a later
// one hides is left out, and the frame is the one each shape drawn in full gives (each in a list of
// its own, where nothing is left out).
TEST_F(OffscreenTest, WhatLaterHillsAndBlocksHideGivesTheSameFrame) {
  auto hill = [](float phase, float height) {
    std::vector<Vec2> top;
    for (int i = 0; i <= 24; ++i)
      top.push_back({-10.0f + 9.0f * static_cast<float>(i), height + 25 * std::sin(0.3f * static_cast<float>(i) + phase)});
    return top;
  };
  std::vector<Vec2> back = hill(0, 100), middle = hill(2, 60), front = hill(4, 35);
  std::vector<std::function<void(DrawList&)>> shapes{
      [&](DrawList& l) { l.ridge(Affine2::identity(), back, -30, kBlue); },
      [&](DrawList& l) { l.rect(Affine2::identity(), {120, 40}, {70, 30}, kGreen); },  // above the foot
      [&](DrawList& l) { l.rect(Affine2::identity(), {60, 20}, {130, 80}, kRed.withAlpha(0.4f)); },  // standing glass
      [&](DrawList& l) { l.ridge(Affine2::identity(), middle, -30, kGreen.withAlpha(0.99f)); },  // hides nothing
      [&](DrawList& l) { l.ridge(Affine2::identity(), front, -30, kRed); },
      [&](DrawList& l) { l.rect(Affine2::identity(), {150.3f, 10}, {41.4f, 60.2f}, kBlue); },  // a standing block
      [&](DrawList& l) { l.rect(Affine2::identity(), {20, 30}, {30, 20}, kGreen.withAlpha(0.5f)); },
  };
  for (const auto& shape : shapes) shape(list);
  drawFrame();
  std::vector<Color> together = pixels(*renderer);
  renderer->beginFrame(kBackground);
  for (const auto& shape : shapes) {
    list.clear();
    shape(list);
    renderer->submit(list);
  }
  renderer->present();
  EXPECT_EQ(differing(together, pixels(*renderer), 0.002f), 0);
  EXPECT_COLOR(at(150, 5), kBlue);
}

// A rounded rectangle is sliced into triangles and an upright rectangle between its corners: at any
// place and size, every pixel well inside it has its colour (no hairline where the pieces meet).
TEST_F(OffscreenTest, RoundedRectanglesHaveNoSeamInside) {
  int seams = 0;
  for (float shift : {0.0f, 0.1f, 0.25f, 0.5f, 0.7f, 0.9f}) {
    for (Vec2 size : {Vec2{80.3f, 30.6f}, Vec2{61.1f, 44.9f}, Vec2{120, 20}}) {
      Vec2 center{100 + shift, 75 + shift * 0.7f};
      float radius = 9.4f;
      list.clear();
      list.roundedRect(Affine2::identity(), center, size, radius, kGreen);
      drawFrame();
      for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x) {
          // The distance from the pixel's centre to the outline, inside positive.
          Vec2 p{std::fabs(static_cast<float>(x) + 0.5f - center.x), std::fabs(static_cast<float>(y) + 0.5f - center.y)};
          Vec2 inner{size.x * 0.5f - radius, size.y * 0.5f - radius};
          Vec2 out{std::fmax(p.x - inner.x, 0.0f), std::fmax(p.y - inner.y, 0.0f)};
          float inside = radius - std::sqrt(out.x * out.x + out.y * out.y);
          if (p.x <= inner.x || p.y <= inner.y) inside = std::fmin(size.x * 0.5f - p.x, size.y * 0.5f - p.y);
          if (inside >= 2 && !near(at(x, y), kGreen)) ++seams;
        }
    }
  }
  EXPECT_EQ(seams, 0);
}

// Hills are drawn as columns: the same pixels as their outline filled as a polygon, without a seam.
TEST_F(OffscreenTest, RidgeDrawsThePixelsOfItsOutline) {
  std::vector<Vec2> top;
  for (int i = 0; i <= 60; ++i) top.push_back({-0.1f + i * 0.02f, 0.2f * std::sin(i * 0.4f) + 0.1f * std::sin(i * 1.3f)});
  std::vector<Vec2> outline{{1.1f, -0.5f}, {-0.1f, -0.5f}};
  outline.insert(outline.end(), top.begin(), top.end());
  // Its foot and sides, unfeathered, lie outside the frame.
  Affine2 place = Affine2::translation({7.3f, 70.6f}) * Affine2::scaling({200, 120});
  list.ridge(place, top, -0.6f, kGreen);
  drawFrame();
  std::vector<Color> ridge = pixels(*renderer);
  list.clear();
  for (int i : {0, 1}) outline[i].y = -0.6f;
  list.polygon(place, outline, kGreen);
  drawFrame();
  std::vector<Color> polygon = pixels(*renderer);
  // The columns sit on whole pixels: the edge may move by one pixel sideways, nothing more, and no
  // seam opens inside.
  auto solidAround = [&](const std::vector<Color>& image, int x, int y, Color c) {
    for (int dx = -1; dx <= 1; ++dx)
      if (x + dx < 0 || x + dx >= 200 || !near(image[static_cast<size_t>(y * 200 + x + dx)], c)) return false;
    return true;
  };
  int seams = 0, spills = 0;
  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 200; ++x) {
      Color drawn = ridge[static_cast<size_t>(y * 200 + x)];
      seams += solidAround(polygon, x, y, kGreen) && !near(drawn, kGreen);
      spills += solidAround(polygon, x, y, kBackground) && !near(drawn, kBackground);
    }
  EXPECT_EQ(seams, 0);
  EXPECT_EQ(spills, 0);
  EXPECT_LT(differing(ridge, polygon, 0.2f), 400);  // the top line's pixels, not the hills'
  EXPECT_COLOR(at(100, 20), kGreen);
}

TEST_F(OffscreenTest, TextLightsPixelsInsideItsMeasuredBox) {
  if (!fontsAvailable()) GTEST_SKIP() << "no system font";
  Vec2 size = measureText("Fight!", 32);
  ASSERT_GT(size.x, 40);
  ASSERT_GT(size.y, 30);
  Vec2 at{100, 75};
  list.text("Fight!", at, 32, Color{1, 1, 1, 1}, {HAlign::Center, VAlign::Middle});
  drawFrame();

  int inside = 0, outside = 0;
  for (int y = 0; y < 150; ++y) {
    for (int x = 0; x < 200; ++x) {
      if (near(this->at(x, y), kBackground, 0.05f)) continue;
      bool inBox = std::fabs(static_cast<float>(x) + 0.5f - at.x) <= size.x * 0.5f + 1 &&
                   std::fabs(static_cast<float>(y) + 0.5f - at.y) <= size.y * 0.5f + 1;
      ++(inBox ? inside : outside);
    }
  }
  EXPECT_GT(inside, 50);
  EXPECT_EQ(outside, 0);
}

// Upright text is copied from its texture, turned text goes through triangles: both show the tint
// and its opacity, and nothing else.
TEST_F(OffscreenTest, TextShowsItsTintAndOpacityUprightAndTurned) {
  if (!fontsAvailable()) GTEST_SKIP() << "no system font";
  for (float rotation : {0.0f, 90.0f}) {
    SCOPED_TRACE(rotation);
    list.clear();
    list.text("HH", {100, 75}, 40, kRed.withAlpha(0.5f), {HAlign::Center, VAlign::Middle}, rotation);
    drawFrame();
    float strongest = 0;
    int offTint = 0;
    for (int y = 0; y < 150; ++y)
      for (int x = 0; x < 200; ++x) {
        Color c = at(x, y);
        // Every pixel lies between the background and the red over it at half opacity.
        constexpr Color kHalfRed{0.55f, 0.05f, 0.1f, 1};
        float t = (c.r - kBackground.r) / (kHalfRed.r - kBackground.r);
        Color expected{kBackground.r + (kHalfRed.r - kBackground.r) * t, kBackground.g + (kHalfRed.g - kBackground.g) * t,
                       kBackground.b + (kHalfRed.b - kBackground.b) * t, 1};
        offTint += t < -0.05f || t > 1.05f || !near(c, expected, 0.03f);
        strongest = std::max(strongest, t);
      }
    EXPECT_EQ(offTint, 0);
    EXPECT_NEAR(strongest, 1, 0.05f);  // the stems of the H are solid: half way to red
  }
}

// Text turned a quarter lies on an upright box, as unturned text does: it must still read turned, not
// squeezed into that box. Each turned picture is held against the upright one turned about the centre.
TEST_F(OffscreenTest, TextTurnedAQuarterIsTheUprightTextTurned) {
  if (!fontsAvailable()) GTEST_SKIP() << "no system font";
  const Vec2 centre{100, 75};
  auto lit = [](Color c) { return c.r > 0.5f; };
  list.text("Fq7", centre, 40, Color{1, 1, 1, 1}, {HAlign::Center, VAlign::Middle});
  drawFrame();
  std::vector<bool> upright(200 * 150);
  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 200; ++x) upright[static_cast<size_t>(y * 200 + x)] = lit(at(x, y));
  auto uprightAt = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < 200 && y < 150 && upright[static_cast<size_t>(y * 200 + x)];
  };
  for (float rotation : {90.0f, -90.0f}) {
    SCOPED_TRACE(rotation);
    list.clear();
    list.text("Fq7", centre, 40, Color{1, 1, 1, 1}, {HAlign::Center, VAlign::Middle}, rotation);
    drawFrame();
    std::vector<bool> turned(200 * 150);
    int shown = 0;
    for (int y = 0; y < 150; ++y)
      for (int x = 0; x < 200; ++x) shown += turned[static_cast<size_t>(y * 200 + x)] = lit(at(x, y));
    // The pixels unlike the upright picture turned back about the centre, at the best of a few whole
    // pixel shifts (upright text lands on whole pixels, turned text where it falls).
    int fewestUnlike = shown;
    for (int sy = -2; sy <= 2; ++sy)
      for (int sx = -2; sx <= 2; ++sx) {
        int unlike = 0;
        for (int y = 0; y < 150; ++y)
          for (int x = 0; x < 200; ++x) {
            int dx = x - static_cast<int>(centre.x), dy = y - static_cast<int>(centre.y);
            int ux = static_cast<int>(centre.x) + (rotation > 0 ? dy : -dy) + sx;
            int uy = static_cast<int>(centre.y) + (rotation > 0 ? -dx : dx) + sy;
            // A pixel's worth of give for the glyphs' edges.
            bool here = turned[static_cast<size_t>(y * 200 + x)], alike = false;
            for (int oy = -1; oy <= 1 && !alike; ++oy)
              for (int ox = -1; ox <= 1 && !alike; ++ox) alike = uprightAt(ux + ox, uy + oy) == here;
            unlike += !alike;
          }
        fewestUnlike = std::min(fewestUnlike, unlike);
      }
    EXPECT_GT(shown, 200);
    EXPECT_LT(fewestUnlike, shown / 20) << shown << " pixels lit";
  }
}

TEST(Text, MissingFontWarnsOnceAndDrawsNothing) {
  test::LogCapture log;
  setFontPaths("/nonexistent/regular.ttf", "/nonexistent/bold.ttf");
  auto renderer = createOffscreenRenderer({64, 64});
  ASSERT_NE(renderer, nullptr);
  DrawList list;
  list.setTextCache(renderer->textCache());
  list.text("KO", {10, 10}, 20, Color{1, 1, 1, 1});
  list.text("KO", {10, 30}, 20, Color{1, 1, 1, 1});
  EXPECT_EQ(measureText("KO", 20), Vec2{});
  resetFontPaths();

  EXPECT_EQ(list.triangleCount(), 0);
  int warnings = 0;
  for (const std::string& line : log.lines) warnings += line.find("regular.ttf") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

TEST(NullRendererTest, DrawsNothingAndWritesNoScreenshot) {
  test::LogCapture log;
  NullRenderer renderer({320, 200});
  EXPECT_EQ(renderer.outputSize(), (PixelSize{320, 200}));
  EXPECT_EQ(renderer.textCache(), nullptr);
  EXPECT_FALSE(renderer.saveScreenshot("/tmp/never.png"));
  EXPECT_TRUE(log.contains("never.png"));
}

}  // namespace
}  // namespace qv
