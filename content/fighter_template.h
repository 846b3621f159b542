// The stick-figure fighter: 13 bodies joined by hinges, standing with its feet on y = 0 of its root,
// with its balance, gait, feet, controller, shield and ability bar. One template, two sides.
#pragma once

#include "content/tuning.h"
#include "engine/engine.h"
#include "engine/handle.h"

namespace qv {

class LeftJoystick;
class RightJoystick;

enum class FighterSide { Blue, Red };

struct FighterLinks {
  Ref<LeftJoystick> left;
  Ref<RightJoystick> right;
};

// The names the game looks parts up by, per side.
struct FighterNames {
  const char* root;
  const char* head;
  const char* upperTorso;
  const char* lowerTorso;
  const char* thigh1;
  const char* thigh2;
  const char* shin1;
  const char* shin2;
  const char* upperArm;
  const char* forearm;
  const char* hand;
  const char* otherUpperArm;
  const char* otherForearm;
  const char* otherHand;
};
const FighterNames& fighterNames(FighterSide side);

Template fighterTemplate(FighterSide side, FighterLinks links, FighterTuning tuning = {});

}  // namespace qv
