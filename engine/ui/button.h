// A pressable UI element. Put it on an object with an Image (the part touches hit). Pressing it
// makes it the selected object; lifting the finger over it calls the click handler.
#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/ui/pointer.h"

namespace qv {

class Button final : public Behaviour, public PointerHandler {
 public:
  Button() = default;
  explicit Button(std::function<void()> handler) : onClick(std::move(handler)) {}
  const char* typeName() const override { return "Button"; }

  std::function<void()> onClick;
  // A button that is not interactable takes touches (they stop on it) but does nothing.
  bool interactable = true;
  // Held down by a finger right now.
  bool pressed() const { return pressedBy_ >= 0; }

  // Clicks it as a finger would (back key, scripted input).
  void click();

  void onPointerDown(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;
  void onPointerClick(const PointerEvent& e) override;
  void onDisable() override { pressedBy_ = -1; }

 private:
  int pressedBy_ = -1;
};

}  // namespace qv
