// The fight's touch sticks: a screen canvas with "Left Joystick" and "Right Joystick" in the bottom
// corners, each a ring with a glow (shown while touched) and a knob.
#pragma once

namespace qv {

class Engine;
class GameObject;
class LeftJoystick;
class RightJoystick;

struct JoystickCanvas {
  GameObject* canvas = nullptr;
  GameObject* leftSet = nullptr;
  GameObject* rightSet = nullptr;
  LeftJoystick* left = nullptr;
  RightJoystick* right = nullptr;
};

JoystickCanvas buildJoystickCanvas(Engine& engine, GameObject* parent);

}  // namespace qv
