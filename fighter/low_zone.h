// A stretch of a course that the computer playing Blue passes low: an electric fence hung above head
// height. From a jump's reach before it to just past it the computer keeps its weapon down, fights
// nothing, never comes at it from high up and holds its stick neither up nor down (no climb, no power
// jump, no shield, no power hit).
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class LowZone : public Behaviour {
 public:
  static constexpr float kBefore = 10;   // the run goes low this far before the zone (a jump's reach)
  static constexpr float kAfter = 1.5f;  // and stays low until this far past it

  const char* typeName() const override { return "LowZone"; }
  void onEnable() override;
  void onDisable() override;

  // Whether a torso at x, running toward `heading` (+1 right, -1 left), is in or before an active zone.
  static bool near(float x, float heading);

 private:
  static std::vector<Ref<LowZone>>& active();
};

}  // namespace qv
