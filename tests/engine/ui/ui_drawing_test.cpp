#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_renderer.h"
#include "engine/scene/screen.h"
#include "engine/scene/text_label.h"
#include "engine/scene/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace qv {
namespace {

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

// A 200 x 100 screen with a world sprite covering it and an unscaled overlay canvas.
class UiDrawing : public ::testing::Test {
 protected:
  UiDrawing() {
    saved = Screen::size();
    Screen::setSize(200, 100);
    engine.create(Camera::kMainName).add<Camera>(5.0f);
    engine.create("Backdrop").add<SpriteRenderer>(Shape::of(ShapeKind::Rectangle), Vec2{40, 40}, Color{1, 0, 0, 1});
    canvas = &engine.create("Canvas");
    canvas->add<Canvas>().scaleWithScreen = false;
  }
  ~UiDrawing() override { Screen::setSize(saved.width, saved.height); }

  GameObject& stretched(const char* name) {
    GameObject& o = engine.create(name, canvas);
    RectTransform& rt = o.add<RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {};
    return o;
  }

  Color pixelAt(int x, int y) {
    auto renderer = createOffscreenRenderer({200, 100});
    if (!renderer) return {};
    DrawList list;
    list.setTextCache(renderer->textCache());
    scene.render(list);
    renderer->beginFrame(scene.clearColor());
    renderer->submit(list);
    return renderer->readPixel(x, y);
  }

  Engine engine;
  SceneRenderer scene{engine};
  ScreenSize saved;
  GameObject* canvas = nullptr;
};

void expectColor(Color got, Color want) {
  EXPECT_NEAR(got.r, want.r, 0.02);
  EXPECT_NEAR(got.g, want.g, 0.02);
  EXPECT_NEAR(got.b, want.b, 0.02);
}

struct FillCase {
  const char* name;
  FillDirection direction;
  int filledX, filledY, emptyX, emptyY;
};

class SliderFill : public UiDrawing, public ::testing::WithParamInterface<FillCase> {};

TEST_P(SliderFill, FillsFromItsStartEdgeOverTheWorld) {
  Slider& bar = stretched("Bar").add<Slider>(kGreen, kGrey);
  bar.direction = GetParam().direction;
  bar.setValue(0.3f);
  const FillCase& c = GetParam();
  expectColor(pixelAt(c.filledX, c.filledY), kGreen);
  expectColor(pixelAt(c.emptyX, c.emptyY), kGrey);
}

INSTANTIATE_TEST_SUITE_P(Directions, SliderFill,
                         ::testing::Values(FillCase{"LeftToRight", FillDirection::LeftToRight, 40, 50, 80, 50},
                                           FillCase{"RightToLeft", FillDirection::RightToLeft, 160, 50, 120, 50},
                                           FillCase{"BottomToTop", FillDirection::BottomToTop, 100, 20, 100, 40},
                                           FillCase{"TopToBottom", FillDirection::TopToBottom, 100, 80, 100, 60}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(UiDrawing, ChildrenDrawOverParentsAndHiddenOnesNot) {
  GameObject& panel = stretched("Panel");
  panel.add<Image>(kGrey);
  GameObject& dot = engine.create("Dot", &panel);
  dot.add<RectTransform>(Vec2{0, 0}, Vec2{0, 0}, Vec2{10, 10}, Vec2{20, 20});
  Image& image = dot.add<Image>(kGreen, Shape::of(ShapeKind::Circle));
  expectColor(pixelAt(20, 20), kGreen);
  expectColor(pixelAt(100, 50), kGrey);
  image.shown = false;
  expectColor(pixelAt(20, 20), kGrey);
}

TEST_F(UiDrawing, TextSitsWhereItsAlignmentSays) {
  GameObject& o = engine.create("Title", canvas);
  o.add<RectTransform>(Vec2{0, 0}, Vec2{0, 0}, Vec2{20, 10}, Vec2{160, 80});
  Text& text = o.add<Text>("WWW", 24, kGreen);
  auto renderer = createOffscreenRenderer({200, 100});
  ASSERT_NE(renderer, nullptr);
  if (!fontsAvailable()) GTEST_SKIP() << "no system font";
  Vec2 box = measureText(text.text, text.fontSize);
  // Where the measured box should land inside the rect (20..180, 10..90) for each alignment.
  struct Case {
    TextAlign align;
    Vec2 min;
  } cases[] = {{{HAlign::Left, VAlign::Bottom}, {20, 10}},
               {{HAlign::Right, VAlign::Top}, {180 - box.x, 90 - box.y}},
               {{HAlign::Center, VAlign::Middle}, {100 - box.x / 2, 50 - box.y / 2}}};
  for (const Case& c : cases) {
    text.align = c.align;
    DrawList list;
    list.setTextCache(renderer->textCache());
    scene.render(list);
    renderer->beginFrame(scene.clearColor());
    renderer->submit(list);
    int inBox = 0, outside = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x) {
        if (renderer->readPixel(x, y).g < 0.5f) continue;
        bool in = x >= c.min.x - 1 && x <= c.min.x + box.x + 1 && y >= c.min.y - 1 && y <= c.min.y + box.y + 1;
        (in ? inBox : outside)++;
      }
    EXPECT_GT(inBox, 0) << static_cast<int>(c.align.horizontal);
    EXPECT_EQ(outside, 0) << static_cast<int>(c.align.horizontal);
  }
}

// Lines split at '\n' stack downwards, a line spacing apart, as one block placed by the alignment.
TEST_F(UiDrawing, LinesStackAsOneBlockPlacedByTheAlignment) {
  GameObject& o = engine.create("Hint", canvas);
  o.add<RectTransform>(Vec2{0, 0}, Vec2{0, 0}, Vec2{20, 5}, Vec2{160, 90});
  Text& text = o.add<Text>("WWW\nWWW", 20, kGreen);
  auto renderer = createOffscreenRenderer({200, 100});
  ASSERT_NE(renderer, nullptr);
  if (!fontsAvailable()) GTEST_SKIP() << "no system font";
  Vec2 line = measureText("WWW", text.fontSize);
  float height = line.y + text.fontSize * Text::kLineSpacing;
  // The block's bottom inside the rect (5..95) for each alignment.
  struct Case {
    VAlign vertical;
    float bottom;
  } cases[] = {{VAlign::Bottom, 5}, {VAlign::Top, 95 - height}, {VAlign::Middle, 50 - height / 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.vertical));
    text.align = {HAlign::Center, c.vertical};
    DrawList list;
    list.setTextCache(renderer->textCache());
    scene.render(list);
    renderer->beginFrame(scene.clearColor());
    renderer->submit(list);
    int lower = 0, upper = 0, outside = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x) {
        if (renderer->readPixel(x, y).g < 0.5f) continue;
        bool in = y >= c.bottom - 1 && y <= c.bottom + height + 1 && std::abs(x + 0.5f - 100) <= line.x / 2 + 1;
        if (!in) ++outside;
        else ++(y < c.bottom + height / 2 ? lower : upper);
      }
    EXPECT_GT(lower, 0);
    EXPECT_GT(upper, 0);
    EXPECT_EQ(outside, 0);
  }
}

