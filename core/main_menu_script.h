// The menu's start-up state: the survival button shows its first look and takes touches, the first
// panel is closed.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/scene/shape.h"

namespace qv {

class GameManager;
class GameObject;

class MainMenuScript : public Behaviour {
 public:
  const char* typeName() const override { return "MainMenuScript"; }
  void awake() override;

  Ref<GameObject> panel1;
  Ref<GameManager> gmScript;
  std::vector<Shape> btnsSurvival;
  Ref<GameObject> survivalBtn;
};

}  // namespace qv
