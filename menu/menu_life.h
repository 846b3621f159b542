// Keeps the menu scene alive and in step with the game manager: redraws the selection screen when a
// choice changed, remembers the choices, highlights the mode chosen last, lets the title's fighters
// breathe and slides each panel in as it opens.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace qv {

class GameObject;

class GameManager;

class MenuLife : public Behaviour {
 public:
  static constexpr float kSlideFrom = -12;      // world units left of the panel's place
  static constexpr double kSlideSeconds = 0.35;
  static constexpr size_t kModeButtonCount = 4;  // the title's buttons that choose a mode

  const char* typeName() const override { return "MenuLife"; }
  void start() override;
  void fixedUpdate() override;

 private:
  struct Slide {
    Ref<GameObject> panel;
    Vec3 home;
    double startTime;
  };
  void slidePanels();
  void highlightMode();
  void showHandedness(GameManager& gm);
  void breathe();

  std::vector<std::string> shown_;
  std::array<std::vector<GameObject*>, kModeButtonCount> modeButtons_;  // found this step, per button
  std::vector<Slide> slides_;
};

}  // namespace qv
