#include "content/joystick_canvas.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "fighter/joystick.h"
#include "fighter/joystick_touch_area.h"
#include "fighter/key_stick.h"
#include "fighter/two_player_joystick_controller.h"

namespace qv {

namespace {

constexpr float kStickSize = 300;
constexpr float kMargin = 90;

// One half of the canvas: it holds its stick and takes the touches that land beside it.
GameObject& half(Engine& engine, const char* name, GameObject* parent, float from, float to) {
  GameObject& o = engine.create(name, parent);
  auto& rect = o.add<RectTransform>();
  rect.anchorMin = {from, 0};
  rect.anchorMax = {to, 1};
  rect.sizeDelta = {0, 0};
  o.add<Image>(Color{0, 0, 0, 0});
  o.add<JoystickTouchArea>();
  return o;
}

template <class Stick>
Stick& stick(Engine& engine, const char* name, GameObject& set, Vec2 corner) {
  GameObject& o = engine.create(name, &set);
  Vec2 inward{corner.x == 0 ? 1.0f : -1.0f, 1};
  float centre = kMargin + kStickSize / 2;
  o.add<RectTransform>(corner, Vec2{0.5f, 0.5f}, Vec2{inward.x * centre, inward.y * centre},
                       Vec2{kStickSize, kStickSize});
  Shape ring = Shape::of(ShapeKind::Ring);
  ring.thickness = 16;
  o.add<Image>(Color{1, 1, 1, 0.35f}, ring);

  GameObject& glow = engine.create("Glow", &o);
  glow.add<RectTransform>(Vec2{0.5f, 0.5f}, Vec2{0.5f, 0.5f}, Vec2{}, Vec2{kStickSize * 1.1f, kStickSize * 1.1f});
  auto& glowImage = glow.add<Image>(Color{1, 1, 1, 0.12f}, Shape::of(ShapeKind::Circle));
  glowImage.shown = false;
  glowImage.raycastTarget = false;

  GameObject& knob = engine.create("Knob", &o);
  knob.add<RectTransform>(Vec2{0.5f, 0.5f}, Vec2{0.5f, 0.5f}, Vec2{}, Vec2{kStickSize * 0.4f, kStickSize * 0.4f});
  auto& knobImage = knob.add<Image>(Color{1, 1, 1, 0.6f}, Shape::of(ShapeKind::Circle));
  knobImage.raycastTarget = false;

  auto& joystick = o.add<Stick>();
  joystick.joystickStaysInFixedPosition = false;
  // The knob travels 0.25 x the stick's size from the centre at full deflection: to the ring.
  joystick.joystickHandleDistance = 1;
  return joystick;
}

}  // namespace

JoystickCanvas buildJoystickCanvas(Engine& engine, GameObject* parent) {
  JoystickCanvas built;
  GameObject& canvasObject = engine.create("JoystickCanvas", parent);
  auto& canvas = canvasObject.add<Canvas>(CanvasMode::ScreenOverlay);
  // The sticks follow the screen's height, down to a tall window's width: a thumb's stick on a wide
  // screen, and still room between the two on a tall one.
  canvas.referenceResolution = {1280, 1080};
  canvas.fitInside = true;
  canvasObject.add<RectTransform>();
  built.canvas = &canvasObject;
  built.leftSet = &half(engine, "LeftJoystickSet", &canvasObject, 0, 0.5f);
  built.rightSet = &half(engine, "RightJoystickSet", &canvasObject, 0.5f, 1);
  built.left = &stick<LeftJoystick>(engine, "Left Joystick", *built.leftSet, {0, 0});
  built.right = &stick<RightJoystick>(engine, "Right Joystick", *built.rightSet, {1, 0});
  built.leftSet->get<JoystickTouchArea>()->stick = built.left;
  built.rightSet->get<JoystickTouchArea>()->stick = built.right;

  auto& touches = canvasObject.add<TwoPlayerJoystickController>();
  touches.leftJoystickBackgroundImage = built.left->object().get<Image>();
  touches.rightJoystickBackgroundImage = built.right->object().get<Image>();
  touches.leftJoystickAlwaysVisible = true;
  touches.rightJoystickAlwaysVisible = true;

  auto& keys = canvasObject.add<KeyStick>();
  keys.leftJoystick = built.left;
  keys.rightJoystick = built.right;
  return built;
}

}  // namespace qv
