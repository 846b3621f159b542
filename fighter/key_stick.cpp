/*
 * Feeds held keys and pad sticks into the two joysticks on each physics step. wanted builds one
 * deflection per stick, left first, and fixedUpdate pushes the non-zero ones. driving_ remembers
 * which sticks a device is pushing, so a release is sent once, when the input ends, and an idle
 * device leaves the stick alone.
 */
#include "fighter/key_stick.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/run_order.h"
#include "engine/engine.h"
#include "engine/input/device_input.h"
#include "fighter/joystick.h"
#include "fighter/player_direction.h"

namespace qv {

namespace {
constexpr float kFullDeflection = 0.25f;

// A pad past its dead zone wins over the keys of the same side.
Vec2 either(Vec2 pad, Vec2 keys) { return pad.length() > 0 ? pad : keys; }
}  // namespace

// Opposite keys cancel; up and right give about (0.18, 0.18), still of length 0.25.
Vec2 keyDeflection(bool up, bool down, bool left, bool right) {
  Vec2 d{static_cast<float>(right) - static_cast<float>(left), static_cast<float>(up) - static_cast<float>(down)};
  return d.length() > 0 ? d.normalized() * kFullDeflection : Vec2{};
}

Vec2 padDeflection(Vec2 stick) {
  // Capped so that a reading longer than 1 cannot exceed full deflection; a push of 0.6 gives (0.6
  // - 0.2) / 0.8 * 0.25 = 0.125.
  float length = std::min(stick.length(), 1.0f);
  if (length <= kPadDeadZone) return {};
  return stick.normalized() * ((length - kPadDeadZone) / (1 - kPadDeadZone) * kFullDeflection);
}

int KeyStick::executionOrder() const { return order::kJoystick; }

std::array<Vec2, 2> KeyStick::wanted(const DeviceInput& in) const {
  bool w = in.held('w'), a = in.held('a'), s = in.held('s'), d = in.held('d');
  bool up = in.held(Key::Up), down = in.held(Key::Down), left = in.held(Key::Left), right = in.held(Key::Right);
  const GameManager* gm = GameManager::instance.get();
  if (rulesOf(gm).humanPlayers() == 1) {
    Vec2 push = either(padDeflection(in.padStick(1)), keyDeflection(w || up, s || down, a || left, d || right));
    if (PlayerDirection::playerOnRightStick(gm)) return {Vec2{}, push};
    return {push, Vec2{}};
  }
  return {either(padDeflection(in.padStick(1)), keyDeflection(w, s, a, d)),
          either(padDeflection(in.padStick(2)), keyDeflection(up, down, left, right))};
}

void KeyStick::fixedUpdate() {
  std::array<Vec2, 2> want = wanted(engine().devices());
  std::array<Joystick*, 2> sticks{leftJoystick.get(), rightJoystick.get()};
  for (size_t i = 0; i < sticks.size(); ++i) {
    Joystick* stick = sticks[i];
    if (!stick || stick->fingerOn()) {
      // Forgets the device's push, so no release for it is sent after the finger lifts.
      driving_[i] = false;
      continue;
    }
    if (want[i].length() > 0) {
      stick->pushFromDevice(want[i]);
      driving_[i] = true;
    } else if (driving_[i]) {
      stick->releaseFromDevice();  // the flick's release
      driving_[i] = false;
    }
  }
}

}  // namespace qv