// A least size on screen: the text grows to it where its room allows, as far as the room allows where
// it does not, and never draws under its own size; without one it keeps its size.
TEST(LeastTextSize, GrowsToItsLeastPixelsWithinItsRoom) {
  if (!fontsAvailable()) GTEST_SKIP() << "no system font";
  float wide = measureText("HAT", 13, TextStyle::Bold).x;  // pixels, at the least size
  struct Case {
    float perUnit;   // pixels a unit of the text's own
    float least;     // minPixels
    float roomWidth; // in the text's units; 0: unbounded (world labels)
    float pixels;    // the height drawn, in pixels
  };
  const Case cases[] = {
      {10, 13, 0, 13},                            // grows to the least size
      {10, 13, wide / 10 / 2, 6.5f},              // as far as half the width it needs
      {10, 13, wide / 10 / 4, 5},                 // never under its own size (0.5 a unit)
      {40, 13, 0, 20},                            // already larger: kept
      {10, 0, 0, 5},                              // no least size
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.perUnit) + " " + std::to_string(c.least) + " " + std::to_string(c.roomWidth));
    TextLabel label("HAT", 0.5f);
    label.style = TextStyle::Bold;
    label.minPixels = c.least;
    label.room = {c.roomWidth, 0};
    EXPECT_NEAR(label.drawnHeight(c.perUnit) * c.perUnit, c.pixels, 0.05f);
    // The same for a canvas text in a rect that high enough and that wide (its lines keep a tenth of
    // the width free).
    Text text("HAT", 0.5f);
    text.style = TextStyle::Bold;
    text.minPixels = c.least;
    Vec2 rect{c.roomWidth > 0 ? c.roomWidth / 0.9f : 1000, 1000};
    EXPECT_NEAR(text.drawnSize(rect, c.perUnit) * c.perUnit, c.pixels, 0.05f);
  }
  // Two lines need the height of two.
  Text two("HAT\nHAT", 0.5f);
  two.minPixels = 13;
  EXPECT_NEAR(two.drawnSize({1000, 13 * Text::kLineSpacing / 10}, 10) * 10, 6.5f, 0.05f);
}

}  // namespace
}  // namespace qv
