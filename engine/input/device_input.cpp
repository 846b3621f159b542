/*
 * Turns key, pad and focus events into state that can be polled and a list of presses per frame.
 * Held keys are bits in one 64-bit word and change as events arrive, while presses wait in a
 * pending list until beginFrame publishes them. Pad numbers start at 1 and are checked before they
 * index the array.
 */
#include "engine/input/device_input.h"

namespace qv {

// One bit per key: the named keys first, then the letters and the digits.
int DeviceInput::slotOf(Key key, char c) {
  if (key != Key::Character) return static_cast<int>(key);
  // Letters take bits 8 to 33 and digits 34 to 43, so 'c' is 10 and '7' is 41. Named keys must
  // stay below 8 or they would share a bit with a letter.
  if (c >= 'a' && c <= 'z') return 8 + (c - 'a');
  if (c >= '0' && c <= '9') return 34 + (c - '0');
  return -1;
}

DeviceInput::Pad* DeviceInput::pad(int number) {
  if (number < 1 || number > kMaxPads) return nullptr;
  return &pads_[static_cast<size_t>(number - 1)];
}

bool DeviceInput::handle(const PlatformEvent& e) {
  switch (e.type) {
    case PlatformEventType::KeyPressed:
    case PlatformEventType::KeyReleased: {
      int slot = slotOf(e.key, e.character);
      bool down = e.type == PlatformEventType::KeyPressed;
      if (slot >= 0) {
        uint64_t bit = uint64_t{1} << slot;
        heldKeys_ = down ? heldKeys_ | bit : heldKeys_ & ~bit;
      }
      // Queued even when the key has no bit, so a character outside a-z and 0-9 is still reported
      // as a press.
      if (down) pending_.push_back({false, e.key, e.character, 0, PadButton::South});
      return true;
    }
    case PlatformEventType::PadAdded:
      // A newly added pad starts with its stick centred, whatever the slot held before.
      if (Pad* p = pad(e.pad)) *p = {true, {}};
      return true;
    case PlatformEventType::PadRemoved:
      if (Pad* p = pad(e.pad)) *p = {};
      return true;
    case PlatformEventType::PadStick:
      if (Pad* p = pad(e.pad); p && p->connected) p->stick = {clampValue(e.position.x, -1.0f, 1.0f), clampValue(e.position.y, -1.0f, 1.0f)};
      return true;
    case PlatformEventType::PadButtonDown:
      if (padConnected(e.pad)) pending_.push_back({true, Key::Back, 0, e.pad, e.button});
      return true;
    case PlatformEventType::PadButtonUp: return true;
    case PlatformEventType::FocusLost: releaseAll(); return true;
    default: return false;
  }
}

bool DeviceInput::held(Key key) const {
  int slot = slotOf(key, 0);
  return slot >= 0 && (heldKeys_ >> slot & 1);
}

bool DeviceInput::held(char character) const {
  int slot = slotOf(Key::Character, character);
  return slot >= 0 && (heldKeys_ >> slot & 1);
}

bool DeviceInput::padConnected(int number) const {
  return number >= 1 && number <= kMaxPads && pads_[static_cast<size_t>(number - 1)].connected;
}

Vec2 DeviceInput::padStick(int number) const {
  return padConnected(number) ? pads_[static_cast<size_t>(number - 1)].stick : Vec2{};
}

void DeviceInput::releaseAll() {
  heldKeys_ = 0;
  // The pads stay connected, and presses already queued are still delivered.
  for (Pad& p : pads_) p.stick = {};
}

void DeviceInput::beginFrame() {
  // The swap publishes the gathered presses, and the clear discards last frame's while keeping the
  // memory for reuse. Spans from framePresses should not be kept past this call.
  frame_.swap(pending_);
  pending_.clear();
}

}  // namespace qv
