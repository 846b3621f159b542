/*
 * Turns the frame's presses into pausing, resuming, moving the focus and clicking the focused
 * button. Pausing saves the time scale and sets it to 0, and resuming puts the saved one back. An
 * ad on screen takes the presses first.
 */
#include "core/fight_pause.h"

#include "core/camera_fit.h"
#include "core/device_commands.h"
#include "engine/engine.h"
#include "engine/input/device_input.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "services/ads.h"

namespace qv {

namespace {
constexpr Color kFocused{1, 1, 1, 1};
constexpr Color kUnfocused{0, 0, 0, 1};
constexpr float kFocusedWidth = 8, kUnfocusedWidth = 4;

void outline(Button* button, bool focused) {
  if (!button) return;
  if (Image* image = button->object().get<Image>())
    image->outline = {true, focused ? kFocused : kUnfocused, focused ? kFocusedWidth : kUnfocusedWidth};
}
}  // namespace

void FightPause::update() {
  for (const DevicePress& press : engine().devices().framePresses()) {
    DeviceCommand c = commandOf(press);
    // An ad up holds the game already: back closes it rather than pausing over it.
    if (adOnScreen()) {
      if (c.command == Command::Back || c.command == Command::Pause) closeAdOnScreen();
      // Skips the rest, so the press that closes an ad does not also toggle the pause.
      continue;
    }
    if (c.command == Command::Back || c.command == Command::Pause) {
      paused_ ? resume() : pause();
    } else if (paused_ && c.command == Command::Navigate && c.direction.x != 0) {
      // Left picks Resume and right picks Home, with no wrapping; up and down have x = 0 and
      // change nothing.
      setFocus(c.direction.x < 0 ? 0 : 1);
    } else if (paused_ && c.command == Command::Activate) {
      Button* chosen = focus_ == 0 ? resumeButton.get() : homeButton.get();
      if (chosen) chosen->click();
    }
  }
}

void FightPause::pause() {
  // Without this guard a second call would save the paused scale of 0, and resume would leave the
  // clock stopped.
  if (paused_) return;
  paused_ = true;
  scaleBefore_ = engine().timeScale();
  engine().setTimeScale(0);
  setFocus(0);
  if (panel) panel->setActive(true);
}

void FightPause::resume() {
  if (!paused_) return;
  paused_ = false;
  engine().setTimeScale(scaleBefore_);
  if (panel) panel->setActive(false);
}

void FightPause::home() {
  resume();
  // resume restores whatever scale was saved, which need not be 1.
  engine().setTimeScale(1);
  if (settings) settings->homeBtn();
}

void FightPause::setFocus(int focus) {
  focus_ = focus;
  outline(resumeButton.get(), focus_ == 0);
  outline(homeButton.get(), focus_ == 1);
}

}  // namespace qv
