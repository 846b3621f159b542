// The fight's pause. Escape, or a pad's Back or Start, stops the game clock (time scale 0: frames
// and the interface keep running) and shows a small panel with Resume and Home; the same keys again
// resume. While paused the arrows (or the pad's cross) move the focus between the two buttons and
// Enter (or the pad's South button) takes it.
#pragma once

#include <array>

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class Button;
class CanvasSetting;
class GameObject;

class FightPause : public Behaviour {
 public:
  const char* typeName() const override { return "FightPause"; }
  void update() override;

  void pause();
  void resume();
  // Back to the menu. The trip home runs on physics steps, so the clock runs again first.
  void home();
  bool paused() const { return paused_; }
  // 0 is Resume, 1 is Home.
  int focus() const { return focus_; }

  // Scene data.
  Ref<GameObject> panel;
  Ref<Button> resumeButton;
  Ref<Button> homeButton;
  Ref<CanvasSetting> settings;  // its home button's trip home

 private:
  void setFocus(int focus);
  bool paused_ = false;
  float scaleBefore_ = 1;
  int focus_ = 0;
};

}  // namespace qv
