/*
 * Presses, moves and lifts fingers at pixel positions and compares the exact sequence of events
 * the UI objects report. The fixture lays out two sticks, a knob, a label and a cover on one
 * canvas, and both sticks append to a single shared log, so the order across fingers is checked as
 * well. Most tests call the event system directly; the last one feeds it whole frames of touches
 * through the touch input.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/input/touch_input.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selection.h"
#include "engine/ui/text.h"

namespace qv {
namespace {

// Writes every pointer event it gets as "name:kind:finger:dx,dy".
class Stick final : public Behaviour, public PointerHandler {
 public:
  explicit Stick(std::vector<std::string>* log) : log_(log) {}
  void onPointerDown(const PointerEvent& e) override { note("down", e); }
  void onDrag(const PointerEvent& e) override { note("drag", e); }
  void onPointerUp(const PointerEvent& e) override { note("up", e); }
  void onPointerClick(const PointerEvent& e) override { note("click", e); }

 private:
  void note(const char* kind, const PointerEvent& e) {
    // The casts cut fractions toward zero, so a delta of 0.9 would be written as 0.
    log_->push_back(object().name() + ":" + kind + ":" + std::to_string(e.finger) + ":" +
                    std::to_string(static_cast<int>(e.delta.x)) + "," + std::to_string(static_cast<int>(e.delta.y)));
  }
  std::vector<std::string>* log_;
};

class PointerEvents : public ::testing::Test {
 protected:
  PointerEvents() {
    // The screen size is shared beyond this fixture, so it is read before being changed and put
    // back in the destructor.
    saved = Screen::size();
    Screen::setSize(1920, 1080);
    GameObject& canvas = engine.create("Canvas");
    canvas.add<Canvas>();
    // The pivot is the bottom-right corner, so the left stick spans 100 to 400 on both axes. The
    // right one ends at 1920 - 100 = 1820 and spans x 1520 to 1820.
    left = &panel("Left", canvas, {0, 0}, {1, 0}, {400, 100});
    left->add<Stick>(&log);
    right = &panel("Right", canvas, {1, 0}, {1, 0}, {-100, 100});
    right->add<Stick>(&log);
    // The knob takes touches for its stick; the label lets them through.
    panel("Knob", *right, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100});
    GameObject& label = engine.create("Label", right);
    label.add<RectTransform>(Vec2{0.5f, 0.5f}, Vec2{0.5f, 0.5f}, Vec2{}, Vec2{300, 300});
    label.add<Text>("MOVE");
    // Drawn after the left stick, over its right half, with no handler of its own.
    panel("Cover", canvas, {0, 0}, {0, 0}, {250, 100}, {300, 300});
  }
  ~PointerEvents() override { Screen::setSize(saved.width, saved.height); }

  GameObject& panel(const char* name, GameObject& parent, Vec2 anchor, Vec2 pivot, Vec2 at, Vec2 size = {300, 300}) {
    GameObject& o = engine.create(name, &parent);
    o.add<RectTransform>(anchor, pivot, at, size);
    // The image is what a touch can land on: once it is hidden, the touch goes to whatever lies
    // beneath.
    o.add<Image>();
    return o;
  }

  Engine engine;
  // Takes the engine, so it has to be declared after it; members are built in this order and
  // destroyed in reverse.
  EventSystem events{engine};
  std::vector<std::string> log;
  ScreenSize saved;
  GameObject *left = nullptr, *right = nullptr;
};

TEST_F(PointerEvents, TwoFingersHoldTwoSticks) {
  events.pointerDown(1, {150, 200});   // left stick, left of the cover
  events.pointerDown(2, {1670, 250});  // right stick's knob
  events.pointerMove(1, {170, 190});
  events.pointerMove(2, {1600, 250});
  events.pointerMove(1, {170, 190});   // no movement, no drag
  events.pointerMove(1, {900, 900});   // far off the stick: still its pointer
  // This point is off the knob (x 1620 to 1720) but still on the right stick, which therefore gets
  // a click after the up. Finger 1 is lifted away from its stick and gets only the up.
  events.pointerUp(2, {1600, 250});
  events.pointerUp(1, {900, 900});
  std::vector<std::string> want = {
      "Left:down:1:0,0",   "Left:drag:1:0,0",   "Right:down:2:0,0", "Right:drag:2:0,0",
      "Left:drag:1:20,-10", "Right:drag:2:-70,0", "Left:drag:1:730,710", "Right:up:2:0,0",
      "Right:click:2:0,0", "Left:up:1:0,0"};
  EXPECT_EQ(log, want);
  EXPECT_FALSE(events.isPointerOverUi(1));
}

TEST_F(PointerEvents, TheTopmostTargetTakesTheTouch) {
  // The cover spans x 250 to 550 and the left stick ends at 400, so x 350 lies in both. The cover
  // takes the touch and passes nothing to the stick, which is why the log stays empty.
  events.pointerDown(3, {350, 200});  // inside the left stick, under the cover
  EXPECT_TRUE(events.isPointerOverUi(3));
  events.pointerMove(3, {360, 200});
  events.pointerUp(3, {360, 200});
  events.pointerDown(4, {1000, 600});  // nothing there
  EXPECT_FALSE(events.isPointerOverUi(4));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(&events.raycast({350, 200})->object(), engine.find("Cover"));
  // The label's 300 pixel square is also over this point, yet the knob is returned.
  EXPECT_EQ(&events.raycast({1670, 250})->object(), engine.find("Knob"));

  // Hidden or inactive elements let touches through.
  engine.find("Cover")->get<Image>()->shown = false;
  EXPECT_EQ(&events.raycast({350, 200})->object(), left);
  left->setActive(false);
  // The cover is still hidden here, so with the left stick inactive nothing is left to hit and the
  // result is null.
  EXPECT_EQ(events.raycast({350, 200}), nullptr);
}

TEST_F(PointerEvents, ButtonsClickOnlyWhenLiftedOverThem) {
  int clicks = 0;
  // Centred on the screen at 960,540, the button spans x 860 to 1060 and y 490 to 590.
  GameObject& ok = panel("Ok", *engine.find("Canvas"), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 100});
  Button& button = ok.add<Button>([&] { ++clicks; });
  events.pointerDown(1, {960, 540});
  EXPECT_TRUE(button.pressed());
  // Selection follows the press; it does not wait for the lift.
  EXPECT_EQ(selectedObject(), &ok);
  events.pointerUp(1, {960, 540});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button.pressed());

  events.pointerDown(1, {960, 540});
  events.pointerMove(1, {1500, 540});
  events.pointerUp(1, {1500, 540});  // slid off
  events.pointerDown(1, {960, 540});
  events.pointerUp(1, {960, 540}, true);  // canceled
  button.interactable = false;
  events.pointerDown(1, {960, 540});
  events.pointerUp(1, {960, 540});
  // Still the one click from the first press: sliding off, canceling and switching off
  // `interactable` each add none.
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEvents, FrameTouchesDriveBothSticksAndStayVisible) {
  TouchInput input;
  input.setScreenSize(1920, 1080);
  input.pointerDown(7, {150, 200});
  input.pointerDown(8, {1670, 250});
  // Each frame goes in the same order: pointer calls, then beginFrame, then process.
  input.beginFrame();
  events.process(input);
  input.pointerMove(7, {160, 200});
  input.pointerUp(8, {1680, 250});  // a quick flick ends between frames
  input.beginFrame();
  events.process(input);
  // The game's own behaviours still see every touch.
  ASSERT_EQ(input.frameTouches().size(), 2u);
  EXPECT_EQ(input.frameTouches()[1].phase, TouchPhase::Ended);
  // Finger 8 moved and lifted within a single frame, yet its 10 pixel drag (1670 to 1680) is still
  // delivered before the up and the click.
  std::vector<std::string> want = {"Left:down:7:0,0",   "Left:drag:7:0,0",  "Right:down:8:0,0", "Right:drag:8:0,0",
                                   "Left:drag:7:10,0", "Right:drag:8:10,0", "Right:up:8:0,0",  "Right:click:8:0,0"};
  EXPECT_EQ(log, want);
}

}  // namespace
}  // namespace qv
