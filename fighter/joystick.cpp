/*
 * Turns a finger's position into a clamped deflection and moves the stick's graphics to match.
 * start must run first: it finds the images, re-anchors the background and records its home
 * position. A press or drag goes through readStick into inputVector, then places the knob and, for
 * a floating stick, may shift the background; release clears the input and sends a floating stick
 * home. Placement is worked out in screen pixels and converted to canvas units by the canvas
 * scale.
 */
#include "core/run_order.h"
#include "fighter/joystick.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace qv {

namespace {
constexpr float kMaxDeflection = 0.25f;
}

// Maps the background so its centre reads (0, 0) and its edges -1 and 1, with local x running from
// -size to 0 because the pivot is at the right. For a 200 by 200 background, local (-50, 100)
// gives (0.5, 0) before the clamp and (0.25, 0) after.
StickReading readStick(Vec2 local, Vec2 size) {
  StickReading r;
  if (size.x <= 0 || size.y <= 0) return r;
  float lx = local.x / size.x;
  float ly = local.y / size.y;
  r.unNormalized = {2 * lx + 1, 2 * ly - 1, 0};
  r.input = r.unNormalized;
  if (r.input.length() > kMaxDeflection) r.input = r.input.normalized() / 4;
  return r;
}

int Joystick::executionOrder() const { return order::kJoystick; }

RectTransform* Joystick::backgroundRect() const { return bgImage ? bgImage->object().get<RectTransform>() : nullptr; }

void Joystick::start() {
  Graphic* background = object().get<Graphic>();
  GameObject* glow = object().childCount() > 0 ? object().child(0) : nullptr;
  if (!background) logError("There is no joystick image attached to this script.");
  if (!glow || !glow->get<Graphic>()) logError("There is no joystick handle image attached to this script.");
  if (!background || !glow || !glow->get<Graphic>()) return;

  bgImage = background;
  GameObject* knob = object().childCount() > 1 ? object().child(1) : nullptr;
  joystickKnobImage = knob ? knob->get<Graphic>() : nullptr;
  RectTransform* rect = backgroundRect();
  if (!rect) return;
  fourCornersArray = rect->worldCorners();
  bgImageStartPosition = fourCornersArray[3].xy();
  // Re-anchor to the screen corner on this stick's side, keeping its place on screen.
  rect->pivot = {1, 0};
  Vec2 corner = side_ == Side::Left ? Vec2{0, 0} : Vec2{1, 0};
  rect->anchorMin = rect->anchorMax = corner;
  placeBackground(bgImageStartPosition);
  // Taken after the move, since it is relative to the new anchors.
  homeAnchoredPosition_ = rect->anchoredPosition;
}

void Joystick::returnHome() {
  if (RectTransform* rect = backgroundRect()) rect->anchoredPosition = homeAnchoredPosition_;
}

Vec2 Joystick::backgroundPixels() const {
  RectTransform* rect = backgroundRect();
  if (!rect) return {};
  Canvas* canvas = rect->canvas();
  float scale = canvas ? canvas->scaleFactor() : 1;
  return rect->size() * scale;
}

Vec2 Joystick::backgroundPosition() const {
  RectTransform* rect = backgroundRect();
  if (!rect) return {};
  return rect->screenFrame().apply({0, 0});
}

void Joystick::placeBackground(Vec2 screen) {
  RectTransform* rect = backgroundRect();
  if (!rect) return;
  Canvas* canvas = rect->canvas();
  float scale = canvas ? canvas->scaleFactor() : 1;
  if (scale <= 0) return;
  // Moving by the difference works for whatever anchors are set; at scale 2, 100 pixels become 50
  // units.
  rect->anchoredPosition += (screen - backgroundPosition()) / scale;
}

void Joystick::centreUnder(Vec2 screen) {
  Vec2 pixels = backgroundPixels();
  float lo, hi;
  edgeRange(pixels.x, lo, hi);
  // The pivot is the bottom-right corner, so it goes half a width right of the finger and half a
  // height below it. With a 200-pixel square, a finger at (300, 200) on the left of a
  // 1920-pixel-wide screen puts it at (400, 100); near a screen edge the clamp wins and the finger
  // is off centre.
  placeBackground({clampValue(screen.x + pixels.x * 0.5f, lo, hi),
                   clampValue(screen.y - pixels.y * 0.5f, 0.0f, static_cast<float>(Screen::height()) - pixels.y)});
}

bool Joystick::covers(Vec2 screen) const {
  // The background's place is its bottom-right corner.
  Vec2 at = backgroundPosition();
  Vec2 pixels = backgroundPixels();
  return screen.x >= at.x - pixels.x && screen.x <= at.x && screen.y >= at.y && screen.y <= at.y + pixels.y;
}

void Joystick::edgeRange(float width, float& lo, float& hi) const {
  // For a 200-pixel stick on a 1920-pixel screen the left range is 200 to 960 and the right one
  // 1160 to 1920.
  float half = static_cast<float>(Screen::width() / 2);
  if (side_ == Side::Left) {
    lo = width, hi = half;
  } else {
    lo = width + half, hi = static_cast<float>(Screen::width());
  }
}

void Joystick::onDrag(const PointerEvent& event) {
  // Set before the early returns, so the touch counts even when no deflection can be computed.
  IsTouching = true;
  RectTransform* rect = backgroundRect();
  if (!rect) return;
  Vec2 local;
  if (!rect->screenPointToLocalPoint(event.position, local)) return;
  Vec2 size = rect->size();
  StickReading reading = readStick(local, size);
  inputVector = reading.input;
  unNormalizedInput = reading.unNormalized;
  if (joystickKnobImage) {
    if (auto* knob = joystickKnobImage->object().get<RectTransform>()) {
      knob->anchoredPosition = {inputVector.x * size.x / static_cast<float>(joystickHandleDistance),
                                inputVector.y * size.y / static_cast<float>(joystickHandleDistance)};
    }
  }
  if (!joystickStaysInFixedPosition && unNormalizedInput.length() > inputVector.length()) {
    // The finger left the stick's circle: the stick follows it, kept on its own half of the screen.
    Vec2 pixels = backgroundPixels();
    Vec2 at = backgroundPosition() + event.delta;
    float lo, hi;
    edgeRange(pixels.x, lo, hi);
    at.x = clampValue(at.x, lo, hi);
    at.y = clampValue(at.y, 0.0f, static_cast<float>(Screen::height()) - pixels.y);
    placeBackground(at);
  }
}

void Joystick::onPointerDown(const PointerEvent& event) { onDrag(event); }

void Joystick::onPointerUp(const PointerEvent&) {
  inputVector = {};
  if (joystickKnobImage) {
    if (auto* knob = joystickKnobImage->object().get<RectTransform>()) knob->anchoredPosition = {};
  }
  IsTouching = false;
  if (!joystickStaysInFixedPosition) returnHome();
}

}  // namespace qv
